/*
 * Drives the geometry window through its own controls and checks what the user would read, see and
 * be told. A case fills eight text boxes with the coordinates of A, B, C and D and clicks button
 * 1, then reads the result labels, the messages gathered by captured(), and a fresh grab of the
 * drawing panel scanned for exact colours. The expected pixels follow one mapping: column 192 +
 * 16x and row 208 - 16y, so (2 ; 2) lands on (224 ; 176). Text and segments from earlier
 * computations stay until replaced or erased, so several tests compute twice on purpose and
 * compare before with after.
 */
#include "tests/plane/pixels.h"
#include "tests/support/accessibilityevents.h"
#include "tests/support/windowtest.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Boxes = std::array<const char*, 8>; // xA yA xB yB xC yC xD yD

// Both segments have length sqrt(36 + 36) = 8,48528137423857 and their vectors (6 ; 6) and (-6 ;
// -6) are collinear, so this one input fills all the AB, CD and collinearity lines.
const Boxes kExample = {"2", "2", "8", "8", "-2", "-2", "-8", "-8"};

// In the order of the reasoning: four lines for the length, ending at Label5, three for the
// vector, ending at Label12, and four for the midpoint, ending at Label16. The numbering is not
// sequential, so the list is the place to look up which label holds which step.
const QStringList kAbLines = {"Label9",  "Label7",  "Label6",  "Label5",  "Label10", "Label11",
                              "Label12", "Label13", "Label14", "Label15", "Label16"};
// The same eleven steps for CD, in the same order as kAbLines: length up to Label23, vector up to
// Label26, midpoint up to Label30.
const QStringList kCdLines = {"Label20", "Label21", "Label22", "Label23", "Label24", "Label25",
                              "Label26", "Label27", "Label28", "Label29", "Label30"};
// General condition, condition with the numbers put in, then the verdict. These lines need all
// four points, so they keep their old text when either segment is incomplete.
const QStringList kCollinearityLines = {"Label32", "Label33", "Label34"};
// The last line of each calculation, where the final value stands; the opening test expects these
// in dark red, unlike an intermediate line such as Label9.
const QStringList kResultLines = {"Label5",  "Label12", "Label16", "Label23",
                                  "Label26", "Label30", "Label34"};

// Pixel tests compare exact colours, so these must equal what the colour lists paint with. Black
// doubles as the colour of the letters and of a segment whose list is left at its initial choice,
// Noir.
const QColor kBlack(0, 0, 0);
const QColor kViolet(128, 0, 128);
const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Gives the tests short names for the window's controls and the two actions they repeat, filling
// the boxes and computing. The lookups go through the window at each call, so no widget pointer is
// stored here.
class Form8Test : public WindowTest {
protected:
    Form8Test() : WindowTest(QStringLiteral("Form8")) {}

    // n is 1 for the list that colours AB and 2 for the one that colours CD.
    QListWidget* colours(int n) {
        return control<QListWidget>(window.get(), QStringLiteral("ListBox%1").arg(n));
    }
    QComboBox* widths() { return control<QComboBox>(window.get(), QStringLiteral("ComboBox1")); }
    QRadioButton* yes() {
        return control<QRadioButton>(window.get(), QStringLiteral("RadioButton1"));
    }
    QRadioButton* no() {
        return control<QRadioButton>(window.get(), QStringLiteral("RadioButton2"));
    }
    QWidget* panel() { return control<QWidget>(window.get(), QStringLiteral("Panel1")); }
    // The point letters A to D, on the drawing area.
    QLabel* letter(int n) { return label(n); }

    // Replaces all eight texts, so an empty string in the array clears a box left filled by an
    // earlier call. Boxes are numbered from 1 and the array from 0, hence the n - 1. The
    // conversion is from UTF-8.
    void type(const Boxes& texts) {
        for (int n = 1; n <= 8; ++n)
            box(n)->setText(QString::fromUtf8(texts[size_t(n - 1)]));
    }
    // The click runs its handlers before returning, so labels and messages can be read on the next
    // line without waiting.
    void compute(const Boxes& texts) {
        type(texts);
        button(1)->click();
    }

    // A snapshot in the order of `names`. Taken before and after an action, two of them show with
    // one comparison that a whole block kept its text.
    QStringList texts(const QStringList& names) {
        QStringList out;
        for (const QString& name : names)
            out << label(name)->text();
        return out;
    }

    // What the drawing area shows once painted afresh.
    QImage picture() { return panel()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The state before any input. Other tests lean on it: they assume width 2, black for both segments
// and hidden letters unless they choose otherwise.
TEST_F(Form8Test, OpensWithItsChoicesAndCaptions) {
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(box(n)->text().isEmpty()) << n;
    for (const QString& name : kAbLines + kCdLines + kCollinearityLines)
        EXPECT_TRUE(label(name)->text().isEmpty()) << name;
    // Final values stand out in dark red; the check on Label9 below shows that a working line
    // stays black.
    for (const QString& name : kResultLines)
        EXPECT_EQ(label(name)->palette().color(QPalette::WindowText), QColor(139, 0, 0)) << name;
    EXPECT_EQ(label("Label9")->palette().color(QPalette::WindowText), kBlack);

    const std::pair<const char*, const char*> headings[] = {
        {"label100", "La longueur AB"},
        {"Label101", "Les coordonnées du vecteur AB"},
        {"Label102", "Les coordonnées du milieu I de AB"},
        {"Label103", "La longueur CD"},
        {"Label104", "Les coordonnées du vecteur CD"},
        {"Label105", "Les coordonnées du milieu J de CD"},
        {"Label18", "Les vecteurs AB et CD sont-ils colinéaires ? "}};
    // A heading is told from the computed lines by its light grey, underlined text, so the style
    // is checked together with the caption.
    for (const auto& [name, caption] : headings) {
        QLabel* heading = label(name);
        EXPECT_EQ(heading->text(), QString::fromUtf8(caption));
        EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(192, 192, 192)) << name;
        EXPECT_TRUE(heading->font().underline()) << name;
    }
    EXPECT_EQ(label("Label8")->text(), QStringLiteral("Couleur de AB"));
    EXPECT_EQ(label("Label17")->text(), QStringLiteral("Couleur de DC"));
    EXPECT_EQ(label("Label19")->text(), QStringLiteral("Eppaisseur des traits"));
    EXPECT_EQ(label("Label36")->text(), QStringLiteral("Garder A, B, C et D ?"));
    EXPECT_EQ(button(1)->text(), QStringLiteral("Calculer et Tracer"));
    EXPECT_EQ(button(2)->text(), QStringLiteral("Effacer seulement les tracés"));
    EXPECT_EQ(button(5)->text(), QStringLiteral("Effacer tous les tracés et les coordonnées"));

    const QStringList names = {"Jaune", "Orange", "Rouge",  "Vert",
                               "Bleu",  "Cyan",   "Violet", "Noir"};
    // Row numbers used by later tests follow this order: 2 is Rouge, 4 Bleu, 5 Cyan and 6 Violet.
    for (int n : {1, 2}) {
        QListWidget* list = colours(n);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        EXPECT_EQ(entries, names);
        // Fatal on failure, because first() on an empty selection would be invalid.
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().first()->text(), QStringLiteral("Noir"));
    }
    QStringList widthEntries;
    for (int i = 0; i < widths()->count(); ++i)
        widthEntries << widths()->itemText(i);
    // The entry at index i reads i + 1, so index 7 stands for a width of 8.
    EXPECT_EQ(widthEntries, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(widths()->currentText(), QStringLiteral("2"));
    EXPECT_FALSE(widths()->isEditable());
    EXPECT_TRUE(no()->isChecked());
    EXPECT_FALSE(yes()->isChecked());
    // The letters wait hidden and empty in the bottom-left corner of the panel. isVisibleTo asks
    // whether a letter would show if the window did, so the answer does not depend on the window
    // being on screen. The parent matters as well: being children of the panel, the letters have
    // positions in the same coordinates as the pixels of picture().
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(letter(n)->text().isEmpty()) << n;
        EXPECT_FALSE(letter(n)->isVisibleTo(window.get())) << n;
        EXPECT_EQ(letter(n)->parentWidget(), panel()) << n;
        EXPECT_EQ(letter(n)->x(), 0) << n;
        EXPECT_EQ(letter(n)->geometry().bottom(), 399) << n;
    }
    // At 16 pixels to the unit, 400 pixels span 25 units: -12 to 13 on both axes.
    EXPECT_EQ(panel()->size(), QSize(400, 400));
    // The empty drawing, grid included, holds no black. That is what lets the other tests read a
    // black pixel as part of a segment or a letter.
    EXPECT_EQ(pixelCount(picture(), kBlack), 0);
}

// The key is sent to the button itself. Label5 is empty when the window opens, so any text in it
// shows that the computation ran.
TEST_F(Form8Test, EnterOnTheFocusedComputeButtonPressesIt) {
    type(kExample);
    button(1)->setFocus();
    QTest::keyClick(button(1), Qt::Key_Return);
    EXPECT_FALSE(label("Label5")->text().isEmpty());
}

// One computation with the lines it must produce. `lines` pairs a label's name with its exact text
// and need not be complete: labels left out are not checked, while a label paired with an empty
// string must be blank.
struct WorkedCase {
    const char* name;
    Boxes boxes;
    std::vector<std::pair<const char*, const char*>> lines;
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside the
// struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const WorkedCase& c, std::ostream* os) {
    *os << c.name;
}

class Form8Worked : public Form8Test, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(Form8Worked, WritesTheLines) {
    const WorkedCase& c = GetParam();
    compute(c.boxes);
    for (const auto& [name, text] : c.lines)
        EXPECT_EQ(label(name)->text(), QString::fromUtf8(text)) << name;
    // A valid or merely incomplete set of points is computed without any message.
    EXPECT_TRUE(captured().messages.empty());
}

// Besides the plain example, the cases cover a non-collinear pair (1 × 1 - 2 × 2 = -3), decimal
// commas, a segment left out because xC is empty, and a leading blank. With 0,1 and 0,3 the
// products 0,09 and 0,09 must still cancel to 0, though binary floating point holds none of these
// values exactly. The leading blank is ignored in the arithmetic but echoed as typed, which gives
// the double space in "8 -  2". GoogleTest restricts the characters of a case name, hence "moins"
// and "0v1" for signs and commas.
INSTANTIATE_TEST_SUITE_P(
    Form8, Form8Worked,
    ::testing::Values(
        WorkedCase{"A_2_2_B_8_8_C_moins_2_moins_2_D_moins_8_moins_8",
                   kExample,
                   {{"Label9", "AB = Sqrt((xB - xA)² + (yB - yA)²)"},
                    {"Label7", "AB = Sqrt((8 - 2)² + (8 - 2)²)"},
                    {"Label6", "AB = Sqrt(36 + 36)"},
                    {"Label5", "AB = 8,48528137423857"},
                    {"Label10", "Vecteur AB(xB - xA ; yB - yA)"},
                    {"Label11", "Vecteur AB(8 - 2 ; 8 - 2)"},
                    {"Label12", "Vecteur AB(6 ; 6)"},
                    {"Label13", "Milieu I((xB + xA) / 2 ; (yB + yA) / 2)"},
                    {"Label14", "Milieu I((8 + 2) / 2 ; (8 + 2) / 2)"},
                    {"Label15", "Milieu I(10 / 2 ; 10 / 2)"},
                    {"Label16", "Milieu I(5 ; 5)"},
                    {"Label20", "CD = Sqrt((xD - xC)² + (yD - yC)²)"},
                    {"Label21", "CD = Sqrt((-8 - -2)² + (-8 - -2)²)"},
                    {"Label22", "CD = Sqrt(36 + 36)"},
                    {"Label23", "CD = 8,48528137423857"},
                    {"Label24", "Vecteur CD(xD - xC ; yD - yC)"},
                    {"Label25", "Vecteur CD(-8 - -2 ; -8 - -2)"},
                    {"Label26", "Vecteur CD(-6 ; -6)"},
                    {"Label27", "Milieu J((xD + xC) / 2 ; (yD + yC) / 2)"},
                    {"Label28", "Milieu J((-8 + -2) / 2 ; (-8 + -2) / 2)"},
                    {"Label29", "Milieu J(-10 / 2 ; -10 / 2)"},
                    {"Label30", "Milieu J(-5 ; -5)"},
                    {"Label32", "Si x(AB) * y(CD) - y(AB) * x(CD) = 0 alors les vecteurs AB et CD "
                                "sont colinéaires"},
                    {"Label33", "Si x(6) * y(-6) - y(6) * x(-6) = 0 alors les vecteurs AB et CD "
                                "sont colinéaires"},
                    {"Label34", "Comme x(6) * y(-6) - y(6) * x(-6) = -36 - -36 = 0 Alors les "
                                "vecteurs sont colinéaires"}}},
        WorkedCase{"A_0_0_B_1_2_C_0_0_D_2_1",
                   {"0", "0", "1", "2", "0", "0", "2", "1"},
                   {{"Label6", "AB = Sqrt(1 + 4)"},
                    {"Label5", "AB = 2,23606797749979"},
                    {"Label15", "Milieu I(1 / 2 ; 2 / 2)"},
                    {"Label16", "Milieu I(0,5 ; 1)"},
                    {"Label22", "CD = Sqrt(4 + 1)"},
                    {"Label30", "Milieu J(1 ; 0,5)"},
                    {"Label33", "Si x(1) * y(1) - y(2) * x(2) = 0 alors les vecteurs AB et CD "
                                "sont colinéaires"},
                    {"Label34", "Comme x(1) * y(1) - y(2) * x(2) = 1 - 4 = -3 ≠ 0 Alors les "
                                "vecteurs ne sont pas colinéaires"}}},
        WorkedCase{"A_0_0_B_0v1_0v3_C_0_0_D_0v3_0v9",
                   {"0", "0", "0,1", "0,3", "0", "0", "0,3", "0,9"},
                   {{"Label7", "AB = Sqrt((0,1 - 0)² + (0,3 - 0)²)"},
                    {"Label6", "AB = Sqrt(0,01 + 0,09)"},
                    {"Label5", "AB = 0,316227766016838"},
                    {"Label12", "Vecteur AB(0,1 ; 0,3)"},
                    {"Label16", "Milieu I(0,05 ; 0,15)"},
                    {"Label22", "CD = Sqrt(0,09 + 0,81)"},
                    {"Label23", "CD = 0,948683298050514"},
                    {"Label30", "Milieu J(0,15 ; 0,45)"},
                    {"Label33", "Si x(0,1) * y(0,9) - y(0,3) * x(0,3) = 0 alors les vecteurs AB "
                                "et CD sont colinéaires"},
                    {"Label34", "Comme x(0,1) * y(0,9) - y(0,3) * x(0,3) = 0,09 - 0,09 = 0 Alors "
                                "les vecteurs sont colinéaires"}}},
        WorkedCase{"A_et_B_seulement",
                   {"2", "2", "8", "8", "", "-2", "-8", "-8"},
                   {{"Label5", "AB = 8,48528137423857"},
                    {"Label16", "Milieu I(5 ; 5)"},
                    {"Label20", ""},
                    {"Label23", ""},
                    {"Label32", ""},
                    {"Label34", ""}}},
        WorkedCase{"blanc_avant_le_chiffre_de_xA",
                   {" 2", "2", "8", "8", "-2", "-2", "-8", "-8"},
                   {{"Label7", "AB = Sqrt((8 -  2)² + (8 - 2)²)"},
                    {"Label6", "AB = Sqrt(36 + 36)"},
                    {"Label11", "Vecteur AB(8 -  2 ; 8 - 2)"},
                    {"Label14", "Milieu I((8 +  2) / 2 ; (8 + 2) / 2)"},
                    {"Label34", "Comme x(6) * y(-6) - y(6) * x(-6) = -36 - -36 = 0 Alors les "
                                "vecteurs sont colinéaires"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen reader hears the verdict on the vectors, either way: its line tells its new text,
// and the notification after the computation is named by it, wherever the focus is.
TEST_F(Form8Test, TheCollinearityVerdictIsAnnounced) {
    // One verdict for collinear vectors and one for the opposite, computed one after the other in
    // the same window, so the second has to replace the text of the first.
    const std::pair<Boxes, const char*> verdicts[] = {
        {kExample, "Comme x(6) * y(-6) - y(6) * x(-6) = -36 - -36 = 0 Alors les vecteurs sont "
                   "colinéaires"},
        {{"0", "0", "1", "2", "0", "0", "2", "1"},
         "Comme x(1) * y(1) - y(2) * x(2) = 1 - 4 = -3 ≠ 0 Alors les vecteurs ne sont pas "
         "colinéaires"}};
    for (const auto& [boxes, verdict] : verdicts) {
        SCOPED_TRACE(verdict);
        // Created anew in each round and before the computation, so it hears this round's events
        // and the counts below do not include those of the round before.
        AccessibilityEvents events;
        compute(boxes);
        const QString spoken = QString::fromUtf8(verdict);
        const std::vector<AccessibilityEvents::TextChange> changes =
            events.textChangesOf(label("Label34"));
        ASSERT_FALSE(changes.empty()) << "the verdict is written silently";
        // The last change is the one compared, so an intermediate rewrite of the label is
        // tolerated as long as the final one inserts the full verdict.
        EXPECT_EQ(changes.back().inserted, spoken);
        const std::vector<AccessibilityEvents::Announcement>& told = events.announcements();
        // Exactly one: a repeated announcement would fail as surely as a missing one.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].result, spoken);
    }
}

// Empty boxes count as points not given rather than as faults: nothing is written or drawn, and no
// message appears.
TEST_F(Form8Test, EmptyBoxesChangeNothing) {
    button(1)->click();
    for (const QString& name : kAbLines + kCdLines + kCollinearityLines)
        EXPECT_TRUE(label(name)->text().isEmpty()) << name;
    EXPECT_EQ(pixelCount(picture(), kBlack), 0);
    EXPECT_TRUE(captured().messages.empty());
}

// Each segment is computed on its own. When one lacks a coordinate, its lines and the collinearity
// lines keep the previous text instead of being cleared.
TEST_F(Form8Test, IncompletePointsKeepTheirBlocks) {
    compute(kExample);
    const QStringList cd = texts(kCdLines), collinearity = texts(kCollinearityLines);
    // Without xD, CD is incomplete. A and B move to (0 ; 0) and (1 ; 2), whose distance sqrt(5)
    // differs from the earlier 8,485..., so Label5 proves that AB was computed again.
    box(7)->clear();
    box(1)->setText(QStringLiteral("0"));
    box(2)->setText(QStringLiteral("0"));
    box(3)->setText(QStringLiteral("1"));
    box(4)->setText(QStringLiteral("2"));
    button(1)->click();
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("AB = 2,23606797749979"));
    EXPECT_EQ(texts(kCdLines), cd);
    EXPECT_EQ(texts(kCollinearityLines), collinearity);

    // C and D alone: the AB blocks keep theirs.
    const QStringList ab = texts(kAbLines);
    // The opposite half: empty texts for A and B and a new CD, from (0 ; 0) to (2 ; 1), again of
    // length sqrt(5).
    type({"", "", "", "", "0", "0", "2", "1"});
    button(1)->click();
    EXPECT_EQ(texts(kAbLines), ab);
    EXPECT_EQ(label("Label23")->text(), QStringLiteral("CD = 2,23606797749979"));
    EXPECT_EQ(texts(kCollinearityLines), collinearity);
}

// One faulty entry with the message it must raise and how far the computation gets before
// stopping. AB is finished before C and D are read, so the place of the fault decides whether AB
// is renewed.
struct FaultCase {
    const char* name;
    Boxes boxes;
    const char* message;
    bool abDone; // the fault lies in C or D
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class Form8Faults : public Form8Test, public ::testing::WithParamInterface<FaultCase> {};

// Starts from a full successful computation so that stale text can be told from new text, then
// checks that a fault leaves in place whatever comes after it.
TEST_P(Form8Faults, StopAtTheFaultyPoint) {
    const FaultCase& c = GetParam();
    compute(kExample);
    const QStringList ab = texts(kAbLines), cd = texts(kCdLines);
    const QStringList collinearity = texts(kCollinearityLines);
    // Clears the drawing but not the lines. The letters are hidden by default, so no black
    // remains, and black found later must come from the faulty computation.
    button(2)->click();
    ASSERT_EQ(pixelCount(picture(), kBlack), 0);

    compute(c.boxes);
    // The count spans the whole test, so it also shows that the first, valid computation raised
    // nothing.
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
    // A fault in C or D comes after AB is written and drawn: the length from (0 ; 0) to (1 ; 2)
    // replaces 8,485... A fault in A or B leaves the old AB lines and an empty drawing.
    if (c.abDone) {
        EXPECT_EQ(label("Label5")->text(), QStringLiteral("AB = 2,23606797749979"));
        EXPECT_GT(pixelCount(picture(), kBlack), 0);
    } else {
        EXPECT_EQ(texts(kAbLines), ab);
        EXPECT_EQ(pixelCount(picture(), kBlack), 0);
    }
    EXPECT_EQ(texts(kCdLines), cd);
    EXPECT_EQ(texts(kCollinearityLines), collinearity);
    // The boxes keep the faulty text as typed, ready to be corrected.
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(box(n)->text(), QString::fromUtf8(c.boxes[size_t(n - 1)])) << n;
}

// A letter, a lone blank and a decimal point are all refused as content; a blank is thus not
// treated like an empty box, which would merely skip the segment. 9e9 gets the other message: its
// column would be 192 + 16 × 9000000000 = 144000000192, far past 32 bits, whereas another test has
// 9E7 accepted.
INSTANTIATE_TEST_SUITE_P(Form8, Form8Faults,
                         ::testing::Values(FaultCase{"yA_a",
                                                     {"0", "a", "1", "2", "0", "0", "2", "1"},
                                                     "Vérifier le contenu de vos cases",
                                                     false},
                                           FaultCase{"yA_un_blanc",
                                                     {"0", " ", "1", "2", "0", "0", "2", "1"},
                                                     "Vérifier le contenu de vos cases",
                                                     false},
                                           FaultCase{"xB_point_decimal",
                                                     {"0", "0", "1.5", "2", "0", "0", "2", "1"},
                                                     "Vérifier le contenu de vos cases",
                                                     false},
                                           FaultCase{"xB_9e9",
                                                     {"0", "0", "9e9", "2", "0", "0", "2", "1"},
                                                     "Nombres trop longs",
                                                     false},
                                           FaultCase{"xC_x",
                                                     {"0", "0", "1", "2", "x", "0", "2", "1"},
                                                     "Vérifier le contenu de vos cases",
                                                     true},
                                           FaultCase{"yD_9e9",
                                                     {"0", "0", "1", "2", "0", "0", "2", "9e9"},
                                                     "Nombres trop longs",
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each letter sits at its point's pixel, and the yes/no choice shows or hides it without losing
// that place.
TEST_F(Form8Test, LettersFollowTheirPointsAndTheChoice) {
    yes()->click();
    compute({"2", "2", "8", "8", "-2", "-2", "-8", "-8"});
    const QString names = QStringLiteral("ABCD");
    // From the mapping: B (8 ; 8) gives column 192 + 128 = 320 and row 208 - 128 = 80.
    const QPoint places[] = {{224, 176}, {320, 80}, {160, 240}, {64, 336}};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(letter(n)->text(), names.at(n - 1)) << n;
        EXPECT_TRUE(letter(n)->isVisibleTo(window.get())) << n;
        EXPECT_EQ(letter(n)->pos(), places[n - 1]) << n;
        // The top-left corner on the point: the letter stands below and to the right of it.
        EXPECT_TRUE(letter(n)->alignment().testFlag(Qt::AlignTop)) << n;
        EXPECT_TRUE(letter(n)->alignment().testFlag(Qt::AlignLeft)) << n;
    }
    // Choosing no both hides and empties the letter but leaves its position, so choosing yes again
    // restores it without a new computation.
    no()->click();
    EXPECT_FALSE(letter(1)->isVisibleTo(window.get()));
    EXPECT_TRUE(letter(1)->text().isEmpty());
    EXPECT_EQ(letter(1)->pos(), QPoint(224, 176));
    yes()->click();
    EXPECT_TRUE(letter(1)->isVisibleTo(window.get()));
    EXPECT_EQ(letter(1)->text(), QStringLiteral("A"));
    EXPECT_EQ(letter(1)->pos(), QPoint(224, 176));
}

TEST_F(Form8Test, LettersMarkTheMappedPixels) {
    yes()->click();
    // The first case shows rounding to the nearest pixel: 192 + 1,6 = 193,6 gives 194, where
    // truncation would give 193. The others are opposite corners of the area; (400 ; 400) is one
    // past the last pixel, so a letter's position is not held inside the panel.
    const std::pair<Boxes, QPoint> cases[] = {
        {{"0,1", "0", "", "", "", "", "", ""}, {194, 208}},
        {{"-12", "13", "", "", "", "", "", ""}, {0, 0}},
        {{"13", "-12", "", "", "", "", "", ""}, {400, 400}},
    };
    for (const auto& [a, place] : cases) {
        // A copy, since the bound case is const. B is set at the origin because a point is only
        // placed here as part of a complete segment; C and D stay empty and are skipped.
        Boxes boxes = a;
        boxes[2] = "0";
        boxes[3] = "0";
        compute(boxes);
        EXPECT_EQ(letter(1)->pos(), place) << a[0] << " ; " << a[1];
        EXPECT_EQ(letter(2)->pos(), QPoint(192, 208));
    }
}

TEST_F(Form8Test, DiagonalSegmentInBlackTwoPixelsWide) {
    compute({"0", "0", "1", "1", "", "", "", ""});
    const QImage image = picture();
    // From pixel (192 ; 208) to pixel (208 ; 192): through the pixels around (200 ; 200).
    for (const QPoint p : {QPoint(199, 199), QPoint(200, 199), QPoint(199, 200)})
        EXPECT_EQ(image.pixelColor(p), kBlack) << p.x() << ' ' << p.y();
    // The first pixel lies beside the line, beyond its two-pixel width. The next two lie on the
    // same diagonal but past B and past A, so the segment must stop at its ends.
    EXPECT_NE(image.pixelColor(203, 203), kBlack);
    EXPECT_NE(image.pixelColor(210, 190), kBlack);
    EXPECT_NE(image.pixelColor(190, 210), kBlack);
}

TEST_F(Form8Test, SegmentsTakeTheirListColourAndTheSharedWidth) {
    // Index 7 is a width of 8, shared by both segments, while each list colours its own: violet
    // for AB, cyan for CD. An even width puts one more row above the centre than below it, so row
    // 160 gives 156 to 163.
    widths()->setCurrentIndex(7);
    colours(1)->setCurrentRow(6);
    colours(2)->setCurrentRow(5);
    compute({"0", "3", "5", "3", "0", "-3", "5", "-3"});
    const QImage image = picture();
    // y = 3 is pixel row 160, y = -3 row 256; column 232 is clear of the grid lines.
    EXPECT_EQ(rowsIn(image, 232, kViolet), range(156, 163));
    EXPECT_EQ(rowsIn(image, 232, kCyan), range(252, 259));

    // With no width selected the segment is still drawn, one pixel thick. Red is new to the
    // drawing, so the violet and cyan segments already there do not disturb the count.
    widths()->setCurrentIndex(-1);
    colours(1)->setCurrentRow(2);
    compute({"0", "5", "5", "5", "", "", "", ""});
    EXPECT_EQ(rowsIn(picture(), 232, kRed).size(), 1u);
}

// A new computation adds to the drawing instead of replacing it, and each segment keeps the colour
// it was drawn in, even after the list's choice changes.
TEST_F(Form8Test, SegmentsPileUpAndSurviveRepaints) {
    colours(1)->setCurrentRow(2);
    compute({"0", "3", "5", "3", "", "", "", ""});
    colours(1)->setCurrentRow(4);
    compute({"0", "-3", "5", "-3", "", "", "", ""});
    // Forces both widgets to paint again, so segments that were painted once and not kept would be
    // lost here.
    panel()->repaint();
    window->repaint();
    const QImage image = picture();
    EXPECT_EQ(rowsIn(image, 232, kRed), range(159, 160));
    EXPECT_EQ(rowsIn(image, 232, kBlue), range(255, 256));
    // The window's own picture (what the screen shows) holds them too.
    const QImage shown = window->grab().toImage();
    // The point is given in panel coordinates and must be translated, since this picture covers
    // the whole window.
    EXPECT_EQ(shown.pixelColor(panel()->mapTo(window.get(), QPoint(232, 160))), kRed);
}

TEST_F(Form8Test, SegmentWithoutAColourIsNotDrawn) {
    yes()->click();
    // In Qt this removes the selection but keeps the current row, so the test also tells apart
    // code that goes by the selection from code that goes by the current row.
    colours(1)->clearSelection();
    compute({"0", "0", "5", "0", "", "", "", ""});
    const QImage image = picture();
    EXPECT_NE(image.pixelColor(232, 208), kBlack);
    // The missing colour suppresses the segment alone: B's letter still moves to column 192 + 80 =
    // 272 and the length is still written.
    EXPECT_EQ(letter(2)->pos(), QPoint(272, 208));
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("AB = 5"));
}

TEST_F(Form8Test, SegmentIsCutAtTheEdgeOfTheArea) {
    // B lies at column 192 + 320 = 512, outside the 400 pixels. Both segments must reach the last
    // column, 399, rather than be dropped. Two pixels wide, they cover their own row and the one
    // above: 207 and 208 for y = 0, 127 and 128 for y = 5.
    compute({"0", "0", "20", "0", "0", "5", "9E7", "5"});
    const QImage image = picture();
    EXPECT_EQ(image.pixelColor(399, 208), kBlack);
    EXPECT_EQ(image.pixelColor(300, 208), kBlack);
    // 9E7 lies at column 1440000192, far beyond the area and still inside 32 bits.
    EXPECT_EQ(rowsIn(image, 399, kBlack), std::vector<int>({127, 128, 207, 208}));
    EXPECT_EQ(label("Label23")->text(), QStringLiteral("CD = 90000000"));
    EXPECT_TRUE(captured().messages.empty());
}

// Button 2 removes the segments alone; the letters are shown here so that the test can see them
// survive.
TEST_F(Form8Test, EraseSegmentsKeepsEverythingElse) {
    yes()->click();
    compute(kExample);
    ASSERT_GT(pixelCount(picture(), kBlack), 0);
    const QStringList lines = texts(kAbLines + kCdLines + kCollinearityLines);
    const QPoint a = letter(1)->pos();
    button(2)->click();
    const QImage image = picture();
    // Only the letters are left in black.
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 400; ++y)
            if (image.pixelColor(x, y) == kBlack) {
                // Letters are black too, so a plain count cannot show that the segments are gone.
                // A black pixel is accepted when it falls inside the rectangle of some letter,
                // which works because those rectangles are in panel coordinates, like x and y.
                bool onALetter = false;
                for (int n = 1; n <= 4; ++n)
                    onALetter = onALetter || letter(n)->geometry().contains(x, y);
                ASSERT_TRUE(onALetter) << x << ' ' << y;
            }
    EXPECT_EQ(texts(kAbLines + kCdLines + kCollinearityLines), lines);
    EXPECT_EQ(box(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(letter(1)->text(), QStringLiteral("A"));
    EXPECT_EQ(letter(1)->pos(), a);
    EXPECT_TRUE(letter(1)->isVisibleTo(window.get()));
}

// Button 5 empties boxes, computed lines, drawing and letters, but leaves captions and the user's
// choices of width, colour and letters.
TEST_F(Form8Test, ClearEverythingLeavesTheChoicesAndEmptiesTheLetters) {
    yes()->click();
    widths()->setCurrentIndex(5);
    colours(1)->setCurrentRow(6);
    compute(kExample);
    button(5)->click();
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(box(n)->text().isEmpty()) << n;
    for (const QString& name : kAbLines + kCdLines + kCollinearityLines)
        EXPECT_TRUE(label(name)->text().isEmpty()) << name;
    EXPECT_EQ(label("label100")->text(), QStringLiteral("La longueur AB"));
    EXPECT_EQ(label("Label18")->text(),
              QStringLiteral("Les vecteurs AB et CD sont-ils colinéaires ? "));
    EXPECT_EQ(label("Label36")->text(), QStringLiteral("Garder A, B, C et D ?"));
    EXPECT_EQ(label("Label19")->text(), QStringLiteral("Eppaisseur des traits"));
    EXPECT_EQ(label("Label8")->text(), QStringLiteral("Couleur de AB"));
    EXPECT_EQ(label("Label17")->text(), QStringLiteral("Couleur de DC"));
    // AB was drawn in violet and CD in the default black, so both colours must vanish. Black at
    // zero also requires the letters to be blank, since they are still visible.
    EXPECT_EQ(pixelCount(picture(), kViolet), 0);
    EXPECT_EQ(pixelCount(picture(), kBlack), 0);
    EXPECT_EQ(widths()->currentIndex(), 5);
    EXPECT_EQ(colours(1)->currentRow(), 6);
    EXPECT_TRUE(yes()->isChecked());
    // Emptied but not hidden: the choice is still yes, so visibility stays as chosen while the
    // text is gone.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(letter(n)->text().isEmpty()) << n;
        EXPECT_TRUE(letter(n)->isVisibleTo(window.get())) << n;
    }

    // The letters stay empty through later computations until the choice changes.
    compute(kExample);
    EXPECT_TRUE(letter(1)->text().isEmpty());
    EXPECT_EQ(letter(1)->pos(), QPoint(224, 176));
    // The text is written when the choice changes, not when computing; going through no and back
    // to yes is what brings the letters back.
    no()->click();
    yes()->click();
    EXPECT_EQ(letter(1)->text(), QStringLiteral("A"));
}

// Guards against entries cut off or needing a scroll bar: the eight rows plus the frame at top and
// bottom must fit the list's height, and the widest entry the viewport. The letter labels are
// measured in their own font, with D standing in for all four.
TEST_F(Form8Test, ColourListsShowEveryEntryAndLettersFit) {
    for (int n : {1, 2}) {
        QListWidget* list = colours(n);
        EXPECT_LE(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth(), list->height());
        EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_LE(QFontMetrics(letter(n)->font()).horizontalAdvance(QStringLiteral("D")),
                  letter(n)->width());
}

} // namespace
