/*
 * Checks the worked calculations on points A, B, C and D, which arrive as texts with a decimal
 * comma and leave as lines of French text. The first tests call the calculations directly and
 * compare whole lines, so spacing, signs and number format are part of what is pinned. The later
 * ones run workOutPoints, which reads the points, maps them to pixels and reports through three
 * callbacks; recording those calls in one list makes their order checkable. Faulty input is
 * expected as an exception, whose kind tells a text that is no number from a value out of range.
 */
#include "plane/pointcalculations.h"

#include "tests/support/failure.h"
#include "tests/support/printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct CollinearityCase {
    const char* name;
    // Kept as typed text, because converting to double here would already lose the exactness under
    // test.
    PointTexts a, b, c, d;
    bool collinear;
    const char* substituted; // the second line
    const char* conclusion;  // the third line
};

void PrintTo(const CollinearityCase& c, std::ostream* os) {
    *os << c.name;
}

class Collinearity : public ::testing::TestWithParam<CollinearityCase> {};

TEST_P(Collinearity, DecidesOnTheExactDifference) {
    const CollinearityCase& c = GetParam();
    // The flag and the printed conclusion are checked separately, since they come from two calls
    // that must agree.
    EXPECT_EQ(collinearityValues(c.a, c.b, c.c, c.d).collinear, c.collinear);
    const auto lines = collinearityLines(c.a, c.b, c.c, c.d);
    EXPECT_EQ(lines[0], QStringLiteral("Si x(AB) * y(CD) - y(AB) * x(CD) = 0 alors les vecteurs AB "
                                       "et CD sont colinéaires"));
    EXPECT_EQ(lines[1], QString::fromUtf8(c.substituted));
    EXPECT_EQ(lines[2], QString::fromUtf8(c.conclusion));
}

PointTexts pt(const char* x, const char* y) {
    return {QString::fromUtf8(x), QString::fromUtf8(y)};
}

// The substituted numbers are the components of AB and CD, not the coordinates: A(2 ; 2) and B(8 ;
// 8) show as x(6) and y(6). A negative second product keeps its sign after the minus, as in "-36 -
// -36". There is no tolerance: 0,08 - 0,09 = -0,01 already counts as not collinear. Values beyond
// the decimals still give a result, and are written in exponent form, so the typed 1E30 comes back
// as 1E+30.
INSTANTIATE_TEST_SUITE_P(
    PointCalculations, Collinearity,
    ::testing::Values(
        CollinearityCase{"entiers_colineaires", pt("2", "2"), pt("8", "8"), pt("-2", "-2"),
                         pt("-8", "-8"), true,
                         "Si x(6) * y(-6) - y(6) * x(-6) = 0 alors les vecteurs AB et CD sont "
                         "colinéaires",
                         "Comme x(6) * y(-6) - y(6) * x(-6) = -36 - -36 = 0 Alors les vecteurs "
                         "sont colinéaires"},
        CollinearityCase{"entiers_non_colineaires", pt("0", "0"), pt("1", "2"), pt("0", "0"),
                         pt("2", "1"), false,
                         "Si x(1) * y(1) - y(2) * x(2) = 0 alors les vecteurs AB et CD sont "
                         "colinéaires",
                         "Comme x(1) * y(1) - y(2) * x(2) = 1 - 4 = -3 ≠ 0 Alors les vecteurs ne "
                         "sont pas colinéaires"},
        // In doubles 0,1 × 0,9 − 0,3 × 0,3 is 1,38777878078145E-17.
        CollinearityCase{"decimaux_colineaires", pt("0", "0"), pt("0,1", "0,3"), pt("0", "0"),
                         pt("0,3", "0,9"), true,
                         "Si x(0,1) * y(0,9) - y(0,3) * x(0,3) = 0 alors les vecteurs AB et CD "
                         "sont colinéaires",
                         "Comme x(0,1) * y(0,9) - y(0,3) * x(0,3) = 0,09 - 0,09 = 0 Alors les "
                         "vecteurs sont colinéaires"},
        CollinearityCase{"decimaux_presque_colineaires", pt("0", "0"), pt("0,1", "0,3"),
                         pt("0", "0"), pt("0,3", "0,8"), false,
                         "Si x(0,1) * y(0,8) - y(0,3) * x(0,3) = 0 alors les vecteurs AB et CD "
                         "sont colinéaires",
                         "Comme x(0,1) * y(0,8) - y(0,3) * x(0,3) = 0,08 - 0,09 = -0,01 ≠ 0 Alors "
                         "les vecteurs ne sont pas colinéaires"},
        // 9,9 − 9,8 is 0,0999999999999996 in doubles.
        CollinearityCase{"difference_de_decimaux_proches", pt("9,8", "0"), pt("9,9", "0,1"),
                         pt("0", "0"), pt("0,1", "0,1"), true,
                         "Si x(0,1) * y(0,1) - y(0,1) * x(0,1) = 0 alors les vecteurs AB et CD "
                         "sont colinéaires",
                         "Comme x(0,1) * y(0,1) - y(0,1) * x(0,1) = 0,01 - 0,01 = 0 Alors les "
                         "vecteurs sont colinéaires"},
        CollinearityCase{"au_dela_des_decimaux_en_double", pt("0", "0"), pt("1E30", "1E30"),
                         pt("0", "0"), pt("1", "1"), true,
                         "Si x(1E+30) * y(1) - y(1E+30) * x(1) = 0 alors les vecteurs AB et CD "
                         "sont colinéaires",
                         "Comme x(1E+30) * y(1) - y(1E+30) * x(1) = 1E+30 - 1E+30 = 0 Alors les "
                         "vecteurs sont colinéaires"},
        // Both coordinates fit the decimals, their difference does not.
        CollinearityCase{"difference_au_dela_des_decimaux", pt("-5E28", "0"), pt("5E28", "0"),
                         pt("0", "0"), pt("1", "0"), true,
                         "Si x(1E+29) * y(0) - y(0) * x(1) = 0 alors les vecteurs AB et CD sont "
                         "colinéaires",
                         "Comme x(1E+29) * y(0) - y(0) * x(1) = 0 - 0 = 0 Alors les vecteurs sont "
                         "colinéaires"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointCalculations, SegmentLinesQuoteTheTextsAndComputeExactly) {
    // The second point comes first in each difference, so xD - xC is 9,9 - 9,8 = 0,1. Both squares
    // are 0,01 and the length is the root of 0,02. The halves come from the sums, 19,7 / 2 = 9,85
    // and -0,5 / 2 = -0,25.
    const auto lines = segmentLines(kSegmentCD, pt("9,8", "-0,3"), pt("9,9", "-0,2"));
    // Four lines for the length, three for the vector and four for the midpoint. Sizing the array
    // by kSegmentLineCount makes a surplus line a compile error, while a missing one would be
    // compared as an empty string.
    const std::array<QString, kSegmentLineCount> expected = {
        QStringLiteral("CD = Sqrt((xD - xC)² + (yD - yC)²)"),
        QStringLiteral("CD = Sqrt((9,9 - 9,8)² + (-0,2 - -0,3)²)"),
        QStringLiteral("CD = Sqrt(0,01 + 0,01)"),
        QStringLiteral("CD = 0,14142135623731"),
        QStringLiteral("Vecteur CD(xD - xC ; yD - yC)"),
        QStringLiteral("Vecteur CD(9,9 - 9,8 ; -0,2 - -0,3)"),
        QStringLiteral("Vecteur CD(0,1 ; 0,1)"),
        QStringLiteral("Milieu J((xD + xC) / 2 ; (yD + yC) / 2)"),
        QStringLiteral("Milieu J((9,9 + 9,8) / 2 ; (-0,2 + -0,3) / 2)"),
        QStringLiteral("Milieu J(19,7 / 2 ; -0,5 / 2)"),
        QStringLiteral("Milieu J(9,85 ; -0,25)"),
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << i;
}

TEST(PointCalculations, SegmentBeyondTheDecimalsIsComputedInDoubles) {
    // A 3-4-5 triangle scaled by 1E30, so the expected length is known without computing a root:
    // 9E60 + 16E60 = 25E60.
    const SegmentValues v = segmentValues(pt("0", "0"), pt("3E30", "4E30"));
    EXPECT_DOUBLE_EQ(v.length, 5e30);
    EXPECT_DOUBLE_EQ(v.vectorX, 3e30);
    EXPECT_DOUBLE_EQ(v.middleY, 2e30);
}

TEST(PointCalculations, TextThatIsNoNumberIsATypeMismatch) {
    // A letter, a blank and a decimal point are all refused; the point because the decimal
    // separator is the comma.
    for (const PointTexts& bad : {pt("a", "1"), pt("1", " "), pt("1.5", "0")}) {
        try {
            (void)segmentLines(kSegmentAB, bad, pt("1", "1"));
            // Reached only when nothing was thrown. The call is wrapped by hand instead of using
            // EXPECT_THROW so that the kind carried by the exception can be read.
            ADD_FAILURE() << bad.x << ';' << bad.y;
        } catch (const MathError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::TypeMismatch) << bad.x << ';' << bad.y;
        }
        // The bad point is passed last, after three valid ones, to show that the fourth point is
        // checked too.
        EXPECT_THROW((void)collinearityLines(pt("0", "0"), pt("1", "1"), pt("0", "0"), bad),
                     TypeMismatchError);
    }
}

// What the window is handed, in order: each segment with its pixels, the last line of each
// block of worked lines, and the conclusion of the collinearity test.
struct HandedOver {
    QStringList events;
    // Empty when the run reached its end. Events recorded before a failure are kept beside it.
    std::optional<ErrorKind> failure;
};

HandedOver workedOut(const PointBoxes& points) {
    HandedOver handed;
    const auto name = [](Segment s) {
        return s == Segment::AB ? QStringLiteral("AB") : QStringLiteral("CD");
    };
    // The callbacks write to handed by reference from inside the guarded call, so what was
    // reported before an exception is still there afterwards.
    handed.failure = failureOf([&] {
        // One line stands for each block: index 3 of the segment lines is the computed length, and
        // index 2 of the collinearity lines is the conclusion.
        workOutPoints(
            points, {.segment =
                         [&](Segment s, QPoint from, QPoint to) {
                             handed.events << QStringLiteral("%1 (%2 ; %3) (%4 ; %5)")
                                                  .arg(name(s))
                                                  .arg(from.x())
                                                  .arg(from.y())
                                                  .arg(to.x())
                                                  .arg(to.y());
                         },
                     .segmentLines = [&](Segment, const auto& lines) { handed.events << lines[3]; },
                     .collinearityLines = [&](const auto& lines) { handed.events << lines[2]; }});
    });
    return handed;
}

TEST(WorkOutPoints, HandsEachCompleteSegmentOverThenTheCollinearity) {
    // With 16 pixels to the unit, B(1 ; 1) maps to (192 + 16 ; 208 - 16) = (208 ; 192). AB is (1 ;
    // 1) and CD is (-3 ; -3), so both products are -3 and the vectors are collinear. A segment's
    // pixels come before its lines.
    const HandedOver all = workedOut({pt("0", "0"), pt("1", "1"), pt("2", "2"), pt("-1", "-1")});
    EXPECT_EQ(all.events,
              QStringList({"AB (192 ; 208) (208 ; 192)", "AB = 1,4142135623731",
                           "CD (224 ; 176) (176 ; 224)", "CD = 4,24264068711928",
                           "Comme x(1) * y(-3) - y(1) * x(-3) = -3 - -3 = 0 Alors les vecteurs "
                           "sont colinéaires"}));
    EXPECT_EQ(all.failure, std::nullopt);

    // A point with one coordinate empty leaves its segment and the collinearity out.
    EXPECT_EQ(workedOut({pt("0", "0"), pt("1", ""), pt("2", "2"), pt("-1", "-1")}).events,
              QStringList({"CD (224 ; 176) (176 ; 224)", "CD = 4,24264068711928"}));
    EXPECT_EQ(workedOut({pt("0", "0"), pt("1", "1"), pt("", ""), pt("-1", "-1")}).events,
              QStringList({"AB (192 ; 208) (208 ; 192)", "AB = 1,4142135623731"}));
    EXPECT_TRUE(workedOut({}).events.isEmpty());
}

TEST(WorkOutPoints, AFaultyCoordinateStopsBeforeItsSegment) {
    // AB is complete and is handed over before C is read, so its two events survive the failure.
    // Neither CD nor the collinearity follows.
    const HandedOver faultyC =
        workedOut({pt("0", "0"), pt("1", "1"), pt("x", "2"), pt("-1", "-1")});
    EXPECT_EQ(faultyC.events, QStringList({"AB (192 ; 208) (208 ; 192)", "AB = 1,4142135623731"}));
    EXPECT_EQ(faultyC.failure, ErrorKind::TypeMismatch);

    // 9e9 is a number, but its pixel is beyond 32 bits.
    const HandedOver farB = workedOut({pt("0", "0"), pt("9e9", "1"), pt("0", "0"), pt("1", "1")});
    EXPECT_TRUE(farB.events.isEmpty());
    EXPECT_EQ(farB.failure, ErrorKind::Overflow);

    // Every coordinate of the segment is read before any is mapped: the text that is no number
    // is the one reported.
    EXPECT_EQ(workedOut({pt("9e9", "a"), pt("1", "1"), {}, {}}).failure, ErrorKind::TypeMismatch);
}

} // namespace
