#include "arith/diceexperiment.h"

#include "tests/support/failure.h"

#include <algorithm>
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
    for (const auto* list : {&d.first, &d.second, &d.third}) {
        std::map<uint32_t, int> counts;
        for (uint32_t face : *list)
            ++counts[face];
        ASSERT_EQ(counts.size(), 6u);
        EXPECT_EQ(counts.begin()->first, 1);
        EXPECT_EQ(counts.rbegin()->first, 6);
        // 10000 expected for each face; the spread of a fair die is about 91.
        for (const auto& [face, count] : counts)
            EXPECT_NEAR(count, 10000, 400) << face;
    }
    for (int i = 0; i < throws; ++i)
        ASSERT_EQ(d.sum(size_t(i)),
                  uint64_t(d.first[size_t(i)]) + d.second[size_t(i)] + d.third[size_t(i)]);
}

TEST(ThrowDice, TheLargestRangeDrawsOverItsWholeSpan) {
    const DiceExperiment::Draws d =
        DiceExperiment::throwDice(3000, DiceExperiment::kHighestRange, 99);
    uint32_t low = UINT32_MAX, high = 0;
    for (const auto* list : {&d.first, &d.second, &d.third})
        for (uint32_t face : *list) {
            low = std::min(low, face);
            high = std::max(high, face);
        }
    EXPECT_GE(low, 1u);
    EXPECT_LE(high, uint32_t(DiceExperiment::kHighestRange));
    // 9000 even draws: the extremes lie within a thousandth of the span's ends.
    EXPECT_LT(low, uint32_t(DiceExperiment::kHighestRange / 1000));
    EXPECT_GT(high, uint32_t(DiceExperiment::kHighestRange / 1000 * 999));
    EXPECT_EQ(d.sum(0), uint64_t(d.first[0]) + d.second[0] + d.third[0]);
}

// The same seed throws the same dice in every version: these are the throws of the first
// generator the experiment had.
TEST(ThrowDice, ASeedThrowsTheSameDiceAsEver) {
    const DiceExperiment::Draws six = DiceExperiment::throwDice(4, 6, 20261220);
    EXPECT_EQ(six.first, (std::vector<uint32_t>{2, 4, 2, 5}));
    EXPECT_EQ(six.second, (std::vector<uint32_t>{1, 6, 5, 2}));
    EXPECT_EQ(six.third, (std::vector<uint32_t>{3, 2, 3, 4}));
    const DiceExperiment::Draws widest =
        DiceExperiment::throwDice(2, DiceExperiment::kHighestRange, 99);
    EXPECT_EQ(widest.first, (std::vector<uint32_t>{748835829, 1837447186}));
    EXPECT_EQ(widest.second, (std::vector<uint32_t>{1211180830, 1687818951}));
    EXPECT_EQ(widest.third, (std::vector<uint32_t>{812209584, 441947130}));
}

TEST(ThrowDice, OneFaceThrowsOnlyOnes) {
    const DiceExperiment::Draws d = DiceExperiment::throwDice(50, 1, 7);
    for (const auto* list : {&d.first, &d.second, &d.third})
        EXPECT_TRUE(std::all_of(list->begin(), list->end(), [](uint32_t f) { return f == 1; }));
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
