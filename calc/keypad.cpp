#include "calc/keypad.h"

namespace {

using Command = CalculatorKey::Command;

// Trigonometric keys: six rows of four, each row one family, the columns the function, its
// inverse, the hyperbolic form and its inverse.
constexpr int kTrigX = 22, kTrigY = 150, kTrigWidth = 92, kTrigHeight = 28, kTrigGap = 6;
// Main keys: six rows of six, and the wide "Calculer" key under them.
constexpr int kKeyX = 22, kKeyY = 398, kKeyWidth = 60, kKeyHeight = 40, kKeyGap = 5;

QRect trig(int row, int column) {
    return {kTrigX + column * (kTrigWidth + kTrigGap), kTrigY + row * (kTrigHeight + kTrigGap),
            kTrigWidth, kTrigHeight};
}

QRect key(int row, int column, int columns = 1, int rows = 1) {
    return {kKeyX + column * (kKeyWidth + kKeyGap), kKeyY + row * (kKeyHeight + kKeyGap),
            columns * kKeyWidth + (columns - 1) * kKeyGap,
            rows * kKeyHeight + (rows - 1) * kKeyGap};
}

struct Builder {
    std::vector<CalculatorKey> keys;
    int number = 0;

    // Button51 is "Calculer" and Button58 the close button: the keys take the other numbers.
    QString nextName() {
        ++number;
        while (number == 51 || number == 58)
            ++number;
        return QStringLiteral("Button%1").arg(number);
    }
    void text(const char* caption, const char* appended, QRect place) {
        keys.push_back({nextName(), QString::fromUtf8(caption), QString::fromUtf8(appended),
                        QString::fromUtf8(appended), Command::Append, place});
    }
    void mode(const char* caption, const char* degrees, const char* radians, QRect place) {
        keys.push_back({nextName(), QString::fromUtf8(caption), QString::fromUtf8(degrees),
                        QString::fromUtf8(radians), Command::Append, place});
    }
    void command(const char* caption, Command c, QRect place) {
        keys.push_back({nextName(), QString::fromUtf8(caption), {}, {}, c, place});
    }
};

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
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 4; ++column)
            b.mode(families[row][column][0], families[row][column][1], families[row][column][2],
                   trig(row, column));

    b.text("Pi", "PI", key(0, 0));
    b.text("Phi", "Phi", key(0, 1));
    b.text("Log(", "Logdix(", key(0, 2));
    b.text("Ln(", "Ln(", key(0, 3));
    b.text("e", "e", key(0, 4));
    b.command("←", Command::Backspace, key(0, 5));

    b.text("√", "Sqr(", key(1, 0));
    b.text("²", "^2", key(1, 1));
    b.text("³", "^3", key(1, 2));
    b.text("^", "^", key(1, 3));
    b.text("x 10^", "*10^", key(1, 4));
    b.text("Exp(", "Exp(", key(1, 5));

    b.text("!", "fact(", key(2, 0));
    b.text("7", "7", key(2, 1));
    b.text("8", "8", key(2, 2));
    b.text("9", "9", key(2, 3));
    b.text("+", "+", key(2, 4));
    b.text("Abs(", "Abs(", key(2, 5));

    b.text("1/ (", "1/(", key(3, 0));
    b.text("4", "4", key(3, 1));
    b.text("5", "5", key(3, 2));
    b.text("6", "6", key(3, 3));
    b.text("-", "-", key(3, 4));
    b.command("C", Command::Clear, key(3, 5, 1, 2));

    // "C" takes the last column of two rows, so "x" closes the bottom row.
    b.text("(", "(", key(4, 0));
    b.text(")", ")", key(4, 1));
    b.text("1", "1", key(4, 2));
    b.text("2", "2", key(4, 3));
    b.text("3", "3", key(4, 4));

    b.text("0", "0", key(5, 0, 2));
    b.text(".", ".", key(5, 2));
    b.text("/", "/", key(5, 3));
    b.command("Ans", Command::Answer, key(5, 4));
    b.text("x", "*", key(5, 5));
    return b.keys;
}

} // namespace

const std::vector<CalculatorKey>& calculatorKeys() {
    static const std::vector<CalculatorKey> keys = build();
    return keys;
}

QString appendedText(const CalculatorKey& key, bool degrees) {
    return degrees ? key.degreeText : key.radianText;
}

QString answerText(const QString& result) {
    QString text = result;
    return text.replace(u',', u'.');
}
