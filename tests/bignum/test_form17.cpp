/*
 * Drives the Form17 window through its own widgets: a test fills the operand boxes 1 and 2, clicks
 * a button found by its caption, then reads the result in box 3 and the remainder in box 4. Two
 * tables carry the arithmetic. One lists operations that end without a message, the other lists
 * failures that must show one message and leave both output boxes as they were. The remaining
 * tests cover the layout, the buttons that only move or erase text, and the Enter key. Every test
 * starts from a newly opened window, so no text passes from one to the next.
 */
#include "tests/support/capture.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The buttons in reading order: the row of text buttons, then the two rows of operations.
const QStringList kCaptions = {
    QStringLiteral("A Vers B"),  QStringLiteral("B Vers A"),  QStringLiteral("Inverser A et B"),
    QStringLiteral("Effacer A"), QStringLiteral("Effacer B"), QStringLiteral("Effacer A et B"),
    QStringLiteral("A + B"),     QStringLiteral("A - B"),     QStringLiteral("A X B"),
    QStringLiteral("A / B"),     QStringLiteral("A ^ B"),     QStringLiteral("√A"),
    QStringLiteral("A!"),        QStringLiteral("A Mod B"),   QStringLiteral("A Xor B"),
    QStringLiteral("A And B"),   QStringLiteral("A Or B"),    QStringLiteral("A Not B")};

class Form17Test : public ::testing::Test {
protected:
    void SetUp() override { window = openWindowForTest(QStringLiteral("Form17")); }

    // Boxes 1 and 2 hold the operands A and B, box 3 the result and box 4 the remainder.
    QPlainTextEdit* box(int n) {
        return control<QPlainTextEdit>(window.get(), QStringLiteral("TextBox%1").arg(n));
    }
    QPushButton* button(const QString& caption) {
        // The position in kCaptions gives the widget number: "A + B" is at index 6, hence Button7.
        // The caption must be spelled exactly as in the list, because indexOf gives -1 for an
        // unknown one and the name sought would be Button0.
        const int n = int(kCaptions.indexOf(caption)) + 1;
        return control<QPushButton>(window.get(), QStringLiteral("Button%1").arg(n));
    }
    // Types A and B, puts a mark in the result and remainder boxes, and presses the button.
    void press(const QString& caption, const QString& a, const QString& b = QString()) {
        box(1)->setPlainText(a);
        box(2)->setPlainText(b);
        // With a mark in place, a box the operation leaves alone still reads "avant", while one it
        // empties reads as an empty text. Without it the two outcomes would look the same.
        box(3)->setPlainText(kMark);
        box(4)->setPlainText(kMark);
        button(caption)->click();
    }
    QString result() { return box(3)->toPlainText(); }
    QString remainder() { return box(4)->toPlainText(); }

    // The table of operations spells this word out in its result and remainder columns, so both
    // must change together.
    const QString kMark = QStringLiteral("avant");
    std::unique_ptr<QWidget> window;
};

TEST_F(Form17Test, OpensWithEmptyBoxesAndItsButtons) {
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(box(n)->toPlainText().isEmpty()) << n;
        EXPECT_EQ(box(n)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << n;
    }
    for (int n = 1; n <= 18; ++n) {
        auto* b = control<QPushButton>(window.get(), QStringLiteral("Button%1").arg(n));
        // This has to be an assertion that stops the test, since the next lines use the pointer.
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(b->text(), kCaptions[n - 1]);
        // In a Qt dialog, a default or autoDefault button can be pressed by Enter while the focus
        // is elsewhere.
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << n;
    }
}

TEST_F(Form17Test, LaidOutFromTopToBottom) {
    // A, the text buttons, B, the two rows of operations, the result, the remainder.
    const std::vector<QWidget*> order = {
        box(1), button(kCaptions[0]), box(2), button(kCaptions[6]), button(kCaptions[12]), box(3),
        box(4)};
    // Each widget is compared with the next one only, so k stops one short of the end.
    // QRect::bottom() is top + height - 1: a widget 20 pixels high at 0 ends at 19, and a
    // neighbour starting at 20 passes.
    for (size_t k = 0; k + 1 < order.size(); ++k)
        EXPECT_LE(order[k]->geometry().bottom(), order[k + 1]->geometry().top()) << k;
}

struct Operation {
    // Becomes part of the test's name, where GoogleTest takes only ASCII letters, digits and
    // underscores and refuses duplicates. That is why the names carry no accents.
    const char* name;
    // Must be one of kCaptions, in UTF-8 because of captions such as the square root.
    const char* caption;
    const char* a;
    const char* b;
    const char* result;
    const char* remainder; // "avant" when the remainder box is left as it was
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// struct. A failing case is then reported by its name instead of the bytes of its pointers.
void PrintTo(const Operation& o, std::ostream* os) {
    *os << o.name;
}

// Form17Test is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Form17Operations : public Form17Test, public ::testing::WithParamInterface<Operation> {};

TEST_P(Form17Operations, WriteTheResultBoxes) {
    const Operation& o = GetParam();
    press(QString::fromUtf8(o.caption), QString::fromUtf8(o.a), QString::fromUtf8(o.b));
    EXPECT_EQ(result(), QString::fromUtf8(o.result));
    EXPECT_EQ(remainder(), QString::fromUtf8(o.remainder));
    // This holds even for the cases whose result box is left alone, such as exponent 40000: they
    // end silently, with no message.
    EXPECT_TRUE(captured().messages.empty());
}

// kA is smaller than kB, so their quotient is 0 and the remainder is kA itself.
const char* const kA = "123456789012345678901234567890";
const char* const kB = "987654321098765432109876543210";

// The remainder column follows the button: a number for "A / B" and the root, empty for "A - B"
// and "A ^ B", untouched for the others. Division works on magnitudes: for -5 and 3, 5 = 1 x 3 + 2
// gives quotient -1 and remainder 2. Exponents past 32767 in either direction leave the result
// alone, while a negative one such as -3 gives 1. Logic goes symbol by symbol from the right: in
// 12 Xor 7, 2 and 7 give 5 and the lone 1 stays, hence 15.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Form17Operations,
    ::testing::Values(
        Operation{"somme_de_trente_chiffres", "A + B", kA, kB, "1111111110111111111011111111100",
                  "avant"},
        Operation{"difference_de_trente_chiffres", "A - B", kA, kB,
                  "-864197532086419753208641975320", ""},
        Operation{"produit_de_trente_chiffres", "A X B", kA, kB,
                  "121932631137021795226185032733622923332237463801111263526900", "avant"},
        Operation{"quotient_de_trente_chiffres", "A / B", kA, kB, "0", kA},
        Operation{"somme_moins_5_et_3", "A + B", "-5", "3", "-2", "avant"},
        Operation{"difference_moins_5_et_3", "A - B", "-5", "3", "-8", ""},
        Operation{"produit_moins_5_et_3", "A X B", "-5", "3", "-15", "avant"},
        Operation{"quotient_moins_5_et_3", "A / B", "-5", "3", "-1", "2"},
        Operation{"division_par_zero", "A / B", "10", "0", "0", "0"},
        Operation{"2_puissance_100", "A ^ B", "2", "100", "1267650600228229401496703205376", ""},
        Operation{"exposant_non_numerique", "A ^ B", "2", "abc", "0", ""},
        Operation{"exposant_au_dela_de_32767", "A ^ B", "2", "40000", "avant", ""},
        Operation{"exposant_decimal", "A ^ B", "3", "2.5", "0", ""},
        Operation{"exposant_negatif", "A ^ B", "2", "-3", "1", ""},
        Operation{"exposant_signe_plus", "A ^ B", "2", "+003", "8", ""},
        Operation{"exposant_negatif_au_dela_de_32767", "A ^ B", "2", "-40000", "avant", ""},
        Operation{"factorielle_de_25", "A!", "25", "", "15511210043330985984000000", "avant"},
        Operation{"factorielle_non_numerique", "A!", "abc", "", "0", "avant"},
        Operation{"factorielle_au_dela_de_32767", "A!", "40000", "", "avant", "avant"},
        Operation{"racine_de_2", "√A", "2", "", "1", "1"},
        Operation{"racine_d_un_negatif", "√A", "-4", "7", "0", "0"},
        Operation{"1000_mod_7", "A Mod B", "1000", "7", "6", "avant"},
        Operation{"007_mod_10", "A Mod B", "007", "10", "7", "avant"},
        Operation{"mod_par_zero", "A Mod B", "12", "0", "0", "avant"},
        Operation{"12_xor_7", "A Xor B", "12", "7", "15", "avant"},
        Operation{"9_and_6", "A And B", "9", "6", "0", "avant"},
        Operation{"9_or_6", "A Or B", "9", "6", "F", "avant"},
        Operation{"5_not_vide", "A Not B", "5", "", "A", "avant"},
        Operation{"virgule_decimale_vaut_zero", "A + B", "12,5", "1", "1", "avant"},
        // Enter types a line break; blanks and line breaks around a number are no part of it.
        Operation{"saut_de_ligne_apres_les_nombres", "A + B", "7\n", "8\r\n", "15", "avant"},
        Operation{"saut_de_ligne_apres_le_dividende", "A Mod B", "1000\n", "7\n", "6", "avant"},
        Operation{"saut_de_ligne_apres_l_exposant", "A ^ B", "2\n", "10\n", "1024", ""},
        // The logic buttons take the texts as typed: the line break is outside the alphabet,
        // and And against it keeps the other symbol.
        Operation{"12_saut_de_ligne_and_7", "A And B", "12\n", "7", "7", "avant"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form17Test, RemainderStaysUntilAnotherOperationEmptiesIt) {
    press(QStringLiteral("A / B"), QStringLiteral("17"), QStringLiteral("5"));
    // Clicked directly, since press() would write the mark over the remainder 2 left by 17 = 3 x 5
    // + 2.
    button(QStringLiteral("A + B"))->click();
    EXPECT_EQ(result(), QStringLiteral("22"));
    EXPECT_EQ(remainder(), QStringLiteral("2"));
    button(QStringLiteral("A - B"))->click();
    EXPECT_EQ(result(), QStringLiteral("12"));
    EXPECT_TRUE(remainder().isEmpty());
}

TEST_F(Form17Test, TextButtonsMoveTheTextsAsTyped) {
    // Leading zeros, a line break and a text that is no number would each be altered or refused if
    // these buttons read the boxes as numbers.
    box(1)->setPlainText(QStringLiteral("0012\n"));
    box(2)->setPlainText(QStringLiteral("x y"));
    box(3)->setPlainText(kMark);
    button(QStringLiteral("Inverser A et B"))->click();
    // The bar shows where one box ends, so a text in the wrong box cannot give the expected
    // string.
    EXPECT_EQ(box(1)->toPlainText() + u'|' + box(2)->toPlainText(), QStringLiteral("x y|0012\n"));
    button(QStringLiteral("A Vers B"))->click();
    EXPECT_EQ(box(2)->toPlainText(), QStringLiteral("x y"));
    box(2)->setPlainText(QStringLiteral("5"));
    button(QStringLiteral("B Vers A"))->click();
    EXPECT_EQ(box(1)->toPlainText(), QStringLiteral("5"));
    button(QStringLiteral("Effacer A"))->click();
    EXPECT_TRUE(box(1)->toPlainText().isEmpty());
    EXPECT_EQ(box(2)->toPlainText(), QStringLiteral("5"));
    box(1)->setPlainText(QStringLiteral("4"));
    button(QStringLiteral("Effacer B"))->click();
    EXPECT_EQ(box(1)->toPlainText() + u'|' + box(2)->toPlainText(), QStringLiteral("4|"));
    box(2)->setPlainText(QStringLiteral("5"));
    button(QStringLiteral("Effacer A et B"))->click();
    EXPECT_TRUE(box(1)->toPlainText().isEmpty() && box(2)->toPlainText().isEmpty());
    // The mark written at the start has survived all six text buttons.
    EXPECT_EQ(result(), kMark);
}

struct Failure {
    const char* name;
    const char* caption;
    // A QString, unlike the operands of Operation, because several cases build texts of tens of
    // thousands of characters.
    QString a;
    QString b;
    const char* description;
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

class Form17Failures : public Form17Test, public ::testing::WithParamInterface<Failure> {};

TEST_P(Form17Failures, DescribeTheFailureAndWriteNothing) {
    const Failure& f = GetParam();
    press(QString::fromUtf8(f.caption), f.a, f.b);
    // Stops the test unless there is exactly one message, as the next line reads the first
    // element.
    ASSERT_EQ(captured().messages.size(), 1u);
    const Message& m = captured().messages[0];
    EXPECT_EQ(m.text,
              QStringLiteral("Vérifier votre calcul\r\n\r\n") + QString::fromUtf8(f.description));
    EXPECT_EQ(m.title, QStringLiteral("Error"));
    EXPECT_EQ(m.icon, MessageIcon::Information);
    // A failure must strike before either output box is written, so that no half-finished answer
    // is left on screen.
    EXPECT_EQ(result(), kMark);
    EXPECT_EQ(remainder(), kMark);
}

// Numbers are held in limbs of four digits, so 80000 digits are 20000 limbs.
const char* const kCapacity = "Nombre trop grand : la capacité de 80000 chiffres est dépassée";
// 79996 digits are 19999 limbs, which keeps one limb free for a carry.
const char* const kSumLimit = "Nombre trop grand : une somme ou une différence accepte des "
                              "nombres de 79996 chiffres au plus";
const char* const kProductLimit =
    "Nombre trop grand : le produit dépasserait 80000 chiffres en cours de calcul (ses deux "
    "facteurs réunis ont plus de 20000 tranches de 4 chiffres)";
const char* const kPowerLimit =
    "Nombre trop grand : la puissance dépasserait 80000 chiffres en cours de calcul";

// Most sizes sit just past a limit, and the limits count limbs, not digits. A product of 40001 by
// 39997 digits would fit in 80000 digits, yet its factors take 10001 + 10000 = 20001 limbs and it
// is refused. Likewise a 1 with 79996 zeros fills 20000 limbs, one too many for a sum. In the last
// case the blank is not trimmed, so the text has 32768 characters.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Form17Failures,
    ::testing::Values(
        Failure{"plus_de_80000_chiffres", "A + B", QString(80001, u'9'), QStringLiteral("1"),
                kCapacity},
        Failure{"somme_de_20000_tranches", "A + B", QStringLiteral("1") + QString(79996, u'0'),
                QStringLiteral("1"), kSumLimit},
        Failure{"10_puissance_79999_plus_0", "A + B", QStringLiteral("1") + QString(79999, u'0'),
                QStringLiteral("0"), kSumLimit},
        Failure{"produit_de_10000_par_10001_tranches", "A X B", QString(40000, u'9'),
                QStringLiteral("1") + QString(40000, u'0'), kProductLimit},
        Failure{"produit_de_40001_par_39997_chiffres", "A X B",
                QStringLiteral("1") + QString(40000, u'0'), QString(39997, u'9'), kProductLimit},
        Failure{"grande_puissance", "A ^ B", QStringLiteral("99999"), QStringLiteral("32767"),
                kPowerLimit},
        Failure{"10000_puissance_19999", "A ^ B", QStringLiteral("10000"), QStringLiteral("19999"),
                kPowerLimit},
        Failure{"signe_a_la_fin", "A + B", QStringLiteral("12345-"), QStringLiteral("1"),
                "Type incompatible : « 12345- » n'est pas un nombre"},
        Failure{"factorielle_de_10295", "A!", QStringLiteral("10295"), QString(),
                "Dépassement de capacité : la factorielle se calcule jusqu'à 10294! seulement"},
        Failure{"reste_de_32760_chiffres", "A Mod B", QString(32760, u'9'), QStringLiteral("7"),
                "Dépassement de capacité : la soustraction de textes porte sur 32759 chiffres "
                "au plus"},
        Failure{"reste_de_lettres", "A Mod B", QStringLiteral("12a"), QStringLiteral("5"),
                "Type incompatible : « 12a » n'est pas une suite de chiffres"},
        Failure{"reste_d_un_long_texte", "A Mod B", QString(100, u'1') + u'x', QStringLiteral("5"),
                "Type incompatible : « 1111111111111111111111111111111111111111… » n'est pas une "
                "suite de chiffres"},
        Failure{"logique_hors_alphabet", "A Or B", QStringLiteral("1!"), QStringLiteral("1"),
                "Le caractère « ! » n'est pas un symbole des opérations logiques (0 à 9, A à Z, "
                "a à z, { et |)"},
        Failure{"logique_hors_du_plan_de_base", "A Or B", QStringLiteral("1\U0001F600"),
                QStringLiteral("1"),
                "Le caractère « \U0001F600 » n'est pas un symbole des "
                "opérations logiques (0 à 9, A à Z, a à z, { et |)"},
        Failure{"12_saut_de_ligne_xor_7", "A Xor B", QStringLiteral("12\n"), QStringLiteral("7"),
                "Le caractère « \n » n'est pas un symbole des opérations logiques (0 à 9, A à Z, "
                "a à z, { et |)"},
        Failure{"logique_de_32767_chiffres_et_un_blanc", "A Xor B", QString(32767, u'1') + u' ',
                QStringLiteral("1"),
                "Dépassement de capacité : un texte de plus de 32767 caractères ne peut pas être "
                "traité"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form17Test, PowerFailureLeavesTheRemainder) {
    // The failure stops the operation before the remainder box is emptied.
    press(QStringLiteral("A ^ B"), QStringLiteral("10000"), QStringLiteral("20000"));
    // Exponent 20000 is within 32767, so what fails here is the size of the power; an exponent out
    // of range would show no message.
    EXPECT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(remainder(), kMark);
}

TEST_F(Form17Test, EnterTypesALineBreakAndPressesNothing) {
    box(1)->setFocus();
    QTest::keyClicks(box(1), QStringLiteral("12"));
    QTest::keyClick(box(1), Qt::Key_Return);
    QTest::keyClicks(box(1), QStringLiteral("3"));
    EXPECT_EQ(box(1)->toPlainText(), QStringLiteral("12\n3"));
    // press() was not used, so the box holds no mark and must still be as empty as when the window
    // opened.
    EXPECT_TRUE(result().isEmpty());
    EXPECT_TRUE(captured().messages.empty());
    // Enter must not close the window either.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Form17Test, EnterOnAFocusedButtonPressesIt) {
    box(1)->setPlainText(QStringLiteral("2"));
    box(2)->setPlainText(QStringLiteral("3"));
    // The buttons are neither default nor autoDefault, the usual states in which a QPushButton
    // answers Return, so this key is checked on its own.
    button(QStringLiteral("A + B"))->setFocus();
    QTest::keyClick(button(QStringLiteral("A + B")), Qt::Key_Return);
    EXPECT_EQ(result(), QStringLiteral("5"));
}

TEST_F(Form17Test, FullSizeResultsWrapInTheirBox) {
    // The largest product of two equal lengths: 10000 + 10000 limbs, just at the limit.
    press(QStringLiteral("A X B"), QString(40000, u'9'), QString(40000, u'9'));
    // Lines wrapped for display add no characters to toPlainText(), so the count is that of the
    // digits alone.
    EXPECT_EQ(result().size(), 80000);
    // The lines break anywhere, so the text scrolls down and never sideways.
    EXPECT_EQ(box(3)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A run of digits has no blank to break at, so wrapping at words would not be enough.
    EXPECT_EQ(box(3)->wordWrapMode(), QTextOption::WrapAnywhere);
}

} // namespace
