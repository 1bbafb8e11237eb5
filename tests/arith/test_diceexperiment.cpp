#include "arith/diceexperiment.h"

#include "tests/support/failure.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

TEST(Plan, ThrowsAWholeNumberOfTimesWithTheBarFromOne) {
    const DiceExperiment::Plan ten = DiceExperiment::plan(QStringLiteral("10"));
    EXPECT_EQ(ten.throws, 10);
    EXPECT_EQ(ten.progress.minimum, 1);
    EXPECT_EQ(ten.progress.maximum, 10);
    EXPECT_EQ(ten.progress.value, 1);
    EXPECT_EQ(ten.progress.afterSteps(1), 2);
    EXPECT_EQ(ten.progress.afterSteps(10), 10);
    // A count with decimals is rounded, halves to even.
    EXPECT_EQ(DiceExperiment::plan(QStringLiteral("2,5")).throws, 2);
    EXPECT_EQ(DiceExperiment::plan(QStringLiteral("3,5")).throws, 4);
    EXPECT_EQ(DiceExperiment::plan(QStringLiteral("999999")).throws, 999999);
}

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

TEST(ThrowDice, EveryFaceEquallyLikelyAndEverySumTheSumOfItsThrow) {
    const int throws = 60000;
    const DiceExperiment::Draws d = DiceExperiment::throwDice(throws, 6, 20261220);
    ASSERT_EQ(d.first.size(), size_t(throws));
    ASSERT_EQ(d.sums.size(), size_t(throws));
    for (const auto* list : {&d.first, &d.second, &d.third}) {
        std::map<int64_t, int> counts;
        for (int64_t face : *list)
            ++counts[face];
        ASSERT_EQ(counts.size(), 6u);
        EXPECT_EQ(counts.begin()->first, 1);
        EXPECT_EQ(counts.rbegin()->first, 6);
        // 10000 expected for each face; the spread of a fair die is about 91.
        for (const auto& [face, count] : counts)
            EXPECT_NEAR(count, 10000, 400) << face;
    }
    for (int i = 0; i < throws; ++i)
        ASSERT_EQ(d.sums[size_t(i)], d.first[size_t(i)] + d.second[size_t(i)] + d.third[size_t(i)]);
}

TEST(ThrowDice, OneFaceThrowsOnlyOnes) {
    const DiceExperiment::Draws d = DiceExperiment::throwDice(50, 1, 7);
    for (const auto* list : {&d.first, &d.second, &d.third})
        EXPECT_TRUE(std::all_of(list->begin(), list->end(), [](int64_t f) { return f == 1; }));
    const DiceExperiment::Means m = DiceExperiment::means(d);
    EXPECT_EQ(m.first, QStringLiteral("1"));
    EXPECT_EQ(m.second, QStringLiteral("1"));
    EXPECT_EQ(m.third, QStringLiteral("1"));
    EXPECT_EQ(m.sums, QStringLiteral("3"));
}

TEST(Means, ToSixDecimalsWithTheDecimalComma) {
    DiceExperiment::Draws d;
    d.first = {1, 2, 2};
    d.second = {1, 1, 2};
    d.third = {6, 6, 6};
    d.sums = {8, 9, 10};
    const DiceExperiment::Means m = DiceExperiment::means(d);
    EXPECT_EQ(m.first, QStringLiteral("1,666667"));
    EXPECT_EQ(m.second, QStringLiteral("1,333333"));
    EXPECT_EQ(m.third, QStringLiteral("6"));
    EXPECT_EQ(m.sums, QStringLiteral("9"));
}

} // namespace
