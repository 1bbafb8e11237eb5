/*
 * Checks the window that applies the theorem of Thales to two figures, each with its own six boxes
 * for the same six lengths. A case names lengths, not boxes; boxName() turns a length and a figure
 * into the control's name, and the fixture opens a new window for each test. The table runs one
 * calculation per case and compares boxes, colours, the three lines, the six cells and the
 * message. The tests after it click several times in one window to see what a run or a clearing
 * leaves behind.
 */
#include "tests/support/capture.h"

#include "toolkit/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace {

// The order matters: it is that of the cells, Label1 for AM up to Label6 for BC, and differs from
// the numbering of the boxes.
const QStringList kLengths = {"AM", "AB", "AN", "AC", "MN", "BC"};

// Box of a length in the first figure (TextBox1 to 6) or the second (TextBox11 to 16).
QString boxName(const QString& length, bool second) {
    // AM is TextBox3 in the first figure and TextBox13 in the second. at() throws on a length that
    // is not in the map, so a mistyped name fails the test at once.
    static const std::map<QString, int> number = {{"AN", 1}, {"AC", 2}, {"AM", 3},
                                                  {"AB", 4}, {"MN", 5}, {"BC", 6}};
    return QStringLiteral("TextBox%1").arg(number.at(length) + (second ? 10 : 0));
}

struct Case {
    const char* name;
    bool second;
    // Only the filled boxes are listed; the others keep the empty text they have when the window
    // opens.
    std::map<QString, QString> typed;
    // A length may stand here and in typed as well: the rule has then replaced the typed value,
    // and this text is the one expected.
    std::map<QString, QString> red; // boxes written by the rules
    QStringList lines;              // Label12, Label13, Label14
    // A cell shows the box's text if the length was typed, and the length's name if not, even when
    // a rule has found it: AM, AB and AN typed give a red 9 in the box of AC, but the cell still
    // says AC.
    QStringList cells;              // Label1 to Label6
    QString message;                // "" when none
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Form5Test : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { window = openWindowForTest(QStringLiteral("Form5")); }

    QLineEdit* box(const QString& length, bool second) {
        return control<QLineEdit>(window.get(), boxName(length, second));
    }
    QLabel* label(int n) { return control<QLabel>(window.get(), QStringLiteral("Label%1").arg(n)); }
    QStringList lines() { return {label(12)->text(), label(13)->text(), label(14)->text()}; }
    QStringList cells() {
        QStringList c;
        for (int n = 1; n <= 6; ++n)
            c << label(n)->text();
        return c;
    }
    void click(const char* button) {
        control<QPushButton>(window.get(), QString::fromUtf8(button))->click();
    }

    // Owns the window and with it the controls; the pointers returned by box() and label() are
    // valid only while the fixture lives.
    std::unique_ptr<QWidget> window;
};

TEST_P(Form5Test, AppliesTheRules) {
    const Case& c = GetParam();
    for (const auto& [length, text] : c.typed)
        box(length, c.second)->setText(text);
    click("Button1");

    for (const QString& length : kLengths) {
        QLineEdit* b = box(length, c.second);
        const auto written = c.red.find(length);
        // The red map is looked up first, since a typed length that was rewritten is in both maps.
        // Boxes in neither map must stay empty and black, which catches a rule that writes where
        // it should not.
        if (written != c.red.end()) {
            EXPECT_EQ(b->text(), written->second) << length;
            EXPECT_EQ(b->palette().color(QPalette::Text), QColor(255, 0, 0)) << length;
        } else {
            const auto typed = c.typed.find(length);
            EXPECT_EQ(b->text(), typed == c.typed.end() ? QString() : typed->second) << length;
            EXPECT_EQ(b->palette().color(QPalette::Text), QColor(0, 0, 0)) << length;
        }
    }
    EXPECT_EQ(lines(), c.lines);
    EXPECT_EQ(cells(), c.cells);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(captured().messages.empty());
    } else {
        // ASSERT stops the test here when there is no message, before messages[0] is read.
        ASSERT_EQ(captured().messages.size(), 1u);
        EXPECT_EQ(captured().messages[0].text, c.message);
        EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
    }
}

// Same strings as kLengths, but here they are the texts the cells show when nothing was typed for
// a length.
const QStringList kNames = {"AM", "AB", "AN", "AC", "MN", "BC"};
const QStringList kNoLines = {"", "", ""};
const QString kThreeOrFour = QStringLiteral("Il faut remplire soit 3 cases ou 4 cases");

// In the first figure NC is AC - AN = 9 - 3 = 6, in the second AC + AN = 9 + 3 = 12. With 2, 6, 3
// and 10 typed for AM, AB, AN and AC, the rules give AC = 6 x 3 / 2 = 9 and AB = 10 x 2 / 3 =
// 6,667; had the second rule read the new 9, AB would be 6. One length from each pair fits no rule
// and passes without a word, as does a click with nothing typed, while two or five boxes bring the
// message.
INSTANTIATE_TEST_SUITE_P(
    Thales, Form5Test,
    ::testing::Values(
        Case{"regle_1_premier_cas",
             false,
             {{"AM", "2"}, {"AB", "6"}, {"AN", "3"}},
             {{"AC", "9"}},
             {"AC = AB x AN / AM = 9", "", "NC = AB x AN / AM - AN = 6"},
             {"2", "6", "3", "AC", "MN", "BC"},
             ""},
        Case{"regle_13_second_cas",
             true,
             {{"AM", "2"}, {"AB", "6"}, {"AN", "3"}},
             {{"AC", "9"}},
             {"AC = AB x AN / AM = 9", "", "NC = AB x AN / AM + AN = 12"},
             {"2", "6", "3", "AC", "MN", "BC"},
             ""},
        Case{"regle_14_second_cas",
             true,
             {{"AN", "3"}, {"AC", "9"}, {"AM", "2"}},
             {{"AB", "6"}},
             {"AB = AC x AM / AN = 6", "", "MB = AC x AM / AN + AM = 8"},
             {"2", "AB", "3", "9", "MN", "BC"},
             ""},
        Case{"arrondi_4,667",
             false,
             {{"AM", "3"}, {"AB", "7"}, {"AN", "2"}},
             {{"AC", "4,667"}},
             {"AC = AB x AN / AM = 4,667", "", "NC = AB x AN / AM - AN = 2,667"},
             {"3", "7", "2", "AC", "MN", "BC"},
             ""},
        Case{"regle_15_deux_cases_rouges",
             false,
             {{"AM", "2"}, {"AB", "6"}, {"MN", "5"}, {"AN", "3"}},
             {{"AC", "9"}, {"BC", "15"}},
             {"AC = AB x AN / AM = 9", "BC = AB x MN / AM = 15", "NC = AB x AN / AM - AN = 6"},
             {"2", "6", "3", "AC", "5", "BC"},
             ""},
        Case{"regle_26",
             false,
             {{"MN", "5"}, {"BC", "15"}, {"AB", "6"}, {"AC", "9"}},
             {{"AM", "2"}, {"AN", "3"}},
             {"AM = AB x MN / BC = 2", "AN = AC x MN / BC = 3", ""},
             {"AM", "6", "AN", "9", "5", "15"},
             ""},
        // Each rule reads the typed values, not the boxes rewritten by the rules before it.
        Case{"deux_paires_completes",
             false,
             {{"AM", "2"}, {"AB", "6"}, {"AN", "3"}, {"AC", "10"}},
             {{"AC", "9"}, {"AB", "6,667"}, {"AN", "3,333"}, {"AM", "1,8"}},
             {"AM = AB x AN / AC = 1,8", "", "MB = AC x AM / AN - AM = 4,667"},
             {"1,8", "6,667", "3,333", "9", "MN", "BC"},
             ""},
        Case{"regle_4",
             false,
             {{"BC", "15"}, {"AM", "2"}, {"MN", "5"}},
             {{"AB", "6"}},
             {"AB = BC x AM / MN = 6", "", ""},
             {"2", "AB", "AN", "AC", "5", "15"},
             ""},
        Case{"une_longueur_de_chaque_paire",
             false,
             {{"AM", "2"}, {"AN", "3"}, {"MN", "4"}},
             {},
             kNoLines,
             {"2", "AB", "3", "AC", "4", "BC"},
             ""},
        Case{"deux_cases", false, {{"AM", "2"}, {"AB", "6"}}, {}, kNoLines, kNames, kThreeOrFour},
        Case{"cinq_cases",
             true,
             {{"AM", "2"}, {"AB", "6"}, {"AN", "3"}, {"AC", "9"}, {"MN", "1"}},
             {},
             kNoLines,
             kNames,
             kThreeOrFour},
        Case{"aucune_case", false, {}, {}, kNoLines, kNames, ""},
        // The first rules are written before the bad text is met; the cells keep their names.
        Case{"case_non_numerique",
             false,
             {{"AM", "2"}, {"AB", "6"}, {"AN", "3"}, {"MN", "cinq"}},
             {{"AC", "9"}},
             {"AC = AB x AN / AM = 9", "", ""},
             kNames,
             QStringLiteral("Vérifier le contenu de vos cases")},
        // A computed text is written whole, whatever the typing limit of the box.
        Case{"zero_sur_zero",
             false,
             {{"AM", "0"}, {"AB", "0"}, {"AN", "3"}},
             {{"AC", "Non Numérique"}},
             {"AC = AB x AN / AM = Non Numérique", "", "NC = AB x AN / AM - AN = Non Numérique"},
             {"0", "0", "3", "AC", "MN", "BC"},
             ""},
        Case{"diviseur_nul",
             false,
             {{"AM", "0"}, {"AB", "6"}, {"AN", "3"}},
             {{"AC", "+Infini"}},
             {"AC = AB x AN / AM = +Infini", "", "NC = AB x AN / AM - AN = +Infini"},
             {"0", "6", "3", "AC", "MN", "BC"},
             ""}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a parameter name, so the comma of
        // arrondi_4,667 has to go.
        QString n = QString::fromUtf8(info.param.name);
        n.replace(u',', u'_');
        return n.toStdString();
    });

// A separate fixture name lets TEST_F reuse the helpers of Form5Test. These tests have no
// parameter, so GetParam() must not be called in them.
class Form5Window : public Form5Test {};

TEST_F(Form5Window, BothFiguresUsedOnlyResetsColours) {
    box("AM", false)->setText("2");
    box("AB", false)->setText("6");
    box("AN", false)->setText("3");
    click("Button1");
    // One filled box in the other figure is enough for the refusal. The 9 found before keeps its
    // text and only loses its red.
    box("BC", true)->setText("4");
    click("Button1");
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(
        captured().messages[0].text,
        QStringLiteral("Il faut choisir entre le 1er cas ou le 2e d'une situation de Thalès"));
    EXPECT_EQ(box("AC", false)->text(), QStringLiteral("9"));
    EXPECT_EQ(box("AC", false)->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(label(12)->text(), QStringLiteral("AC = AB x AN / AM = 9"));
    EXPECT_EQ(label(1)->text(), QStringLiteral("2"));
}

TEST_F(Form5Window, ClearEmptiesTheBoxesAndKeepsTheResults) {
    // Before the first run the cells are empty; after clearing they show the names, so the window
    // does not return to its opening state.
    EXPECT_EQ(cells(), QStringList(6, QString()));
    box("AM", false)->setText("2");
    box("AB", false)->setText("6");
    box("AN", false)->setText("3");
    click("Button1");
    click("Button3");
    for (const QString& length : kLengths)
        for (bool second : {false, true}) {
            EXPECT_TRUE(box(length, second)->text().isEmpty());
            EXPECT_EQ(box(length, second)->palette().color(QPalette::Text), QColor(0, 0, 0));
        }
    EXPECT_EQ(cells(), kNames);
    EXPECT_EQ(label(12)->text(), QStringLiteral("AC = AB x AN / AM = 9"));
}

TEST_F(Form5Window, ALongValueFoundShowsWholeUntilTheBoxIsCleared) {
    const QFont normal = box("AC", false)->font();
    const QRect place = box("AC", false)->geometry();
    for (const auto& [ab, an, shown] :
         std::vector<std::tuple<const char*, const char*, const char*>>{
             {"9876000", "0,1234567", "12192583692000"},
             {"5,04E8", "-1,23456789", "-6,2222221656E+15"},
             {"5,04E290", "-1,23456789", "-6,2222221656E+297"}}) {
        // AC is emptied in each round because the value found by the round before would count as a
        // fourth filled box. The first round gives 9876000 x 0,1234567 / 0,0000001 =
        // 12192583692000.
        box("AB", false)->setText(QString::fromUtf8(ab));
        box("AN", false)->setText(QString::fromUtf8(an));
        box("AM", false)->setText(QStringLiteral("0,0000001"));
        box("AC", false)->clear();
        click("Button1");
        QLineEdit* found = box("AC", false);
        ASSERT_EQ(found->text(), QString::fromUtf8(shown));
        // The width is measured with the font the box has now, since a long value may be shown in
        // a smaller one; 8 pixels must remain.
        EXPECT_LE(QFontMetrics(found->font()).horizontalAdvance(found->text()) + 8, found->width())
            << shown;
        // Shrinking has a floor: the text has to fit at 7 points or more.
        EXPECT_GE(found->font().pointSizeF(), 7) << shown;
    }
    click("Button3");
    EXPECT_EQ(box("AC", false)->font(), normal);
    EXPECT_EQ(box("AC", false)->geometry(), place);
}

} // namespace
