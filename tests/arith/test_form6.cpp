/*
 * Drives the Form6 window, which finds the PGCD of two numbers by Euclid's algorithm and lays out
 * up to eight divisions in labels. A test fills the two boxes, clicks the button, then reads back
 * the boxes, which the computation may rewrite or exchange, the four labels of each step and the
 * result line in Label33. Small functions turn a step number into label names, and the fixture
 * builds on them to count the visible steps and find the highlighted value. The last tests measure
 * where texts fall in the window and listen to what a screen reader is told.
 */
#include "tests/support/windowtest.h"

#include "tests/support/accessibilityevents.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Step k (1 to 8) shows its dividend, divisor, remainder and quotient in these labels.
QString dividendOf(int k) {
    // Each step owns four labels in a row: Label1 to Label4 for step 1, Label29 to Label32 for
    // step 8. A step of 9 would give Label33, which is the result line, so k must stay within 1 to
    // 8.
    return QStringLiteral("Label%1").arg(4 * k - 3);
}
QString divisorOf(int k) {
    return QStringLiteral("Label%1").arg(4 * k - 2);
}
QString remainderOf(int k) {
    return QStringLiteral("Label%1").arg(4 * k - 1);
}
QString quotientOf(int k) {
    return QStringLiteral("Label%1").arg(4 * k);
}

class Form6Test : public WindowTest {
protected:
    Form6Test() : WindowTest(QStringLiteral("Form6")) {}
    // This hides the base class's button(int) for the tests below, which is why the call inside is
    // qualified.
    QPushButton* button() { return WindowTest::button(1); }

    void compute(const QString& first, const QString& second) {
        box(1)->setText(first);
        box(2)->setText(second);
        button()->click();
    }

    // The steps whose four labels are visible, counted from step 1.
    int visibleSteps() {
        // Keeps the number of the last visible step, which equals their count when the steps are
        // shown without a gap. The dividend and quotient stand for their step: each pair must be
        // both visible or both hidden.
        int count = 0;
        for (int k = 1; k <= 8; ++k) {
            const bool visible = label(dividendOf(k))->isVisibleTo(window.get());
            EXPECT_EQ(visible, label(quotientOf(k))->isVisibleTo(window.get())) << k;
            if (visible)
                count = k;
        }
        return count;
    }

    // Labels in the 25-point bold face.
    QStringList highlighted() {
        QStringList names;
        // Stops at 32 to leave out the result line, which is not part of a step. A label must be
        // both bold and 25 points to count.
        for (int n = 1; n <= 32; ++n) {
            QLabel* l = label(QStringLiteral("Label%1").arg(n));
            if (l->font().bold() && l->font().pointSizeF() == 25)
                names << l->objectName();
        }
        return names;
    }
};

TEST_F(Form6Test, OpensWithEmptyStepsAndTheHint) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Le PGCD avec l'algorithme d'euclide"));
    for (int n = 1; n <= 33; ++n)
        EXPECT_TRUE(label(QStringLiteral("Label%1").arg(n))->text().isEmpty()) << n;
    EXPECT_EQ(label(QStringLiteral("Label34"))->text(),
              QStringLiteral("Le bon résultat est le dernier reste non nul"));
    EXPECT_EQ(button()->text(), QStringLiteral("Remplissez les deux cases"));
    // Ten characters are enough for 2147483647 but also let in larger numbers such as 3000000000,
    // so the computation still has to handle an overflow.
    EXPECT_EQ(typingLimit(box(1)), 10);
    EXPECT_EQ(typingLimit(box(2)), 10);
}

TEST_F(Form6Test, CaptionFollowsTheBoxes) {
    box(1)->setText(QStringLiteral("12"));
    EXPECT_EQ(button()->text(), QStringLiteral("Remplissez les deux cases"));
    // The caption quotes the text as typed, with its point. It is the computation that later
    // rewrites the box with a comma.
    box(2)->setText(QStringLiteral("7.5"));
    EXPECT_EQ(button()->text(), QStringLiteral("Calculer le PGCD de 12 et de 7.5"));
    box(1)->clear();
    EXPECT_EQ(button()->text(), QStringLiteral("Remplissez les deux cases"));
}

// One pair of numbers and the look expected after the click. The steps field counts the divisions
// shown, at most eight, while the result is expected even when more are needed: 144 and 89 take
// ten, so the eighth remainder shown is 2, nothing is highlighted, and the result line still says
// 1.
struct Case {
    const char* name;
    const char* first;
    const char* second;
    const char* boxesAfter; // "first|second"
    int steps;
    const char* highlightedLabel; // "" when nothing is highlighted
    const char* result;
};

// GoogleTest finds this overload by the type of its argument and prints the case's name in place
// of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Form6Cases : public Form6Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Form6Cases, LaysOutTheDivisions) {
    const Case& c = GetParam();
    compute(QString::fromUtf8(c.first), QString::fromUtf8(c.second));
    EXPECT_EQ(box(1)->text() + u'|' + box(2)->text(), QString::fromUtf8(c.boxesAfter));
    EXPECT_EQ(visibleSteps(), c.steps);
    // At most one label is highlighted, so the expected list holds one name or none.
    const QStringList expected =
        *c.highlightedLabel ? QStringList{QString::fromUtf8(c.highlightedLabel)} : QStringList{};
    EXPECT_EQ(highlighted(), expected);
    for (const QString& name : expected)
        EXPECT_EQ(label(name)->palette().color(QPalette::WindowText), QColor(139, 0, 0));
    QLabel* result = label(QStringLiteral("Label33"));
    EXPECT_EQ(result->text(), QString::fromUtf8(c.result));
    // The result line is dark red in each case, including those where no step is highlighted.
    EXPECT_EQ(result->palette().color(QPalette::WindowText), QColor(139, 0, 0));
    EXPECT_TRUE(captured().messages.empty());
}

// The highlighted label is the one that holds the result. For 1071 and 462 the remainders are 147,
// 21 and 0, so it is the second remainder, Label7. For 18 and 6 the first remainder is already 0,
// so it is the first divisor, Label2. Decimals stay in the larger number alone: 7,5 and 2 leave
// 1,5, then 0,5, then 0, which gives 0,5.
INSTANTIATE_TEST_SUITE_P(
    Euclid, Form6Cases,
    ::testing::Values(
        Case{"1071_et_462", "1071", "462", "1071|462", 3, "Label7", "PGCD (1071;462) = 21"},
        Case{"12_et_18_echanges", "12", "18", "18|12", 2, "Label3", "PGCD (18;12) = 6"},
        Case{"18_et_6_premier_reste_nul", "18", "6", "18|6", 1, "Label2", "PGCD (18;6) = 6"},
        Case{"89_et_55_huitieme_reste_1", "89", "55", "89|55", 8, "Label31", "PGCD (89;55) = 1"},
        // 3 x (55 and 34): the first zero remainder is the eighth, after the seventh, 3.
        Case{"165_et_102_huitieme_reste_nul", "165", "102", "165|102", 8, "Label27",
             "PGCD (165;102) = 3"},
        // -12 is the smaller: exchanged. The last non-zero remainder keeps its sign.
        Case{"moins_12_et_8", "-12", "8", "8|-12", 3, "Label7", "PGCD (8;-12) = -4"},
        Case{"144_et_89_plus_de_huit_divisions", "144", "89", "144|89", 8, "", "PGCD (144;89) = 1"},
        Case{"610_et_377_plus_de_huit_divisions", "610", "377", "610|377", 8, "",
             "PGCD (610;377) = 1"},
        Case{"point_decimal_et_virgule", "7.5", "2,5", "7,5|2", 3, "Label7", "PGCD (7,5;2) = 0,5"},
        // Equal whole parts: the boxes stay in the order typed.
        Case{"7_4_et_7_memes_parties_entieres", "7.4", "7", "7,4|7", 3, "Label7",
             "PGCD (7,4;7) = 0,2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every division's dividend, divisor, remainder and quotient; the quotient is the floor of the
// exact one, also where its fractional part is one half or more (23 / 4, 18 / 12) and below
// zero (8 / -12 is -1, -12 / 8 is -2), and the remainder has the sign of the dividend.
TEST_F(Form6Test, StepsShowEachDivision) {
    // The expected texts are flat, four to a division: dividend, divisor, remainder, quotient. The
    // divisor and remainder of one division open the next, as 462 and 147 do after 1071.
    const struct {
        const char* first;
        const char* second;
        QStringList expected;
    } rows[] = {
        {"1071",
         "462",
         {"1071", "462", "147", "2", "462", "147", "21", "3", "147", "21", "0", "7"}},
        {"23", "4", {"23", "4", "3", "5", "4", "3", "1", "1", "3", "1", "0", "3"}},
        {"12", "18", {"18", "12", "6", "1", "12", "6", "0", "2"}},
        {"-12", "8", {"8", "-12", "8", "-1", "-12", "8", "-4", "-2", "8", "-4", "0", "-2"}},
        {"-7", "3", {"3", "-7", "3", "-1", "-7", "3", "-1", "-3", "3", "-1", "0", "-3"}},
        {"165", "102", {"165", "102", "63", "1",  "102", "63", "39", "1", "63", "39", "24",
                        "1",   "39",  "24", "15", "1",   "24", "15", "9", "1",  "15", "9",
                        "6",   "1",   "9",  "6",  "3",   "1",  "6",  "3", "0",  "2"}},
    };
    for (const auto& row : rows) {
        compute(QString::fromLatin1(row.first), QString::fromLatin1(row.second));
        QStringList shown;
        // Goes as far as the expected divisions; how many steps are visible is checked by the
        // cases above.
        for (int k = 1; k <= row.expected.size() / 4; ++k)
            for (const QString& name : {dividendOf(k), divisorOf(k), remainderOf(k), quotientOf(k)})
                shown << label(name)->text();
        EXPECT_EQ(shown, row.expected) << row.first << " et " << row.second;
    }
}

TEST_F(Form6Test, EmptyBoxesBecomeZeroAndNothingIsShown) {
    button()->click();
    EXPECT_EQ(box(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("0"));
    // The caption follows the zeros written into the boxes, so it no longer asks for them to be
    // filled.
    EXPECT_EQ(button()->text(), QStringLiteral("Calculer le PGCD de 0 et de 0"));
    for (int n = 1; n <= 33; ++n)
        EXPECT_TRUE(label(QStringLiteral("Label%1").arg(n))->text().isEmpty()) << n;
    EXPECT_TRUE(captured().messages.empty());
}

TEST_F(Form6Test, ZeroInOneBoxStopsSilently) {
    compute(QStringLiteral("abc"), QStringLiteral("12"));
    // Text that is not a number is read as 0. The zero is still in the first box although 12 is
    // larger, so the computation stops before it would exchange the two.
    EXPECT_EQ(box(1)->text(), QStringLiteral("0"));
    EXPECT_TRUE(label(dividendOf(1))->text().isEmpty());
    EXPECT_TRUE(captured().messages.empty());
}

TEST_F(Form6Test, BeyondThirtyTwoBitsIsAnOverflow) {
    // The number fits the box but is past 2147483647. It is told in a message, unlike a zero, and
    // the result line stays empty.
    compute(QStringLiteral("3000000000"), QStringLiteral("5"));
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text, QStringLiteral("Nombres trop longs"));
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
    EXPECT_EQ(captured().messages[0].icon, MessageIcon::None);
    EXPECT_TRUE(label(QStringLiteral("Label33"))->text().isEmpty());
}

TEST_F(Form6Test, SecondRunStartsFromAFreshLook) {
    compute(QStringLiteral("1071"), QStringLiteral("462"));
    compute(QStringLiteral("89"), QStringLiteral("55"));
    EXPECT_EQ(visibleSteps(), 8);
    EXPECT_EQ(highlighted(), QStringList{QStringLiteral("Label31")});
    // The second remainder is 21 in both runs, highlighted in the first as the result and plain in
    // the second. Its text alone would not show a leftover highlight, so the colour, size and
    // weight are checked.
    QLabel* former = label(remainderOf(2));
    EXPECT_EQ(former->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(former->font().pointSizeF(), 14);
    EXPECT_FALSE(former->font().bold());
}

TEST_F(Form6Test, AHighlightedValueFitsItsBracket) {
    // Divisors and remainders are the values that can be highlighted: a divisor when the first
    // remainder is zero, a remainder otherwise.
    for (int k = 1; k <= 8; ++k)
        for (const QString& name : {divisorOf(k), remainderOf(k)}) {
            // The larger face is set on a copy of the font, so the label itself is not changed.
            QFont highlight = label(name)->font();
            highlight.setPointSizeF(25);
            highlight.setBold(true);
            const QFontMetrics metrics(highlight);
            EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("2147483647")), label(name)->width())
                << name;
            EXPECT_LE(metrics.height(), label(name)->height()) << name;
        }
}

// Where a label's text lies across the window, from its alignment and font.
std::pair<int, int> textSpan(const QLabel* l) {
    const int width = QFontMetrics(l->font()).horizontalAdvance(l->text());
    // Right-aligned text ends at the label's right edge, and other text is taken to start at its
    // left edge. For a label at 100 that is 80 wide, a text of 30 spans 150 to 180 or 100 to 130.
    const int left = l->alignment() & Qt::AlignRight ? l->x() + l->width() - width : l->x();
    return {left, left + width};
}

TEST_F(Form6Test, NoTwoValuesMeetAndAllLieInsideTheWindow) {
    // Ten-digit neighbours, a highlighted divisor, a highlighted nine-digit remainder in the
    // first column and a negative one beside its quotient.
    for (const auto& [first, second] :
         std::vector<std::pair<const char*, const char*>>{{"2147483647", "2147483646"},
                                                          {"2147483646", "1073741823"},
                                                          {"2147483646", "1431655764"},
                                                          {"-999999999", "-666666666"},
                                                          {"2147483647", "100000000"},
                                                          {"1999999999", "999999999"}}) {
        SCOPED_TRACE(std::string(first) + " et " + second);
        // Some pairs are chosen for where the highlight falls. 1073741823 is half of 2147483646,
        // so the first remainder is zero and the divisor is highlighted. 1431655764 leaves
        // 715827882, its own half, so that first remainder is highlighted.
        compute(QString::fromUtf8(first), QString::fromUtf8(second));
        std::vector<QLabel*> shown;
        for (int n = 1; n <= 32; ++n) {
            QLabel* l = label(QStringLiteral("Label%1").arg(n));
            // Hidden or empty labels take no room for the eye, so they may overlap the others.
            if (l->isVisibleTo(window.get()) && !l->text().isEmpty())
                shown.push_back(l);
        }
        for (QLabel* a : shown) {
            const auto [left, right] = textSpan(a);
            EXPECT_GE(left, 0) << a->objectName().toStdString();
            EXPECT_LE(right, window->width()) << a->objectName().toStdString();
            for (QLabel* b : shown) {
                // Values share a line when their labels have the same y, and those on different
                // lines are not compared.
                if (a == b || a->y() != b->y())
                    continue;
                const auto [otherLeft, otherRight] = textSpan(b);
                // The two texts may come in either order, but at least 4 pixels must separate
                // them.
                EXPECT_TRUE(right + 4 <= otherLeft || otherRight + 4 <= left)
                    << a->objectName().toStdString() << " " << a->text().toStdString() << " / "
                    << b->objectName().toStdString() << " " << b->text().toStdString();
            }
        }
    }
}

// A screen reader names the button by the caption a pupil reads, and hears the result line
// when the computation writes it.
TEST_F(Form6Test, AScreenReaderHearsTheResultLine) {
    // Created before the click, since it can report just the events that happen while it exists.
    AccessibilityEvents events;
    box(1)->setText(QStringLiteral("89"));
    box(2)->setText(QStringLiteral("55"));
    EXPECT_EQ(spokenName(button()), QStringLiteral("Calculer le PGCD de 89 et de 55"));
    button()->click();
    QLabel* result = label(33);
    EXPECT_EQ(spokenName(result), QStringLiteral("Ligne de résultat"));
    const std::vector<AccessibilityEvents::TextChange> changes = events.textChangesOf(result);
    ASSERT_FALSE(changes.empty());
    // The line may change more than once during a computation, for example to be emptied first, so
    // the last change is the one compared.
    EXPECT_EQ(changes.back().inserted, QStringLiteral("PGCD (89;55) = 1"));
    EXPECT_FALSE(events.textChangesOf(label(dividendOf(1))).empty());
    // Told once, wherever the focus is: the result line, then the divisions.
    const std::vector<AccessibilityEvents::Announcement>& told = events.announcements();
    // The computation writes many labels, yet they must be gathered into a single announcement so
    // that the result is not buried.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].window, window.get());
    EXPECT_EQ(told[0].result, QStringLiteral("PGCD (89;55) = 1"));
    // Eight divisions are laid out for 89 and 55, and checking the first two is enough to fix
    // their form and order.
    EXPECT_TRUE(told[0].working.startsWith(QStringLiteral("89 = 55 × 1 + 34 ; 55 = 34 × 1 + 21")))
        << told[0].working.toStdString();
    // Two other numbers: told once more, of the new computation alone.
    events.clear();
    box(1)->setText(QStringLiteral("1071"));
    box(2)->setText(QStringLiteral("462"));
    button()->click();
    // The capture was cleared before the boxes were filled, so this count also shows that changing
    // the boxes announces nothing by itself.
    ASSERT_EQ(events.announcements().size(), 1u);
    EXPECT_EQ(events.announcements()[0].result, QStringLiteral("PGCD (1071;462) = 21"));
    EXPECT_EQ(events.announcements()[0].working,
              QStringLiteral("1071 = 462 × 2 + 147 ; 462 = 147 × 3 + 21 ; 147 = 21 × 7 + 0"));
    // The same numbers again: told again.
    events.clear();
    // The result line ends with the same text as before, so an announcement made just when that
    // text differs would be missed here.
    button()->click();
    ASSERT_EQ(events.announcements().size(), 1u);
    EXPECT_EQ(events.announcements()[0].result, QStringLiteral("PGCD (1071;462) = 21"));
}

// The computation writes the boxes again, in order: a box that keeps its text tells a screen
// reader nothing (it would read the focused box again before the result); a box that changes
// tells its new text.
TEST_F(Form6Test, AScreenReaderHearsOnlyTheBoxesThatChange) {
    box(1)->setText(QStringLiteral("1071"));
    box(2)->setText(QStringLiteral("462"));
    // The boxes are filled before the recording starts, so what it holds comes from the click.
    // 1071 is the larger and already first, so neither box changes.
    AccessibilityEvents events;
    button()->click();
    EXPECT_TRUE(events.textChangesOf(box(1)).empty());
    EXPECT_TRUE(events.textChangesOf(box(2)).empty());
    ASSERT_EQ(events.announcements().size(), 1u);

    box(1)->setText(QStringLiteral("462"));
    box(2)->setText(QStringLiteral("1071"));
    // Drops the events of typing, so that those left come from the exchange, which puts 1071 in
    // the first box.
    events.clear();
    button()->click();
    const std::vector<AccessibilityEvents::TextChange> first = events.textChangesOf(box(1));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back().inserted, QStringLiteral("1071"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("1071"));
}

} // namespace
