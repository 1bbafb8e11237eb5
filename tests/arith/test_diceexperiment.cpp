/*
 * Checks a three-dice experiment along its path: typed texts become a number of throws and a
 * highest face, those and a seed become a Draws, and the Draws becomes mean values written as
 * text. The random tests use fixed seeds, so a pass or a failure repeats exactly. Fairness is
 * judged by collecting one die's faces with facesOf, measuring their distance from uniform with
 * chiSquare and comparing it with the bound from upperPoint. Failures are compared by error kind,
 * through failureOf. Typed numbers use the decimal comma.
 */
#include "arith/diceexperiment.h"

#include "tests/support/failure.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace {

TEST(Plan, ThrowsAWholeNumberOfTimesWithTheBarFromOne) {
    const DiceExperiment::Plan ten = DiceExperiment::plan(QStringLiteral("10"));
    EXPECT_EQ(ten.throws, 10);
    EXPECT_EQ(ten.progress.minimum, 1);
    EXPECT_EQ(ten.progress.maximum, 10);
    EXPECT_EQ(ten.progress.value, 1);
    EXPECT_EQ(ten.progress.afterSteps(1), 2);
    // Ten steps from 1 would reach 11; the value stops at the maximum.
    EXPECT_EQ(ten.progress.afterSteps(10), 10);
    // A count with decimals is rounded, halves to even.
    EXPECT_EQ(DiceExperiment::plan(QStringLiteral("2,5")).throws, 2);
    EXPECT_EQ(DiceExperiment::plan(QStringLiteral("3,5")).throws, 4);
    EXPECT_EQ(DiceExperiment::plan(QStringLiteral("999999")).throws, 999999);
}

// Text that is no number is a type mismatch, a number below one throw fails as Other, and one too
// large for the count's type overflows.
TEST(Plan, FailsOnCountsItCannotThrow) {
    EXPECT_EQ(failureOf([] { DiceExperiment::plan(QString()); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { DiceExperiment::plan(QStringLiteral("dix")); }),
              ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { DiceExperiment::plan(QStringLiteral("0")); }), ErrorKind::Other);
    EXPECT_EQ(failureOf([] { DiceExperiment::plan(QStringLiteral("-3")); }), ErrorKind::Other);
    EXPECT_EQ(failureOf([] { DiceExperiment::plan(QStringLiteral("1E+20")); }),
              ErrorKind::Overflow);
}

TEST(HighestFace, IsTheRangeRoundedAndOneAtLeast) {
    // The results fit rounding halves away from zero, unlike the throw count: "2,5" gives 3 here
    // but 2 throws in a plan. "-0,4" rounds to 0 and is raised to 1, while "-0,5" rounds to -1 and
    // fails below.
    const std::pair<const char*, int> cases[] = {{"6", 6},   {"1", 1},    {"0", 1},
                                                 {"2,5", 3}, {"-0,4", 1}, {"999999", 999999}};
    for (const auto& [range, face] : cases)
        EXPECT_EQ(DiceExperiment::highestFace(QString::fromUtf8(range)), face) << range;
    EXPECT_EQ(failureOf([] { DiceExperiment::highestFace(QString()); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { DiceExperiment::highestFace(QStringLiteral("-0,5")); }),
              ErrorKind::Other);
    EXPECT_EQ(failureOf([] { DiceExperiment::highestFace(QStringLiteral("-7")); }),
              ErrorKind::Other);
    EXPECT_EQ(failureOf([] { DiceExperiment::highestFace(QStringLiteral("9E+9")); }),
              ErrorKind::Overflow);
}

// The faces of the three dice of every throw.
std::vector<uint32_t> facesOf(const DiceExperiment::Draws& d, int die) {
    // The die is numbered from 0 to 2, and entry i of the result belongs to throw i, so the lists
    // of two dice line up.
    std::vector<uint32_t> faces(d.throws());
    for (size_t i = 0; i < faces.size(); ++i)
        faces[i] = d.face(die, i);
    return faces;
}

TEST(ThrowDice, EveryFaceEquallyLikelyAndEverySumTheSumOfItsThrow) {
    const int throws = 60000;
    const DiceExperiment::Draws d = DiceExperiment::throwDice(throws, 6, 20261220);
    ASSERT_EQ(d.throws(), size_t(throws));
    for (int die = 0; die < 3; ++die) {
        std::map<uint32_t, int> counts;
        for (uint32_t face : facesOf(d, die))
            ++counts[face];
        // Six distinct faces, the lowest 1 and the highest 6, can only be 1 to 6. A face never
        // thrown would leave the map shorter.
        ASSERT_EQ(counts.size(), 6u);
        EXPECT_EQ(counts.begin()->first, 1);
        EXPECT_EQ(counts.rbegin()->first, 6);
        // 10000 expected for each face; the spread of a fair die is about 91.
        for (const auto& [face, count] : counts)
            EXPECT_NEAR(count, 10000, 400) << face;
    }
    // The sum is taken in 64 bits so that it cannot wrap. ASSERT stops at the first bad throw
    // instead of reporting thousands.
    for (int i = 0; i < throws; ++i)
        ASSERT_EQ(d.sum(size_t(i)), uint64_t(d.first(size_t(i))) + d.second(size_t(i)) +
                                        d.third(size_t(i)));
}

// Fairness at a fixed seed, over 999,999 throws: each die's faces (in ten classes of equal
// faces past ten faces) and, for the dice thrown by one draw, the triples of faces, against
// uniform by chi-square. Both sides of the largest number of faces one draw throws at once.
struct FairnessCase {
    int faces;
    uint64_t seed;
};

// Adds (observed - expected)² / expected over the classes. Counts of 60 and 40 where 50 and 50 are
// expected give 2 + 2 = 4. Both vectors need the same length, and no expected count may be zero.
double chiSquare(const std::vector<double>& observed, const std::vector<double>& expected) {
    double sum = 0;
    for (size_t k = 0; k < observed.size(); ++k)
        sum += (observed[k] - expected[k]) * (observed[k] - expected[k]) / expected[k];
    return sum;
}

// The 0.1 % point of chi-square with `freedom` degrees (Wilson and Hilferty).
double upperPoint(int freedom) {
    // z is the point a normal variable exceeds with probability 0.1 %. For 5 degrees c is about
    // 1.607, and 5 × c³ gives about 20.75. The number of degrees must be above zero, as it
    // divides.
    const double k = freedom, z = 3.0902;
    const double c = 1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k));
    return k * c * c * c;
}

TEST(ThrowDice, TheFacesCountsOverAMillionThrowsAreUniform) {
    // The cube of 2642245 still fits in 64 bits and that of 2642246 does not, so these two
    // neighbours exercise both ways of drawing. Fair dice still exceed the bound about once in a
    // thousand checks, so a changed seed can fail by chance.
    const FairnessCase cases[] = {{2, 1},       {6, 20261220}, {7, 5},
                                  {100, 77},    {2642245, 3},  {2642246, 4},
                                  {DiceExperiment::kHighestRange, 99}};
    constexpr int kThrows = 999999;
    for (const auto& [faces, seed] : cases) {
        const DiceExperiment::Draws d = DiceExperiment::throwDice(kThrows, faces, seed);
        ASSERT_EQ(d.throws(), size_t(kThrows));
        const int classes = std::min(faces, 10);
        // Class k holds the faces f with ⌊(f - 1) × classes / faces⌋ = k.
        const auto classOf = [&](uint32_t face) {
            // Computed in 64 bits, since a large face times ten overflows 32. With 100 faces, face
            // 10 gives 9 × 10 / 100 = 0 and face 11 gives 1.
            return size_t(uint64_t(face - 1) * uint64_t(classes) / uint64_t(faces));
        };
        std::vector<double> expected(size_t(classes), 0);
        for (int k = 0; k < classes; ++k) {
            // Counts the faces in the classes before k, as k × faces / classes rounded up; next
            // does the same for k + 1. With 2642245 faces, class 0 holds 264225 faces and class 1
            // holds 264224, so classes may differ by one face and each needs its own expected
            // count.
            const uint64_t below = (uint64_t(k) * uint64_t(faces) + uint64_t(classes) - 1) /
                                   uint64_t(classes);
            const uint64_t next = (uint64_t(k + 1) * uint64_t(faces) + uint64_t(classes) - 1) /
                                  uint64_t(classes);
            expected[size_t(k)] = double(kThrows) * double(next - below) / double(faces);
        }
        for (int die = 0; die < 3; ++die) {
            std::vector<double> observed(size_t(classes), 0);
            for (uint32_t face : facesOf(d, die)) {
                // These bounds protect the index below: a face of 0 would wrap around in the
                // subtraction, and one above the range could give a class past the end of the
                // vector.
                ASSERT_GE(face, 1u);
                ASSERT_LE(face, uint32_t(faces));
                ++observed[classOf(face)];
            }
            // The class counts must add up to the number of throws, which leaves one degree of
            // freedom fewer than there are classes.
            EXPECT_LT(chiSquare(observed, expected), upperPoint(classes - 1))
                << faces << " faces, die " << die;
        }
        // Larger ranges have too many triples for the test to mean anything: 100 faces give
        // 1,000,000 triples for 999,999 throws. The cube below is also computed in int, which the
        // largest ranges would overflow.
        if (faces > 10)
            continue;
        // The three faces of a throw are independent: their triples are uniform too.
        const size_t triples = size_t(faces * faces * faces);
        // A triple is numbered like three digits in base faces, counted from zero. With six faces,
        // the throw 2, 3, 4 has index (1 × 6 + 2) × 6 + 3 = 51 of 216.
        std::vector<double> observed(triples, 0);
        for (size_t i = 0; i < d.throws(); ++i)
            ++observed[(size_t(d.first(i) - 1) * size_t(faces) + d.second(i) - 1) *
                           size_t(faces) +
                       d.third(i) - 1];
        EXPECT_LT(chiSquare(observed, std::vector<double>(triples, double(kThrows) / triples)),
                  upperPoint(int(triples) - 1))
            << faces << " faces, triples";
    }
}

TEST(ThrowDice, TheLargestRangeDrawsOverItsWholeSpan) {
    const DiceExperiment::Draws d =
        DiceExperiment::throwDice(3000, DiceExperiment::kHighestRange, 99);
    // The starting values are reversed, so the first face read replaces both.
    uint32_t low = UINT32_MAX, high = 0;
    for (int die = 0; die < 3; ++die)
        for (uint32_t face : facesOf(d, die)) {
            low = std::min(low, face);
            high = std::max(high, face);
        }
    EXPECT_GE(low, 1u);
    EXPECT_LE(high, uint32_t(DiceExperiment::kHighestRange));
    // 9000 even draws: the extremes lie within a thousandth of the span's ends.
    EXPECT_LT(low, uint32_t(DiceExperiment::kHighestRange / 1000));
    // Dividing before multiplying keeps the product within the range itself. Fair draws would miss
    // either end's thousandth with a chance of about e⁻⁹, near one in 8000.
    EXPECT_GT(high, uint32_t(DiceExperiment::kHighestRange / 1000 * 999));
    EXPECT_EQ(d.sum(0), uint64_t(d.first(0)) + d.second(0) + d.third(0));
}

// The same seed throws the same dice on every computer (eight lanes of the generator, one draw
// a throw up to 2642245 faces, one a face beyond).
TEST(ThrowDice, ASeedThrowsTheSameDiceEverywhere) {
    // Each list follows one die, so the first throw reads 2, 2, 2 and the second 4, 3, 5. Any
    // change to the generator or to how a draw is split into faces alters these values, and with
    // them what a known seed gives.
    const DiceExperiment::Draws six = DiceExperiment::throwDice(4, 6, 20261220);
    EXPECT_EQ(facesOf(six, 0), (std::vector<uint32_t>{2, 4, 6, 5}));
    EXPECT_EQ(facesOf(six, 1), (std::vector<uint32_t>{2, 3, 6, 4}));
    EXPECT_EQ(facesOf(six, 2), (std::vector<uint32_t>{2, 5, 2, 4}));
    const DiceExperiment::Draws widest =
        DiceExperiment::throwDice(2, DiceExperiment::kHighestRange, 99);
    // The widest range covers the other way of drawing, one draw for each face, which the
    // six-faced dice do not reach.
    EXPECT_EQ(facesOf(widest, 0), (std::vector<uint32_t>{748835829, 1291145191}));
    EXPECT_EQ(facesOf(widest, 1), (std::vector<uint32_t>{1434928878, 259025100}));
    EXPECT_EQ(facesOf(widest, 2), (std::vector<uint32_t>{1252676649, 750423783}));
}

TEST(ThrowDice, OneFaceThrowsOnlyOnes) {
    // One face is the least highestFace returns, so the generator has to handle it. Whole means
    // are written without decimals: "1" and "3".
    const DiceExperiment::Draws d = DiceExperiment::throwDice(50, 1, 7);
    for (int die = 0; die < 3; ++die) {
        const std::vector<uint32_t> faces = facesOf(d, die);
        EXPECT_TRUE(std::all_of(faces.begin(), faces.end(), [](uint32_t f) { return f == 1; }));
    }
    const DiceExperiment::Means m = DiceExperiment::means(d);
    EXPECT_EQ(m.first, QStringLiteral("1"));
    EXPECT_EQ(m.second, QStringLiteral("1"));
    EXPECT_EQ(m.third, QStringLiteral("1"));
    EXPECT_EQ(m.sums, QStringLiteral("3"));
}

// A face takes one byte up to 255 faces, two up to 65535, four beyond; at each width the
// highest face and the totals read back whole.
TEST(Draws, EachFaceReadsBackAtTheWidthOfItsHighestFace) {
    // The pairs sit on both sides of each change of width, where a limit off by one would show.
    const std::pair<uint32_t, int> cases[] = {{1, 1},         {255, 1},  {256, 2},
                                              {65535, 2},     {65536, 4}, {2147483646, 4}};
    for (const auto& [highest, bytes] : cases) {
        // Room is made for two throws only, so that the third add has to grow the storage and keep
        // the first two intact.
        DiceExperiment::Draws d(highest, 2);
        EXPECT_EQ(d.bytesPerFace(), bytes) << highest;
        d.add(highest, 1, highest);
        // The third die gets the face just below the highest, except when the highest is 1, where
        // a face of 0 would not exist. For 255 it is 254.
        d.add(1, highest, highest - (highest > 1));
        d.add(highest, highest, 1); // past the room made: the draws grow
        ASSERT_EQ(d.throws(), 3u);
        EXPECT_EQ(facesOf(d, 0), (std::vector<uint32_t>{highest, 1, highest})) << highest;
        EXPECT_EQ(facesOf(d, 1), (std::vector<uint32_t>{1, highest, highest})) << highest;
        EXPECT_EQ(facesOf(d, 2), (std::vector<uint32_t>{highest, highest - (highest > 1), 1}))
            << highest;
        EXPECT_EQ(d.sum(1), 1 + 2 * uint64_t(highest) - (highest > 1)) << highest;
        // For 255 the first die totals 255 + 1 + 255 = 511, more than one byte holds, so totals
        // need a wider type than the faces.
        EXPECT_EQ(d.total(0), 2 * uint64_t(highest) + 1) << highest;
    }
}

TEST(Means, ToSixDecimalsWithTheDecimalComma) {
    // Built without a highest face or a size. The first die gives 5 / 3, the second 4 / 3 and the
    // third 18 / 3; the sums 8, 9 and 10 average 9.
    DiceExperiment::Draws d;
    d.add(1, 1, 6);
    d.add(2, 1, 6);
    d.add(2, 2, 6);
    const DiceExperiment::Means m = DiceExperiment::means(d);
    EXPECT_EQ(m.first, QStringLiteral("1,666667"));
    EXPECT_EQ(m.second, QStringLiteral("1,333333"));
    EXPECT_EQ(m.third, QStringLiteral("6"));
    EXPECT_EQ(m.sums, QStringLiteral("9"));
}

TEST(LimitMessage, RefusesCountsPastSixDigitsAndRangesPastThirtyTwoBitsHoweverWritten) {
    const QString count = QStringLiteral("Le nombre de lancers est limité à 999999.");
    const QString range =
        QStringLiteral("Le hasard ne peut pas prendre un nombre plus grand que 2147483646.");
    // Limits apply to the rounded number: "999999,4" passes while "999999,5" becomes 1000000 and
    // is refused. Each field is judged alone, so an empty one does not hide the other's excess.
    // Texts that are no numbers and negative numbers get no message here; plan and highestFace
    // fail on those.
    const std::tuple<const char*, const char*, QString> cases[] = {
        {"1E7", "6", count},          {"1E9", "6", count},
        {"1000000", "6", count},      {"999999,5", "6", count},
        {"1E+400", "6", count},       {"999999", "6", QString()},
        {"999999,4", "6", QString()}, {"10", "2147483646", QString()},
        {"10", "2E9", QString()},     {"10", "2147483647", range},
        {"10", "1E10", range},        {"10", "2147483646,6", range},
        {"", "1E10", range},          {"1E7", "", count},
        {"dix", "six", QString()},    {"-1E7", "-5", QString()}};
    for (const auto& [throws, highest, message] : cases)
        EXPECT_EQ(
            DiceExperiment::limitMessage(QString::fromUtf8(throws), QString::fromUtf8(highest)),
            message)
            << throws << " " << highest;
    // The largest range accepted draws up to itself.
    EXPECT_EQ(DiceExperiment::highestFace(QStringLiteral("2147483646")), 2147483646);
}

} // namespace
