#include "arith/gcdsteps.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

constexpr int remainderOf(int step) {
    return step * GcdSteps::kTextsPerStep + 2;
}

// The result line names the boxes as the window rewrites them, the larger first, and the last
// non-zero remainder, whether it is on screen (highlighted), the eighth remainder of 1, or
// beyond the eighth division.
TEST(GcdSteps, TheResultLineNamesTheRewrittenBoxesAndTheGcd) {
    struct Case {
        const char* first;
        const char* second;
        const char* line;
        int highlighted;
        int visibleSteps;
    };
    const Case cases[] = {
        {"1071", "462", "PGCD (1071;462) = 21", remainderOf(1), 3},
        {"462", "1071", "PGCD (1071;462) = 21", remainderOf(1), 3},
        {"12", "4", "PGCD (12;4) = 4", 1, 1}, // divides at once: the first divisor
        {"12,7", "4", "PGCD (12;4) = 4", 1, 1},
        {"89", "55", "PGCD (89;55) = 1", remainderOf(7), 8},
        {"144", "89", "PGCD (144;89) = 1", -1, 8},
        {"1346269", "832040", "PGCD (1346269;832040) = 1", -1, 8},
    };
    for (const Case& c : cases) {
        const GcdSteps::Working w = GcdSteps::workOut(GcdSteps::normalised(c.first, c.second));
        EXPECT_TRUE(w.laidOut) << c.first;
        EXPECT_EQ(w.resultLine, QString::fromUtf8(c.line)) << c.first << " " << c.second;
        EXPECT_EQ(w.highlighted, c.highlighted) << c.first << " " << c.second;
        EXPECT_EQ(w.visibleSteps, c.visibleSteps) << c.first << " " << c.second;
    }
}

TEST(GcdSteps, AZeroBoxLaysNothingOutAndWritesNoResultLine) {
    for (const auto& [first, second] : {std::pair{"0", "4"}, {"4", "0"}, {"", "4"}}) {
        const GcdSteps::Working w = GcdSteps::workOut(GcdSteps::normalised(first, second));
        EXPECT_FALSE(w.laidOut) << first << " " << second;
        EXPECT_TRUE(w.resultLine.isEmpty()) << first << " " << second;
    }
}

} // namespace
