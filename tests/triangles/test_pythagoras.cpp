/*
 * Runs the triangle calculations as the window would, without a window, and compares what they
 * hand over with tables of expected texts. Callbacks passed to workOutTheorem and workOutConverse
 * store or count each piece of output, while failureOf turns an error raised on the way into a
 * value that can be compared. Output delivered before a failure is therefore still there to check.
 * The yes-or-no decision of the converse is also tested directly, on typed text including extreme
 * magnitudes.
 */
#include "triangles/pythagoras.h"
#include "triangles/pythagorasconverse.h"

#include "tests/support/failure.h"
#include "tests/triangles/pythagorascases.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// --- The theorem: what the window is handed, case by case.

// The boxes after the run, the box of the side found, the four lines, the result and the
// message, as the window would show them.
struct Shown {
    // Starts as the typed texts, so a box no callback writes to keeps what was typed.
    std::array<QString, kSideCount> boxes;
    // Counted from 1; 0 means no side was found.
    int foundBox = 0;
    // A line never handed over stays a null QString, which compares equal to an expected empty
    // text.
    std::array<QString, kWorkingLineCount> lines;
    QString result;
    QStringList messages;
    std::optional<ErrorKind> failure;
};

Shown workOutFor(const PythagorasCase& c) {
    Shown shown;
    for (size_t i = 0; i < shown.boxes.size(); ++i)
        shown.boxes[i] = QString::fromUtf8(c.typed[i]);
    // The input gets its own object because the callbacks below write into shown.boxes while the
    // calculation runs.
    const SideTexts typed = shown.boxes;
    // The callbacks capture shown by reference, so whatever arrived before a failure is kept. Line
    // numbers arrive counted from 1, hence line - 1.
    shown.failure = failureOf([&] {
        workOutTheorem(
            typed,
            {.zero = [&](Side side, const QString& zero) { shown.boxes[size_t(side)] = zero; },
             .line = [&](int line, const QString& text) { shown.lines[size_t(line - 1)] = text; },
             .found =
                 [&](Side side, const QString& value) {
                     // Side values index from 0: a side of value 2 fills boxes[2] and gives
                     // foundBox 3.
                     shown.boxes[size_t(side)] = value;
                     shown.foundBox = int(side) + 1;
                 },
             .result = [&](const QString& text) { shown.result = text; },
             .message = [&](const QString& text) { shown.messages << text; }});
    });
    return shown;
}

class Theorem : public ::testing::TestWithParam<PythagorasCase> {};

TEST_P(Theorem, HandsOverTheThirdSideAndItsWorking) {
    const PythagorasCase& c = GetParam();
    const Shown shown = workOutFor(c);
    // Joined with bars, as in "3|4|5", the boxes are compared at once and a mismatch prints them
    // all.
    EXPECT_EQ(QStringList(shown.boxes.begin(), shown.boxes.end()).join(u'|'),
              QString::fromUtf8(c.boxesAfter));
    EXPECT_EQ(shown.foundBox, c.foundBox);
    for (size_t i = 0; i < shown.lines.size(); ++i)
        EXPECT_EQ(shown.lines[i], QString::fromUtf8(c.lines[i])) << "line " << i + 1;
    // Index 3 of the expected lines must hold the exact result text.
    EXPECT_EQ(shown.result, QString::fromUtf8(c.lines[3]));
    // An empty expected message means none may arrive; the pointer is dereferenced, so it must not
    // be null.
    EXPECT_EQ(shown.messages,
              *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    EXPECT_EQ(shown.failure, c.failure);
}

INSTANTIATE_TEST_SUITE_P(Pythagoras, Theorem, ::testing::ValuesIn(kPythagorasCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The converse: BC² = AB² + AC² on the decimals typed.

struct ConverseCase {
    // Becomes part of the test name, so it must be unique and use letters, digits and underscores:
    // "v" stands for the decimal comma, "m" for a minus.
    const char* name;
    const char* ab;
    const char* ac;
    // The side facing A, so order matters: 5, 3, 4 is false because 16 is not 25 + 9.
    const char* bc;
    bool rightAngled;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConverseCase; otherwise failures print the struct's raw bytes.
void PrintTo(const ConverseCase& c, std::ostream* os) {
    *os << c.name;
}

// Instantiated as Pythagoras/Converse, which keeps it apart from the plain Converse tests below.
class Converse : public ::testing::TestWithParam<ConverseCase> {};

TEST_P(Converse, DecidesTheRightAngleAtA) {
    const ConverseCase& c = GetParam();
    // The comparison allows no tolerance: 2,236 squared is 4,999696, not 5, so 1, 2, 2,236 is
    // refused.
    EXPECT_EQ(
        rightAngledAtA(QString::fromUtf8(c.ab), QString::fromUtf8(c.ac), QString::fromUtf8(c.bc)),
        c.rightAngled);
}

INSTANTIATE_TEST_SUITE_P(
    Pythagoras, Converse,
    ::testing::Values(ConverseCase{"3_4_5", "3", "4", "5", true},
                      ConverseCase{"6_8_10", "6", "8", "10", true},
                      ConverseCase{"5_3_4_angle_droit_en_C", "5", "3", "4", false},
                      ConverseCase{"1_2_2v236", "1", "2", "2,236", false},
                      ConverseCase{"m3_4_5", "-3", "4", "5", true},
                      ConverseCase{"0v3_0v4_0v5", "0,3", "0,4", "0,5", true},
                      ConverseCase{"1v5_2_2v5", "1,5", "2", "2,5", true},
                      // Doubles get these wrong: 0,5² + 1,2² and 1,3² differ there.
                      ConverseCase{"0v5_1v2_1v3", "0,5", "1,2", "1,3", true},
                      ConverseCase{"0v8_1v5_1v7", "0,8", "1,5", "1,7", true},
                      ConverseCase{"0v03_0v04_0v05", "0,03", "0,04", "0,05", true},
                      // Doubles lose 1E-18 beside 1.
                      ConverseCase{"milliardieme_1_1", "0,000000001", "1", "1", false},
                      ConverseCase{"zeros_decimaux", "0,30", "0,4", "0,500", true},
                      ConverseCase{"exposants", "3E2", "0,4E3", "5E2", true},
                      ConverseCase{"hexadecimal", "&H3", "&H4", "&H5", true},
                      // Beyond 28 digits and beyond the double range, still exact.
                      ConverseCase{"carre_trop_grand", "1E20", "0", "1E20", true},
                      ConverseCase{"carres_trop_grands_differents", "3E20", "4E20", "6E20", false},
                      ConverseCase{"carres_trop_petits", "1E-20", "1E-20", "1E-20", false},
                      ConverseCase{"cotes_trop_petits", "1,5E-29", "1E-29", "1E-29", false},
                      // Both squares +Infini in doubles, and equal there.
                      ConverseCase{"1E200_5_1E200", "1E200", "5", "1E200", false},
                      ConverseCase{"3E200_4E200_5E200", "3E200", "4E200", "5E200", true},
                      ConverseCase{"1E300_1Em300_1E300", "1E300", "1E-300", "1E300", false},
                      ConverseCase{"0_1Em300_m1Em300", "0", "1E-300", "-1E-300", true},
                      ConverseCase{"0_3_3", "0", "3", "3", true},
                      ConverseCase{"ecart_immense", "1E-9999999", "1", "1", false},
                      ConverseCase{"infini", "+Infini", "1", "+Infini", false},
                      ConverseCase{"non_numerique", "Non Numérique", "0", "Non Numérique", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Converse, ReadsTheSidesStrictly) {
    // Called directly, an empty side is a type mismatch, as is a point used for the decimal comma;
    // 1E400 overflows because a side itself must fit a double, although its square need not.
    EXPECT_EQ(failureOf([] { rightAngledAtA("", "4", "5"); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { rightAngledAtA("3", "4.5", "5"); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { rightAngledAtA("3", "4", "1E400"); }), ErrorKind::Overflow);
}

// Every side must hold a text: an empty one is refused before any line, and a blank is a text
// (read as a number, it fails there, after the squares before it).
TEST(Converse, ASideLeftEmptyIsRefusedBeforeAnyLine) {
    struct Case {
        const char* ab;
        const char* ac;
        const char* bc;
        bool refused;
        // Lines expected before the run ends: 6 for a complete one, 1 when the blank AC stops it.
        int lines;
    };
    const Case cases[] = {
        {"", "4", "5", true, 0}, {"3", "", "5", true, 0},   {"3", "4", "", true, 0},
        {"", "", "", true, 0},   {"3", " ", "5", false, 1}, {"3", "4", "5", false, 6},
    };
    for (const Case& c : cases) {
        // Declared outside the lambda and fresh for each case, so the counts survive a failure
        // without leaking into the next case. The failure kind is discarded.
        QStringList messages;
        int lines = 0;
        (void)failureOf([&] {
            workOutConverse(c.ab, c.ac, c.bc,
                            {.line = [&](ConverseLine, const QString&) { ++lines; },
                             .message = [&](const QString& text) { messages << text; }});
        });
        // A refusal gives exactly one message; the blank side fails without one.
        EXPECT_EQ(messages, c.refused ? QStringList{kFillAllBoxes} : QStringList{})
            << c.ab << "|" << c.ac << "|" << c.bc;
        EXPECT_EQ(lines, c.lines) << c.ab << "|" << c.ac << "|" << c.bc;
    }
}

} // namespace
