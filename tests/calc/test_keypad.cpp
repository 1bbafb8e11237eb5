#include "calc/keypad.h"

#include "tests/support/printers.h"

#include <QSet>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Face = CalculatorKey::Face;

const CalculatorKey& keyNamed(const QString& name) {
    for (const CalculatorKey& key : calculatorKeys())
        if (key.name == name)
            return key;
    throw std::out_of_range(name.toStdString());
}

// The table's own columns give each key its face and its spoken name, by the key's name: a
// sign is spoken in words, a word as it is written.
TEST(Keypad, EachKeyHasItsFaceAndItsSpokenName) {
    struct Case {
        const char* name;
        const char* caption;
        Face face;
        const char* spoken;
    };
    const Case cases[] = {
        {"Button1", "CoSec(", Face::Trigonometric, "CoSec("},
        {"Button24", "ArcCosH(", Face::Trigonometric, "ArcCosH("},
        {"Button25", "Pi", Face::Function, "Pi"},
        {"Button29", "e", Face::Function, "Nombre e"},
        {"Button30", "←", Face::Erase, "Effacer le dernier caractère"},
        {"Button31", "√", Face::Function, "Racine carrée"},
        {"Button35", "x 10^", Face::Function, "Fois dix puissance"},
        {"Button38", "7", Face::Digit, "7"},
        {"Button43", "1/ (", Face::Function, "Inverse"},
        {"Button48", "C", Face::Erase, "Tout effacer"},
        {"Button52", "1", Face::Digit, "1"},
        {"Button55", "0", Face::Digit, "0"},
        {"Button56", ".", Face::Function, "Point décimal"},
        {"Button59", "Ans", Face::Function, "Dernier résultat"},
        {"Button60", "x", Face::Function, "Multiplier"},
    };
    for (const Case& c : cases) {
        const CalculatorKey& key = keyNamed(QString::fromUtf8(c.name));
        EXPECT_EQ(key.caption, QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(key.face, c.face) << c.name;
        EXPECT_EQ(key.spokenName, QString::fromUtf8(c.spoken)) << c.name;
    }
}

// Ten digit keys, the two erasing commands, the 24 keys of the trigonometric families; and no
// two keys a screen reader would speak alike.
TEST(Keypad, FacesSetTheKeysApartAndNoTwoKeysSoundAlike) {
    int digits = 0, erase = 0, trigonometric = 0;
    QSet<QString> spoken;
    for (const CalculatorKey& key : calculatorKeys()) {
        digits += key.face == Face::Digit;
        erase += key.face == Face::Erase;
        trigonometric += key.face == Face::Trigonometric;
        if (key.face == Face::Digit) {
            EXPECT_EQ(appendedText(key, true), key.caption) << key.name.toStdString();
        }
        if (key.face == Face::Erase) {
            EXPECT_TRUE(key.command == CalculatorKey::Command::Clear ||
                        key.command == CalculatorKey::Command::Backspace)
                << key.name.toStdString();
        }
        EXPECT_FALSE(spoken.contains(key.spokenName)) << key.spokenName.toStdString();
        spoken << key.spokenName;
    }
    EXPECT_EQ(digits, 10);
    EXPECT_EQ(erase, 2);
    EXPECT_EQ(trigonometric, 24);
}

} // namespace
