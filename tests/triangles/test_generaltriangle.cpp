/*
 * Checks the solver for any triangle given three of its six elements, without a window. solve()
 * passes the typed texts to solveGeneralTriangle() and records in an Outcome what comes back
 * through three callbacks: worked lines, messages and the line beneath the results. The tables
 * cover the full text of the sixteen lines, the choice of formula for the filled boxes, sides
 * equal to the height, and unreadable texts. The other tests deal with impossible triangles, sides
 * that fit two triangles, and degenerate values.
 */
#include "triangles/generaltriangle.h"

#include "tests/support/failure.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

using E = Element;

// What one run said, in order: "g.l text" for a line, "! text" for a message, "+ text" for the
// line beneath the results.
struct Outcome {
    // Keeps the three kinds of output in one sequence, so that a test can check that a message
    // came right after a given line, which the separate members below cannot show.
    QStringList events;
    // Keyed by group and line, both counted from 1. Reading with at() throws when the line was not
    // written, so tests that may stop early look at the size or the events first.
    std::map<std::pair<int, int>, QString> lines;
    QStringList messages;
    // Without a value, the callback was not called and a window would keep its old text; with an
    // empty text, the solver asked for the line to be emptied. The tests compare with std::nullopt
    // or QString() to tell the two apart.
    std::optional<QString> secondTriangle;
    std::optional<ErrorKind> failure;
};

using Given = std::vector<std::pair<Element, const char*>>;

// The texts in given are plain pointers, so the strings behind them must live until this call is
// over. The callbacks hold run by reference and are used only during the call to the solver.
Outcome solve(const Given& given) {
    // Elements that are not given keep their empty text, which is how the solver knows that a box
    // is not filled.
    ElementTexts typed;
    for (const auto& [element, text] : given)
        typed[size_t(element)] = QString::fromUtf8(text);
    Outcome run;
    const TriangleOutput output{
        [&run](const WorkedLine& l) {
            run.events << QStringLiteral("%1.%2 %3").arg(l.group).arg(l.line).arg(l.text);
            run.lines[{l.group, l.line}] = l.text;
        },
        [&run](const QString& text) {
            run.events << QStringLiteral("! ") + text;
            run.messages << text;
        },
        [&run](const QString& text) {
            run.events << QStringLiteral("+ ") + text;
            run.secondTriangle = text;
        }};
    // The failure is turned into a value instead of ending the test, so what was written before it
    // stays in run and can be examined.
    run.failure = failureOf([&] { solveGeneralTriangle(typed, output); });
    return run;
}

// The sixteen lines, group by group.
QStringList sixteen(const Outcome& run) {
    QStringList out;
    for (int g = 1; g <= kGroupCount; ++g)
        for (int l = 1; l <= kLinesPerGroup; ++l) {
            // A line that was not written shows as <rien>, which sets it apart from one written
            // with an empty text and keeps the list at sixteen entries.
            const auto it = run.lines.find({g, l});
            out << (it == run.lines.end() ? QStringLiteral("<rien>") : it->second);
        }
    return out;
}

struct Worked {
    const char* name;
    Given given;
    std::array<const char*, 16> lines;
};

void PrintTo(const Worked& c, std::ostream* os) {
    *os << c.name;
}

class Worked16 : public ::testing::TestWithParam<Worked> {};

// Compares the whole list at once, so a mismatch prints all sixteen lines side by side. The exact
// texts matter down to the spaces, because they are what the pupil reads.
TEST_P(Worked16, WritesTheSixteenLines) {
    const Worked& c = GetParam();
    const Outcome run = solve(c.given);
    QStringList expected;
    for (const char* line : c.lines)
        expected << QString::fromUtf8(line);
    EXPECT_EQ(sixteen(run), expected);
    EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(u'|');
    EXPECT_FALSE(run.failure);
    // One triangle fits each: the line beneath is emptied, after the sixteen.
    EXPECT_EQ(run.events.back(), QStringLiteral("+ "));
}

// Rounding differs within a case. For AB = 1,3, AC = 1 and BAC = 50 the side uses the six-decimal
// cosine: 2,69 - 2,6 x 0,642788 = 1,0187512, whose root is 1,00933205636203, though the line shows
// 1,018751 under the root. The area uses the full sine: 0,65 x Sin(50) = 0,497928888..., where
// 0,766044 would give 0,4979286. With two angles, or an angle facing a typed side, the results use
// the six-decimal values: 10 x 0,866025 / 1 = 8,66025.
INSTANTIATE_TEST_SUITE_P(
    GeneralTriangle, Worked16,
    ::testing::Values(
        Worked{"AB_3_AC_4_BAC_90",
               {{E::AB, "3"}, {E::AC, "4"}, {E::BAC, "90"}},
               {"BC² = AC² + AB² - 2 x AB x AC x Cos(BAC)", "BC² = 16 + 9 - 2 x 4 x 3 x 0",
                "BC = Sqrt(25)", "BC = 5",
                "ABC = 90 - BAC / 2 + ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))",
                "ABC =  90 - 90 / 2 + ArcTan((4 - 3)/(4 + 3) x 1 / Tan (90 / 2))",
                "ABC =  90 - 45 + (8,13010235415598)", "ABC =  53,130102354156°",
                "ACB = 90 - BAC / 2 - ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))",
                "ACB =  90 - 90 / 2 - ArcTan((4 - 3)/(4 + 3) x 1 / Tan (90 / 2))",
                "ACB =  90 - 45 - (8,13010235415598)", "ACB =  36,869897645844°",
                "S = 1 / 2 x AC x AB x Sin(BAC)", "S = 1 / 2 x 4 x 3 x Sin(90)",
                "S = 1 / 2 x 4 x 3 x 1", "La surface est de 6"}},
        Worked{"AB_5_AC_7_BAC_60",
               {{E::AB, "5"}, {E::AC, "7"}, {E::BAC, "60"}},
               {"BC² = AC² + AB² - 2 x AB x AC x Cos(BAC)", "BC² = 49 + 25 - 2 x 7 x 5 x 0,5",
                "BC = Sqrt(39)", "BC = 6,2449979983984",
                "ABC = 90 - BAC / 2 + ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))",
                "ABC =  90 - 60 / 2 + ArcTan((7 - 5)/(7 + 5) x 1 / Tan (60 / 2))",
                "ABC =  90 - 30 + (16,102113751986)", "ABC =  76,102113751986°",
                "ACB = 90 - BAC / 2 - ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))",
                "ACB =  90 - 60 / 2 - ArcTan((7 - 5)/(7 + 5) x 1 / Tan (60 / 2))",
                "ACB =  90 - 30 - (16,102113751986)", "ACB =  43,897886248014°",
                "S = 1 / 2 x AC x AB x Sin(BAC)", "S = 1 / 2 x 7 x 5 x Sin(60)",
                "S = 1 / 2 x 7 x 5 x 0,866025", "La surface est de 15,1554445662277"}},
        // The second side comes first in the squares, as typed sides keep their text.
        Worked{"AC_4_BC_3_virgule_0_ACB_90",
               {{E::AC, "4"}, {E::BC, "3,0"}, {E::ACB, "90"}},
               {"AB² = AC² + BC² - 2 x AC x BC x Cos(ACB)", "AB² = 9 + 16 - 2 x 3,0 x 4 x 0",
                "AB = Sqrt(25)", "AB = 5",
                "BAC = 90 - ACB / 2 + ArcTan((BC - AC)/(BC + AC) x 1 / Tan (ACB / 2))",
                "BAC =  90 - 90 / 2 + ArcTan((3,0 - 4)/(3,0 + 4) x 1 / Tan (90 / 2))",
                "BAC =  90 - 45 + (-8,13010235415598)", "BAC =  36,869897645844°",
                "ABC = 90 - ACB / 2 - ArcTan((BC - AC)/(BC + AC) x 1 / Tan (ACB / 2))",
                "ABC =  90 - 90 / 2 - ArcTan((3,0 - 4)/(3,0 + 4) x 1 / Tan (90 / 2))",
                "ABC =  90 - 45 - (-8,13010235415598)", "ABC =  53,130102354156°",
                "S = 1 / 2 x BC x AC x Sin(ACB)", "S = 1 / 2 x 3,0 x 4 x Sin(90)",
                "S = 1 / 2 x 3,0 x 4 x 1", "La surface est de 6"}},
        Worked{"AB_3_AC_4_BC_5",
               {{E::AB, "3"}, {E::AC, "4"}, {E::BC, "5"}},
               {"Cos BAC = (AB² + AC² - BC²) / (2 x AB x AC)",
                "Cos BAC = (9 + 16 - 25) / (2 x 3 x 4)", "L'angle BAC = cos-1 (0)",
                "L'angle BAC = 90°", "Cos ABC = (BC² + AB² - AC²) / (2 x BC x AB)",
                "Cos ABC = (25 + 9 - 16) / (2 x 5 x 3)", "L'angle ABC = cos-1 (0,6)",
                "L'angle ABC = 53,130102354156°", "Cos ACB = (BC² + AC² - AB²) / (2 x BC x AC)",
                "Cos ACB = (25 + 16 - 9) / (2 x 5 x 4)", "L'angle ACB = cos-1 (0,8)",
                "L'angle ACB = 36,869897645844°", "S = Sqrt(p x (p - AB)(p - BC)(p - AC)",
                "où p = (AB + BC + AC) / 2", "S = Sqrt(6 x (6 - 3)(6 - 5)(6 - 4)",
                "La surface est de : 6"}},
        // A flat triangle: cosines of exactly 1 and -1 are angles of 0° and 180°.
        Worked{"AB_1_BC_2_AC_3_aplati",
               {{E::AB, "1"}, {E::BC, "2"}, {E::AC, "3"}},
               {"Cos BAC = (AB² + AC² - BC²) / (2 x AB x AC)",
                "Cos BAC = (1 + 9 - 4) / (2 x 1 x 3)", "L'angle BAC = cos-1 (1)",
                "L'angle BAC = 0°", "Cos ABC = (BC² + AB² - AC²) / (2 x BC x AB)",
                "Cos ABC = (4 + 1 - 9) / (2 x 2 x 1)", "L'angle ABC = cos-1 (-1)",
                "L'angle ABC = 180°", "Cos ACB = (BC² + AC² - AB²) / (2 x BC x AC)",
                "Cos ACB = (4 + 9 - 1) / (2 x 2 x 3)", "L'angle ACB = cos-1 (1)",
                "L'angle ACB = 0°", "S = Sqrt(p x (p - AB)(p - BC)(p - AC)",
                "où p = (AB + BC + AC) / 2", "S = Sqrt(3 x (3 - 1)(3 - 2)(3 - 3)",
                "La surface est de : 0"}},
        // The doubled product is shown to six decimals under the root.
        Worked{"AB_1_virgule_3_AC_1_BAC_50",
               {{E::AB, "1,3"}, {E::AC, "1"}, {E::BAC, "50"}},
               {"BC² = AC² + AB² - 2 x AB x AC x Cos(BAC)",
                "BC² = 1 + 1,69 - 2 x 1 x 1,3 x 0,642788", "BC = Sqrt(1,018751)",
                "BC = 1,00933205636203",
                "ABC = 90 - BAC / 2 + ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))",
                "ABC =  90 - 50 / 2 + ArcTan((1 - 1,3)/(1 + 1,3) x 1 / Tan (50 / 2))",
                "ABC =  90 - 25 + (-15,6272782206265)", "ABC =  49,3727217793735°",
                "ACB = 90 - BAC / 2 - ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))",
                "ACB =  90 - 50 / 2 - ArcTan((1 - 1,3)/(1 + 1,3) x 1 / Tan (50 / 2))",
                "ACB =  90 - 25 - (-15,6272782206265)", "ACB =  80,6272782206265°",
                "S = 1 / 2 x AC x AB x Sin(BAC)", "S = 1 / 2 x 1 x 1,3 x Sin(50)",
                "S = 1 / 2 x 1 x 1,3 x 0,766044", "La surface est de 0,497928888027336"}},
        Worked{"AB_5_BC_4_ACB_30",
               {{E::AB, "5"}, {E::BC, "4"}, {E::ACB, "30"}},
               {"AC = Sqrt(AB² - BC² x Sin(ACB)²) + BC x Cos(ACB)",
                "AC = Sqrt(5² - 4² x Sin(30)²) + 4 x Cos(30)",
                "AC = Sqrt(25 - 16 x 0,25) + 4 x 0,866025", "AC = 8,04667569495584",
                "BAC = ArcSin(BC x Sin(ACB) / AB)", "BAC = ArcSin(4 x Sin(30) / 5)",
                "BAC = ArcSin(2 / 5)", "BAC = 23,5781784782018°",
                "ABC = 180 - ACB - ArcSin(BC x Sin(ACB) / AB)",
                "ABC = 180 - 30 - ArcSin(4 x Sin(30) / 5)", "ABC = 150 - 23,5781784782018",
                "ABC = 126,421821521798°",
                "S = 1 / 2 x BC x (Sqrt(AB² - BC² x Sin(ACB)²) + BC x Cos(ACB)) x Sin(ACB)",
                "S = 2 x Sqrt(25 - 16 x 0,25) + 4 x 0,866025 x Sin(30)",
                "S = 2 x 4,58257569495584 + 3,4641 x 0,5", "La surface est de : 8,04667569495584"}},
        // A side opposite its angle like the cases around it: solved the same way.
        Worked{"AB_5_AC_4_ACB_30",
               {{E::AB, "5"}, {E::AC, "4"}, {E::ACB, "30"}},
               {"BC = Sqrt(AB² - AC² x Sin(ACB)²) + AC x Cos(ACB)",
                "BC = Sqrt(5² - 4² x Sin(30)²) + 4 x Cos(30)",
                "BC = Sqrt(25 - 16 x 0,25) + 4 x 0,866025", "BC = 8,04667569495584",
                "ABC = ArcSin(AC x Sin(ACB) / AB)", "ABC = ArcSin(4 x Sin(30) / 5)",
                "ABC = ArcSin(2 / 5)", "ABC = 23,5781784782018°",
                "BAC = 180 - ACB - ArcSin(AC x Sin(ACB) / AB)",
                "BAC = 180 - 30 - ArcSin(4 x Sin(30) / 5)", "BAC = 150 - 23,5781784782018",
                "BAC = 126,421821521798°",
                "S = 1 / 2 x AC x (Sqrt(AB² - AC² x Sin(ACB)²) + AC x Cos(ACB)) x Sin(ACB)",
                "S = 2 x Sqrt(25 - 16 x 0,25) + 4 x 0,866025 x Sin(30)",
                "S = 2 x 4,58257569495584 + 3,4641 x 0,5", "La surface est de : 8,04667569495584"}},
        Worked{"BC_10_ABC_30_ACB_60",
               {{E::BC, "10"}, {E::ABC, "30"}, {E::ACB, "60"}},
               {"AC = BC x Sin(ABC) / Sin(ABC + ACB)", "AC = 10 x Sin(30) / Sin(30 + 60)",
                "AC = 10 x 0,5 / 1", "AC = 5", "AB = BC x Sin(ACB) / Sin(ABC + ACB)",
                "AB = 10 x Sin(60) / Sin(30 + 60)", "AB = 10 x 0,866025 / 1", "AB = 8,66025",
                "BAC = 180 - ABC - ACB", "BAC = 180 - 30 - 60", "BAC = 180 -90", "BAC = 90°",
                "S = 1 / 2 x BC² x Sin(ABC) x Sin(ACB) / Sin(ABC + ACB)",
                "S = 1 / 2 x 10² x Sin(30) x Sin(60) / Sin(30 + 60)",
                "S = 1 / 2 x 100 x 0,5 x 0,866025 / 1", "La surface est de : 21,650625"}},
        // Angles are shown as read, sides as typed.
        Worked{"AC_5_virgule_0_ABC_030_ACB_60",
               {{E::AC, "5,0"}, {E::ABC, "030"}, {E::ACB, "60"}},
               {"AB = AC x Sin(ACB) / Sin(ABC)", "AB = 5,0 x Sin(60) / Sin(30)",
                "AB = 5,0 x 0,866025 / 0,5", "AB = 8,66025", "BC = AC x Sin(ABC + ACB) / Sin(ABC)",
                "BC = 5,0 x Sin(30 + 60) / Sin(30)", "BC = 5,0 x 1 / 0,5", "BC = 10",
                "BAC = 180 - ABC - ACB", "BAC = 180 - 30 - 60", "BAC = 180 -90", "BAC = 90°",
                "S = 1 / 2 x AC² x Sin(ABC + ACB) x  Sin(ACB) / Sin(ABC)",
                "S = 1 / 2 x 5,0² x Sin(30 + 60) x Sin(60) / Sin(30)",
                "S = 1 / 2 x 25 x 1 x 0,866025 / 0,5", "La surface est de : 21,650625"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every filled set finds its case: the element found in each group, through its line 1.
struct Roles {
    const char* name;
    // The order sets the angles: the first angle listed gets 30 and the second 60. The sides all
    // get 4.
    std::vector<Element> filled;
    std::array<const char*, 3> firstLines;
};

void PrintTo(const Roles& c, std::ostream* os) {
    *os << c.name;
}

class CaseRoles : public ::testing::TestWithParam<Roles> {};

TEST_P(CaseRoles, NameTheElementsFound) {
    const Roles& c = GetParam();
    ElementTexts typed;
    // Two values suffice as long as no set holds three angles; a third one would read past the end
    // of this array.
    const char* angles[] = {"30", "60"};
    int angle = 0;
    // The test int(e) < 3 relies on the three sides coming before the angles in Element. Two sides
    // of 4 with an angle of 30 facing one of them pass the existence test, since the facing side
    // is as long as the other.
    for (Element e : c.filled)
        typed[size_t(e)] = QString::fromUtf8(int(e) < 3 ? "4" : angles[angle++]);
    std::map<int, QString> first;
    QStringList messages;
    // No callback is given for the line beneath the results, so these runs also show that the
    // solver works without one.
    solveGeneralTriangle(typed, {[&first](const WorkedLine& l) {
                                     if (l.line == 1)
                                         first[l.group] = l.text;
                                 },
                                 [&messages](const QString& m) { messages << m; }});
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(first[g], QString::fromUtf8(c.firstLines[size_t(g - 1)])) << "group " << g;
    // Reading first[g] adds a missing group with an empty text, but only for groups 1 to 3. A size
    // of 4 therefore means that group 4, the area, was written as well.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_TRUE(messages.isEmpty());
}

// Three boxes out of six make 20 sets; all are here but the one with three angles, which cannot be
// solved. They form five families: two sides and the angle between them (3 sets), three sides (1),
// two sides and an angle facing one of them (6), a side and its two adjacent angles (3), and a
// side, the angle facing it and another angle (6). A family shares its formulas with the names
// exchanged.
INSTANTIATE_TEST_SUITE_P(
    GeneralTriangle, CaseRoles,
    ::testing::Values(
        Roles{"AB_AC_BAC",
              {E::AB, E::AC, E::BAC},
              {"BC² = AC² + AB² - 2 x AB x AC x Cos(BAC)",
               "ABC = 90 - BAC / 2 + ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))",
               "ACB = 90 - BAC / 2 - ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))"}},
        Roles{"AC_BC_ACB",
              {E::AC, E::BC, E::ACB},
              {"AB² = AC² + BC² - 2 x AC x BC x Cos(ACB)",
               "BAC = 90 - ACB / 2 + ArcTan((BC - AC)/(BC + AC) x 1 / Tan (ACB / 2))",
               "ABC = 90 - ACB / 2 - ArcTan((BC - AC)/(BC + AC) x 1 / Tan (ACB / 2))"}},
        Roles{"BC_AB_ABC",
              {E::BC, E::AB, E::ABC},
              {"AC² = BC² + AB² - 2 x BC x AB x Cos(ABC)",
               "ACB = 90 - ABC / 2 + ArcTan((AB - BC)/(AB + BC) x 1 / Tan (ABC / 2))",
               "BAC = 90 - ABC / 2 - ArcTan((AB - BC)/(AB + BC) x 1 / Tan (ABC / 2))"}},
        Roles{"AB_BC_AC",
              {E::AB, E::BC, E::AC},
              {"Cos BAC = (AB² + AC² - BC²) / (2 x AB x AC)",
               "Cos ABC = (BC² + AB² - AC²) / (2 x BC x AB)",
               "Cos ACB = (BC² + AC² - AB²) / (2 x BC x AC)"}},
        Roles{"AB_BC_ACB",
              {E::AB, E::BC, E::ACB},
              {"AC = Sqrt(AB² - BC² x Sin(ACB)²) + BC x Cos(ACB)",
               "BAC = ArcSin(BC x Sin(ACB) / AB)", "ABC = 180 - ACB - ArcSin(BC x Sin(ACB) / AB)"}},
        Roles{"AC_AB_ABC",
              {E::AC, E::AB, E::ABC},
              {"BC = Sqrt(AC² - AB² x Sin(ABC)²) + AB x Cos(ABC)",
               "ACB = ArcSin(AB x Sin(ABC) / AC)", "BAC = 180 - ABC - ArcSin(AB x Sin(ABC) / AC)"}},
        Roles{"BC_AC_BAC",
              {E::BC, E::AC, E::BAC},
              {"AB = Sqrt(BC² - AC² x Sin(BAC)²) + AC x Cos(BAC)",
               "ABC = ArcSin(AC x Sin(BAC) / BC)", "ACB = 180 - BAC - ArcSin(AC x Sin(BAC) / BC)"}},
        Roles{"BC_AB_BAC",
              {E::BC, E::AB, E::BAC},
              {"AC = Sqrt(BC² - AB² x Sin(BAC)²) + AB x Cos(BAC)",
               "ACB = ArcSin(AB x Sin(BAC) / BC)", "ABC = 180 - BAC - ArcSin(AB x Sin(BAC) / BC)"}},
        Roles{"AB_AC_ACB",
              {E::AB, E::AC, E::ACB},
              {"BC = Sqrt(AB² - AC² x Sin(ACB)²) + AC x Cos(ACB)",
               "ABC = ArcSin(AC x Sin(ACB) / AB)", "BAC = 180 - ACB - ArcSin(AC x Sin(ACB) / AB)"}},
        Roles{"BC_AC_ABC",
              {E::BC, E::AC, E::ABC},
              {"AB = Sqrt(AC² - BC² x Sin(ABC)²) + BC x Cos(ABC)",
               "BAC = ArcSin(BC x Sin(ABC) / AC)", "ACB = 180 - ABC - ArcSin(BC x Sin(ABC) / AC)"}},
        Roles{"BC_ABC_ACB",
              {E::BC, E::ABC, E::ACB},
              {"AC = BC x Sin(ABC) / Sin(ABC + ACB)", "AB = BC x Sin(ACB) / Sin(ABC + ACB)",
               "BAC = 180 - ABC - ACB"}},
        Roles{"AB_BAC_ABC",
              {E::AB, E::BAC, E::ABC},
              {"BC = AB x Sin(BAC) / Sin(BAC + ABC)", "AC = AB x Sin(ABC) / Sin(BAC + ABC)",
               "ACB = 180 - BAC - ABC"}},
        Roles{"AC_ACB_BAC",
              {E::AC, E::ACB, E::BAC},
              {"AB = AC x Sin(ACB) / Sin(ACB + BAC)", "BC = AC x Sin(BAC) / Sin(ACB + BAC)",
               "ABC = 180 - ACB - BAC"}},
        Roles{"AC_ABC_ACB",
              {E::AC, E::ABC, E::ACB},
              {"AB = AC x Sin(ACB) / Sin(ABC)", "BC = AC x Sin(ABC + ACB) / Sin(ABC)",
               "BAC = 180 - ABC - ACB"}},
        Roles{"BC_BAC_ABC",
              {E::BC, E::BAC, E::ABC},
              {"AC = BC x Sin(ABC) / Sin(BAC)", "AB = BC x Sin(BAC + ABC) / Sin(BAC)",
               "ACB = 180 - BAC - ABC"}},
        Roles{"AB_BAC_ACB",
              {E::AB, E::BAC, E::ACB},
              {"BC = AB x Sin(BAC) / Sin(ACB)", "AC = AB x Sin(ACB + BAC) / Sin(ACB)",
               "ABC = 180 - ACB - BAC"}},
        Roles{"AB_ABC_ACB",
              {E::AB, E::ABC, E::ACB},
              {"AC = AB x Sin(ABC) / Sin(ACB)", "BC = AB x Sin(ABC + ACB) / Sin(ACB)",
               "BAC = 180 - ABC - ACB"}},
        Roles{"AC_BAC_ABC",
              {E::AC, E::BAC, E::ABC},
              {"BC = AC x Sin(BAC) / Sin(ABC)", "AB = AC x Sin(BAC + ABC) / Sin(ABC)",
               "ACB = 180 - BAC - ABC"}},
        Roles{"BC_ACB_BAC",
              {E::BC, E::ACB, E::BAC},
              {"AB = BC x Sin(ACB) / Sin(BAC)", "AC = BC x Sin(ACB + BAC) / Sin(BAC)",
               "ABC = 180 - ACB - BAC"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 5 is longer than 1 + 1, so no angle exists, but the run goes on: the message is repeated after
// each of the three angles and the area is still written.
TEST(GeneralTriangle, AnImpossibleTriangleOfThreeSidesIsSaidAfterEachAngleAndStillWorkedOut) {
    const Outcome run = solve({{E::AB, "1"}, {E::AC, "1"}, {E::BC, "5"}});
    const QString check = QStringLiteral("! ") + kCheckTheSides;
    // Sixteen lines, three messages and the emptied line beneath make 20. Groups 1 to 3 each take
    // five places, so the messages sit at 4, 9 and 14; ASSERT protects these indexes.
    ASSERT_EQ(run.events.size(), 20);
    EXPECT_EQ(run.events.back(), QStringLiteral("+ "));
    EXPECT_EQ(run.events[3], QStringLiteral("1.4 L'angle BAC = Non Numérique°"));
    EXPECT_EQ(run.events[4], check);
    EXPECT_EQ(run.events[8], QStringLiteral("2.4 L'angle ABC = Non Numérique°"));
    EXPECT_EQ(run.events[9], check);
    EXPECT_EQ(run.events[13], QStringLiteral("3.4 L'angle ACB = Non Numérique°"));
    EXPECT_EQ(run.events[14], check);
    // (1 + 1 - 25) / (2 x 1 x 1) = -11,5, which is outside -1 to 1 and has no arc cosine.
    EXPECT_EQ(run.lines.at({1, 3}), QStringLiteral("L'angle BAC = cos-1 (-11,5)"));
    EXPECT_EQ(run.lines.at({2, 3}), QStringLiteral("L'angle ABC = cos-1 (2,5)"));
    // With p = (1 + 5 + 1) / 2 = 3,5 the factor 3,5 - 5 is negative and the other three are
    // positive, so the root is taken of a negative number.
    EXPECT_EQ(run.lines.at({4, 3}), QStringLiteral("S = Sqrt(3,5 x (3,5 - 1)(3,5 - 5)(3,5 - 1)"));
    EXPECT_EQ(run.lines.at({4, 4}), QStringLiteral("La surface est de : Non Numérique"));
}

// Unlike three impossible sides, this case is refused before anything is written: the message is
// the only event, without lines and without the call that empties the line beneath.
TEST(GeneralTriangle, ASideOppositeItsAngleMustReachTheOtherSide) {
    // The height is 4 x 0,5 = 2, so a side of 1 drawn from B cannot reach the line of AC.
    const Outcome impossible = solve({{E::AB, "1"}, {E::BC, "4"}, {E::ACB, "30"}});
    EXPECT_EQ(impossible.events, QStringList{QStringLiteral("! ") + kImpossibleTriangle});
    // A hair short of BC x Sin(ACB) = 3,4641 x ... = 2: none.
    EXPECT_EQ(solve({{E::AB, "1,9999999"}, {E::BC, "4"}, {E::ACB, "30"}}).events,
              QStringList{QStringLiteral("! ") + kImpossibleTriangle});
}

// The side facing the angle typed as the other side times the six-decimal sine the lines show:
// it is the height, and the triangle is right-angled where the two sides meet, however the
// product falls in doubles (10 x 0,707107 comes out a hair above 7,07107).
struct Height {
    const char* name;
    Given given;
    const char* side;  // line 1.4
    const char* angle; // line 2.4
    const char* area;  // line 4.4
};

void PrintTo(const Height& c, std::ostream* os) {
    *os << c.name;
}

class SideEqualToTheHeight : public ::testing::TestWithParam<Height> {};

// Covers the border between no triangle and two triangles. A plain comparison of the side with the
// computed height could fall on either side by the last digit of a double and give a refusal, or
// an angle near 90° instead of 90° itself.
TEST_P(SideEqualToTheHeight, IsTheRightTriangle) {
    const Height& c = GetParam();
    const Outcome run = solve(c.given);
    EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(u'|').toStdString();
    // The reads with at() below need the lines, so a refused triangle stops here with a clear
    // failure.
    ASSERT_EQ(run.lines.size(), 16u);
    EXPECT_EQ(run.lines.at({1, 4}), QString::fromUtf8(c.side));
    EXPECT_EQ(run.lines.at({2, 4}), QString::fromUtf8(c.angle));
    EXPECT_EQ(run.lines.at({4, 4}), QString::fromUtf8(c.area));
    // At the height the two possible triangles merge into one, so the line beneath must be emptied
    // and not name a twin.
    EXPECT_EQ(run.secondTriangle, QString());
}

// The third side is D x Cos(X) and the area half of it times the height, with the six-decimal
// sine and cosine: 10 x 0,707107 = 7,07107 and 7,07107 x 7,07107 / 2 = 25,00001547245.
INSTANTIATE_TEST_SUITE_P(
    GeneralTriangle, SideEqualToTheHeight,
    ::testing::Values(Height{"AB_2_BC_4_ACB_30",
                             {{E::AB, "2"}, {E::BC, "4"}, {E::ACB, "30"}},
                             "AC = 3,4641",
                             "BAC = 90°",
                             "La surface est de : 3,4641"},
                      Height{"AB_6v062175_BC_7_ACB_60",
                             {{E::AB, "6,062175"}, {E::BC, "7"}, {E::ACB, "60"}},
                             "AC = 3,5",
                             "BAC = 90°",
                             "La surface est de : 10,60880625"},
                      Height{"AB_7v07107_BC_10_ACB_45",
                             {{E::AB, "7,07107"}, {E::BC, "10"}, {E::ACB, "45"}},
                             "AC = 7,07107",
                             "BAC = 90°",
                             "La surface est de : 25,00001547245"},
                      Height{"AB_3v535535_BC_5_ACB_45",
                             {{E::AB, "3,535535"}, {E::BC, "5"}, {E::ACB, "45"}},
                             "AC = 3,535535",
                             "BAC = 90°",
                             "La surface est de : 6,2500038681125"},
                      Height{"AB_0v623736_BC_3_ACB_12",
                             {{E::AB, "0,623736"}, {E::BC, "3"}, {E::ACB, "12"}},
                             "AC = 2,934444",
                             "BAC = 90°",
                             "La surface est de : 0,915159181392"},
                      // Another case, the roles elsewhere: AC faces ABC, AB is the other side.
                      Height{"AC_3v535535_AB_5_ABC_45",
                             {{E::AC, "3,535535"}, {E::AB, "5"}, {E::ABC, "45"}},
                             "BC = 3,535535",
                             "ACB = 90°",
                             "La surface est de : 6,2500038681125"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every whole side from 1 to 100 and every whole acute angle, the height typed as its decimal.
TEST(GeneralTriangle, EveryHeightTypedExactlyGivesTheRightAngle) {
    int checked = 0;
    // The sine is rounded once to whole millionths and then multiplied as an integer, so the
    // digits are exact. Side 3 and angle 12 give 207912 x 3 = 623736, typed as 0,623736.
    for (int side = 1; side <= 100; ++side)
        for (int angle = 1; angle <= 89; ++angle) {
            // The six-decimal sine in millionths, times the side: the height's digits.
            const long long millionths =
                std::llround(std::sin(angle * 3.141592653589793 / 180) * 1e6) * side;
            // The remainder is padded to six digits, because its leading zeros count: 17452
            // millionths are 0,017452 and not 0,17452.
            QString height = QString::number(millionths / 1000000) + u',' +
                             QString::number(millionths % 1000000).rightJustified(6, u'0');
            // Trailing zeros go, as a pupil would not type them: 2,000000 becomes "2," and the
            // next step drops the comma. The loop stops at the comma, so the zeros of a whole part
            // such as 10 are not touched.
            while (height.endsWith(u'0'))
                height.chop(1);
            if (height.endsWith(u','))
                height.chop(1);
            // The three byte arrays have names so that they outlive the call below, which receives
            // only pointers into them.
            const QByteArray typed = height.toUtf8();
            const QByteArray other = QByteArray::number(side), x = QByteArray::number(angle);
            const Outcome run = solve(
                {{E::AB, typed.constData()}, {E::BC, other.constData()}, {E::ACB, x.constData()}});
            // ASSERT ends the sweep at the first bad pair and prints it, instead of reporting
            // thousands of failures.
            ASSERT_TRUE(run.messages.isEmpty())
                << typed.constData() << " / " << side << " / " << angle;
            ASSERT_EQ(run.lines.at({2, 4}), QStringLiteral("BAC = 90°"))
                << typed.constData() << " / " << side << " / " << angle;
            ++checked;
        }
    // 100 sides times 89 angles; guards against a change to the loops that would quietly test
    // less.
    EXPECT_EQ(checked, 8900);
}

// With an angle of 90 degrees or more, the side opposite it must be the longer one: otherwise
// the triangle would have two such angles. Decided on the typed values, whatever the six-decimal
// sine and cosine make of Sin² + Cos² (below one for 4 / 4 / 120, above for 4 / 4 / 100).
TEST(GeneralTriangle, AnObtuseAngleOppositeASideNoLongerThanTheOtherIsImpossible) {
    // The whole list of events is compared, so a refusal must also come before any line is
    // written.
    const QStringList impossible{QStringLiteral("! ") + kImpossibleTriangle};
    EXPECT_EQ(solve({{E::AB, "3,5"}, {E::BC, "4"}, {E::ACB, "120"}}).events, impossible);
    EXPECT_EQ(solve({{E::AB, "4"}, {E::BC, "4"}, {E::ACB, "120"}}).events, impossible);
    EXPECT_EQ(solve({{E::AB, "5"}, {E::BC, "5"}, {E::ACB, "150"}}).events, impossible);
    EXPECT_EQ(solve({{E::AB, "4"}, {E::BC, "4"}, {E::ACB, "100"}}).events, impossible);
    EXPECT_EQ(solve({{E::AC, "3"}, {E::AB, "3"}, {E::ABC, "90"}}).events, impossible);
    // The facing side is shorter by 0,0000001 only, which still has to count: the comparison has
    // no tolerance that would let it pass.
    EXPECT_EQ(solve({{E::AB, "4"}, {E::BC, "4,0000001"}, {E::ACB, "135"}}).events, impossible);
    // Equal sides are the border of the rule, and the rounded sine and cosine could tip it either
    // way depending on the angle, so every whole angle from 90 to 179 is tried with 50 lengths.
    for (int side = 1; side <= 50; ++side)
        for (int angle = 90; angle <= 179; ++angle) {
            const QByteArray o = QByteArray::number(side), x = QByteArray::number(angle);
            ASSERT_EQ(
                solve({{E::AB, o.constData()}, {E::BC, o.constData()}, {E::ACB, x.constData()}})
                    .events,
                impossible)
                << side << " / " << angle;
        }

    // AC = Sqrt(81 - 16 x 0,75) + 4 x (-0,5) = 8,3066 - 2 = 6,3066. Only the beginning is compared
    // because the six-decimal sine alters the later digits.
    const Outcome obtuse = solve({{E::AB, "9"}, {E::BC, "4"}, {E::ACB, "120"}});
    EXPECT_TRUE(obtuse.messages.isEmpty());
    EXPECT_EQ(obtuse.lines.size(), 16u);
    EXPECT_TRUE(obtuse.lines.at({1, 4}).startsWith(QStringLiteral("AC = 6,3066")))
        << obtuse.lines.at({1, 4}).toStdString();
    EXPECT_EQ(obtuse.secondTriangle, QString());
    // Longer by a hair: a (flat) triangle all the same.
    const Outcome barely = solve({{E::AB, "4,0000001"}, {E::BC, "4"}, {E::ACB, "120"}});
    // The third side is close to 0 here, so only the absence of a message and the number of lines
    // are checked, not the values.
    EXPECT_TRUE(barely.messages.isEmpty());
    EXPECT_EQ(barely.lines.size(), 16u);
}

// The side facing the angle longer than the height but shorter than the other side: it meets
// the third side's line twice. The lines work out the triangle with the longer third side; the
// line beneath names the other one, worked with the same six-decimal sine and cosine:
// AC = 4 x 0,866025 - Sqrt(9 - 16 x 0,25) = 1,22803202250021, BAC = 180 - ArcSin(2 / 3),
// ABC = 180 - 30 - BAC.
TEST(GeneralTriangle, WhenTwoTrianglesFitTheSecondIsNamedBeneathTheResults) {
    const Outcome two = solve({{E::AB, "3"}, {E::BC, "4"}, {E::ACB, "30"}});
    EXPECT_TRUE(two.messages.isEmpty());
    // The lines add the root to BC x Cos(ACB): 3,4641 + Sqrt(5) = 5,70016797749979. The second
    // triangle subtracts it, which gives the 1,228... below.
    EXPECT_EQ(two.lines.at({1, 4}), QStringLiteral("AC = 5,70016797749979"));
    // Sixteen lines and the line beneath. The second triangle is no message, so nothing else may
    // appear in the sequence.
    ASSERT_EQ(two.events.size(), 17);
    EXPECT_EQ(two.events.back(),
              QStringLiteral("+ Un second triangle convient : AC = 1,22803202250021 ; BAC = "
                             "138,189685104221° ; ABC = 11,8103148957786°"));
    // Each case names its own elements.
    EXPECT_EQ(solve({{E::BC, "3"}, {E::AC, "4"}, {E::BAC, "30"}}).secondTriangle,
              QStringLiteral("Un second triangle convient : AB = 1,22803202250021 ; ABC = "
                             "138,189685104221° ; ACB = 11,8103148957786°"));
    EXPECT_EQ(solve({{E::AB, "3"}, {E::AC, "4"}, {E::ACB, "30"}}).secondTriangle,
              QStringLiteral("Un second triangle convient : BC = 1,22803202250021 ; ABC = "
                             "138,189685104221° ; BAC = 11,8103148957786°"));
    // One triangle: the side facing the angle as long as the other or longer, or the angle
    // obtuse, or the side the height.
    EXPECT_EQ(solve({{E::AB, "4"}, {E::BC, "4"}, {E::ACB, "30"}}).secondTriangle, QString());
    EXPECT_EQ(solve({{E::AB, "5"}, {E::BC, "4"}, {E::ACB, "30"}}).secondTriangle, QString());
    EXPECT_EQ(solve({{E::AB, "2"}, {E::BC, "4"}, {E::ACB, "30"}}).secondTriangle, QString());
    // A run stopped by a message leaves the line as it was.
    EXPECT_EQ(solve({{E::AB, "1"}, {E::BC, "4"}, {E::ACB, "30"}}).secondTriangle, std::nullopt);
    EXPECT_EQ(solve({{E::AB, "3"}, {E::AC, "4"}}).secondTriangle, std::nullopt);
}

// "+Infini", "-Infini" and "Non Numérique" read as numbers, but none is a length or an angle.
TEST(GeneralTriangle, AnInfiniteTypedValueIsNoSideOppositeAnAngle) {
    const QStringList impossible{QStringLiteral("! ") + kImpossibleTriangle};
    EXPECT_EQ(solve({{E::AB, "+Infini"}, {E::BC, "4"}, {E::ACB, "30"}}).events, impossible);
    EXPECT_EQ(solve({{E::AB, "5"}, {E::BC, "-Infini"}, {E::ACB, "30"}}).events, impossible);
    EXPECT_EQ(solve({{E::AB, "5"}, {E::BC, "+Infini"}, {E::ACB, "30"}}).events, impossible);
    EXPECT_EQ(solve({{E::AB, "5"}, {E::BC, "4"}, {E::ACB, "-Infini"}}).events, impossible);
    EXPECT_EQ(solve({{E::BC, "Non Numérique"}, {E::AB, "4"}, {E::BAC, "30"}}).events, impossible);
}

// Counts the filled boxes before reading them, so two or four texts bring the same single message
// whether or not they would make a triangle.
TEST(GeneralTriangle, OnlyThreeFilledBoxesAreSolved) {
    const QStringList fillThree{QStringLiteral("! ") + kFillThreeBoxes};
    EXPECT_EQ(solve({{E::AB, "3"}, {E::AC, "4"}}).events, fillThree);
    EXPECT_EQ(solve({{E::AB, "3"}, {E::AC, "4"}, {E::BC, "5"}, {E::BAC, "90"}}).events, fillThree);
    // A blank is filled: the box is not empty.
    EXPECT_EQ(solve({{E::AB, "3"}, {E::AC, "4"}, {E::BAC, " "}, {E::ABC, "1"}}).events, fillThree);
    // Three angles give nothing to work from, and nothing is said.
    const Outcome angles = solve({{E::BAC, "60"}, {E::ABC, "60"}, {E::ACB, "60"}});
    // Three angles pass the count but fix no length. No callback is used at all, so the line
    // beneath is not emptied either.
    EXPECT_TRUE(angles.events.isEmpty());
    EXPECT_FALSE(angles.failure);
}

struct Failing {
    const char* name;
    Given given;
    ErrorKind kind;
    // Shows how far the solver reads before it writes. A change in the order of reading and
    // writing alters this number even if the kind of failure stays the same.
    int linesWritten; // from group 1 line 1, before the failure
};

void PrintTo(const Failing& c, std::ostream* os) {
    *os << c.name;
}

class FailingText : public ::testing::TestWithParam<Failing> {};

TEST_P(FailingText, StopsWithTheLinesBeforeItWritten) {
    const Failing& c = GetParam();
    const Outcome run = solve(c.given);
    EXPECT_EQ(run.failure, c.kind);
    EXPECT_EQ(int(run.events.size()), c.linesWritten) << run.events.join(u'|');
    for (int i = 0; i < int(run.events.size()); ++i)
        EXPECT_TRUE(run.events[i].startsWith(QStringLiteral("1.%1 ").arg(i + 1))) << run.events[i];
}

// Numbers are read with a decimal comma, so 5.0 and 1.5 are no numbers, while 1E400 is one that
// does not fit a double. For BC typed as 1.5, the formula, the line with the typed texts and the
// line with the sines need only the angles, so three lines appear before the side itself has to be
// read.
INSTANTIATE_TEST_SUITE_P(
    GeneralTriangle, FailingText,
    ::testing::Values(
        // The formula with names comes before the first value is read.
        Failing{"AB_3_AC_x_BAC_90",
                {{E::AB, "3"}, {E::AC, "x"}, {E::BAC, "90"}},
                ErrorKind::TypeMismatch,
                1},
        Failing{"AB_1E400_AC_4_BAC_90",
                {{E::AB, "1E400"}, {E::AC, "4"}, {E::BAC, "90"}},
                ErrorKind::Overflow,
                1},
        Failing{"AB_3_AC_4_BC_5_point_0",
                {{E::AB, "3"}, {E::AC, "4"}, {E::BC, "5.0"}},
                ErrorKind::TypeMismatch,
                1},
        // The existence test reads the three values first.
        Failing{"AB_5_BC_4_ACB_trente",
                {{E::AB, "5"}, {E::BC, "4"}, {E::ACB, "trente"}},
                ErrorKind::TypeMismatch,
                0},
        // Both angles are read before anything is written; the side only for its value.
        Failing{"BC_10_ABC_a_ACB_60",
                {{E::BC, "10"}, {E::ABC, "a"}, {E::ACB, "60"}},
                ErrorKind::TypeMismatch,
                0},
        Failing{"BC_1_point_5_ABC_30_ACB_60",
                {{E::BC, "1.5"}, {E::ABC, "30"}, {E::ACB, "60"}},
                ErrorKind::TypeMismatch,
                3},
        Failing{"AC_5_ABC_30_ACB_1E400",
                {{E::AC, "5"}, {E::ABC, "30"}, {E::ACB, "1E400"}},
                ErrorKind::Overflow,
                0}),
    [](const auto& info) { return std::string(info.param.name); });

// Division by zero is not a failure here: it gives an infinity or a value that is not a number,
// each with its own text, and the run carries on to the end.
TEST(GeneralTriangle, DegenerateValuesShowTheirTextsWithoutFailing) {
    // Angles summing to 180: the divisor sine is zero.
    const Outcome flat = solve({{E::BC, "10"}, {E::ABC, "90"}, {E::ACB, "90"}});
    EXPECT_FALSE(flat.failure);
    // In doubles the sine of 180° is a tiny number, not 0; the rounding to six decimals makes it
    // 0, so that 10 x 1 / 0 shows as +Infini instead of a huge number.
    EXPECT_EQ(flat.lines.at({1, 4}), QStringLiteral("AC = +Infini"));
    EXPECT_EQ(flat.lines.at({3, 3}), QStringLiteral("BAC = 180 -180"));
    // A zero side: 0 / 0 for the angles, no message.
    const Outcome zero = solve({{E::AB, "0"}, {E::AC, "0"}, {E::BC, "0"}});
    EXPECT_FALSE(zero.failure);
    // The cosine is 0 / 0 and thus no number at all, which brings no message. The sides 1, 1, 5 do
    // bring one, because there the cosine is a number outside -1 to 1.
    EXPECT_TRUE(zero.messages.isEmpty());
    EXPECT_EQ(zero.lines.at({1, 3}), QStringLiteral("L'angle BAC = cos-1 (Non Numérique)"));
}

} // namespace
