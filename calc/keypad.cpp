/*
 * Holds the table of calculator keys and the two helpers that turn a key or a result into
 * expression text. build() runs through the keys in a fixed order and Builder numbers them as they
 * come, so a key's position decides its name. The finished table is made once, on the first call
 * of calculatorKeys(), and shared from then on.
 */
#include "calc/keypad.h"

namespace {

using Command = CalculatorKey::Command;

// Collects keys in call order. Inserting or moving one renames those after it, and Form16 hands
// these names to addButton().
struct Builder {
    std::vector<CalculatorKey> keys;
    int number = 0;

    // Button51 is "Calculer" and Button58 the close button: the keys take the other numbers.
    QString nextName() {
        // The count runs past the reserved numbers: ")" is Button50 and "1" is Button52, "/" is
        // Button57 and "Ans" is Button59.
        ++number;
        while (number == 51 || number == 58)
            ++number;
        return QStringLiteral("Button%1").arg(number);
    }
    // The same text is stored for both angle modes, so appendedText() needs no special case for
    // these keys.
    void text(const char* caption, const char* appended) {
        keys.push_back({nextName(), QString::fromUtf8(caption), QString::fromUtf8(appended),
                        QString::fromUtf8(appended), Command::Append, false});
    }
    // The last field marks the key as trigonometric, which Form16 uses for its colour and font.
    void mode(const char* caption, const char* degrees, const char* radians) {
        keys.push_back({nextName(), QString::fromUtf8(caption), QString::fromUtf8(degrees),
                        QString::fromUtf8(radians), Command::Append, true});
    }
    // Both texts stay empty because press() acts on the command alone.
    void command(const char* caption, Command c) {
        keys.push_back({nextName(), QString::fromUtf8(caption), {}, {}, c, false});
    }
};

// Each entry holds caption, degree text and radian text. The hyperbolic functions take no angle,
// so their two texts are equal.
std::vector<CalculatorKey> build() {
    Builder b;
    const char* families[6][4][3] = {
        {{"CoSec(", "CoSecd(", "CoSec("},
         {"ArcCoSec(", "ArcCoSecd(", "ArcCoSec("},
         {"CoSecH(", "CoSecH(", "CoSecH("},
         {"ArcCoSecH(", "ArcCoSecH(", "ArcCoSecH("}},
        {{"CoTan(", "CoTand(", "CoTan("},
         {"ArcCoTan(", "ArcCoTand(", "ArcCoTan("},
         {"CoTanH(", "CotanH(", "CotanH("},
         {"ArcCoTanH(", "ArcCotanH(", "ArcCotanH("}},
        {{"Sec(", "Secd(", "Sec("},
         {"ArcSec(", "ArcSecd(", "ArcSec("},
         {"SecH(", "SecH(", "SecH("},
         {"ArcSecH(", "ArcSecH(", "ArcSecH("}},
        {{"Tan(", "Tand(", "Tan("},
         {"ArcTan(", "ArcTand(", "ArcTan("},
         {"TanH(", "TanH(", "TanH("},
         {"ArcTanH(", "ArcTanH(", "ArcTanH("}},
        {{"Sin(", "Sind(", "Sin("},
         {"ArcSin(", "ArcSind(", "ArcSin("},
         {"SinH(", "SinH(", "SinH("},
         {"ArcSinH(", "ArcSinH(", "ArcSinH("}},
        {{"Cos(", "Cosd(", "Cos("},
         {"ArcCos(", "ArcCosd(", "ArcCos("},
         {"CosH(", "CosH(", "CosH("},
         {"ArcCosH(", "ArcCosH(", "ArcCosH("}},
    };
    // Row by row, these become Button1 to Button24; "Sin(" in row 4, column 0 is Button17.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 4; ++column)
            b.mode(families[row][column][0], families[row][column][1], families[row][column][2]);

    b.text("Pi", "PI");
    b.text("Phi", "Phi");
    b.text("Log(", "Logdix(");
    b.text("Ln(", "Ln(");
    b.text("e", "e");
    b.command("←", Command::Backspace);

    b.text("√", "Sqr(");
    b.text("²", "^2");
    b.text("³", "^3");
    b.text("^", "^");
    b.text("x 10^", "*10^");
    b.text("Exp(", "Exp(");

    // Written as a function, so this key comes before its number, whereas "²" goes after it.
    b.text("!", "fact(");
    b.text("7", "7");
    b.text("8", "8");
    b.text("9", "9");
    b.text("+", "+");
    b.text("Abs(", "Abs(");

    b.text("1/ (", "1/(");
    b.text("4", "4");
    b.text("5", "5");
    b.text("6", "6");
    b.text("-", "-");
    b.command("C", Command::Clear);

    // "C" takes the last column of two rows (in the picture), so "x" closes the bottom row.
    b.text("(", "(");
    b.text(")", ")");
    b.text("1", "1");
    b.text("2", "2");
    b.text("3", "3");

    b.text("0", "0");
    b.text(".", ".");
    b.text("/", "/");
    b.command("Ans", Command::Answer);
    b.text("x", "*");
    return b.keys;
}

} // namespace

// The vector is never changed after it is built, so references to its elements stay valid until
// the program ends.
const std::vector<CalculatorKey>& calculatorKeys() {
    static const std::vector<CalculatorKey> keys = build();
    return keys;
}

QString appendedText(const CalculatorKey& key, bool degrees) {
    return degrees ? key.degreeText : key.radianText;
}

// Works on a copy, since replace() changes the string in place: "3,14" comes back as "3.14" and
// the caller's text is untouched.
QString answerText(const QString& result) {
    QString text = result;
    return text.replace(u',', u'.');
}
