/*
 * Builds the calculator's keys once, in a fixed order, and supplies the text they write. build
 * makes one Builder call per key, first the trigonometric rows and then the others, and each call
 * takes the next button number. That number becomes the key's name, by which the window's picture
 * places it, so inserting or moving a call renames the keys after it. calculatorKeys shares the
 * finished list, appendedText picks a key's text for the angle mode, and answerText makes a shown
 * result readable as an expression.
 */
#include "calc/keypad.h"

namespace {

using Command = CalculatorKey::Command;
using Face = CalculatorKey::Face;

struct Builder {
    std::vector<CalculatorKey> keys;
    // The last number given out; starting from 0 makes the first key Button1.
    int number = 0;

    // Button51 is "Calculer" and Button58 the close button: the keys take the other numbers.
    QString nextName() {
        ++number;
        // Steps over the two reserved numbers: after 50 comes 52, and after 57 comes 59.
        while (number == 51 || number == 58)
            ++number;
        return QStringLiteral("Button%1").arg(number);
    }
    static QString spoken(const char* caption, const char* words) {
        // Without words the caption is spoken as it is. fromUtf8 is needed for signs such as "√",
        // which take several bytes.
        return QString::fromUtf8(words ? words : caption);
    }
    // A key that writes its text in both modes; words are what a screen reader says of a
    // caption that is a sign.
    void text(const char* caption, const char* appended, const char* words = nullptr) {
        keys.push_back({nextName(), QString::fromUtf8(caption), spoken(caption, words),
                        Face::Function, QString::fromUtf8(appended), QString::fromUtf8(appended),
                        Command::Append});
    }
    void digit(const char* caption) {
        keys.push_back({nextName(), QString::fromUtf8(caption), QString::fromUtf8(caption),
                        Face::Digit, QString::fromUtf8(caption), QString::fromUtf8(caption),
                        Command::Append});
    }
    void mode(const char* caption, const char* degrees, const char* radians) {
        keys.push_back({nextName(), QString::fromUtf8(caption), QString::fromUtf8(caption),
                        Face::Trigonometric, QString::fromUtf8(degrees), QString::fromUtf8(radians),
                        Command::Append});
    }
    void command(const char* caption, Command c, Face face, const char* words) {
        // The two empty strings are the degree and radian texts: a command key writes nothing of
        // its own.
        keys.push_back(
            {nextName(), QString::fromUtf8(caption), spoken(caption, words), face, {}, {}, c});
    }
};

std::vector<CalculatorKey> build() {
    Builder b;
    // Each entry holds the caption, the degree text and the radian text. Hyperbolic functions take
    // no angle, so both their texts are the same. A difference in case, as between "CoTanH(" and
    // "CotanH(", does not matter, since the language ignores it.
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
    // Going row by row gives Button1 to Button24, numbered 4 * row + column + 1: "Cos(", in row 5
    // and column 0, is Button21.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 4; ++column)
            b.mode(families[row][column][0], families[row][column][1], families[row][column][2]);

    b.text("Pi", "PI");
    b.text("Phi", "Phi");
    b.text("Log(", "Logdix(");
    b.text("Ln(", "Ln(");
    b.text("e", "e", "Nombre e");
    b.command("←", Command::Backspace, Face::Erase, "Effacer le dernier caractère");

    b.text("√", "Sqr(", "Racine carrée");
    b.text("²", "^2", "Au carré");
    b.text("³", "^3", "Au cube");
    b.text("^", "^", "Puissance");
    b.text("x 10^", "*10^", "Fois dix puissance");
    b.text("Exp(", "Exp(");

    // The function is written before its operand, so this key is pressed first: 5! is entered as
    // fact(5).
    b.text("!", "fact(", "Factorielle");
    b.digit("7");
    b.digit("8");
    b.digit("9");
    b.text("+", "+", "Plus");
    b.text("Abs(", "Abs(");

    b.text("1/ (", "1/(", "Inverse");
    b.digit("4");
    b.digit("5");
    b.digit("6");
    b.text("-", "-", "Moins");
    b.command("C", Command::Clear, Face::Erase, "Tout effacer");

    // "C" takes the last column of two rows (in the picture), so "x" closes the bottom row.
    b.text("(", "(", "Parenthèse ouvrante");
    b.text(")", ")", "Parenthèse fermante");
    // ")" took Button50, so this key is Button52.
    b.digit("1");
    b.digit("2");
    b.digit("3");

    b.digit("0");
    b.text(".", ".", "Point décimal");
    b.text("/", "/", "Diviser");
    // "/" took Button57, so this key is Button59 and "x" ends the list as Button60.
    b.command("Ans", Command::Answer, Face::Function, "Dernier résultat");
    b.text("x", "*", "Multiplier");
    return b.keys;
}

} // namespace

const std::vector<CalculatorKey>& calculatorKeys() {
    // Built on the first call and kept until the program ends, so references to its keys can be
    // held.
    static const std::vector<CalculatorKey> keys = build();
    return keys;
}

QString appendedText(const CalculatorKey& key, bool degrees) {
    // The "Sin(" key gives "Sind(" in degrees and "Sin(" in radians.
    return degrees ? key.degreeText : key.radianText;
}

QString answerText(const QString& result) {
    QString text = result;
    // replace works in place, hence the copy above. Each comma becomes a point: "3,25" gives
    // "3.25".
    return text.replace(u',', u'.');
}
