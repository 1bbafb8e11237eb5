/*
 * Checks the two steps between a point of the plane and a line on the drawing: the mapping of
 * coordinates to a pixel, and the cutting of a segment to a rectangle. Both are driven by tables
 * whose case names serve as test names and, through PrintTo, as the text printed for a failing
 * parameter. Names must therefore be unique within a table and use letters, digits and
 * underscores.
 */
#include "plane/plotgeometry.h"

#include "common/errors.h"
#include "tests/support/printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct PixelCase {
    const char* name;
    double x, y;
    int column, row;
};

void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.name;
}

class PixelOf : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelOf, MapsSixteenPixelsToTheUnit) {
    const PixelCase& c = GetParam();
    EXPECT_EQ(plot::pixelOf(c.x, c.y), QPoint(c.column, c.row));
}

INSTANTIATE_TEST_SUITE_P(
    Plot, PixelOf,
    ::testing::Values(PixelCase{"origine", 0, 0, 192, 208},
                      PixelCase{"coin_haut_gauche", -12, 13, 0, 0},
                      PixelCase{"coin_bas_droit_juste_dehors", 13, -12, 400, 400},
                      PixelCase{"point_2_2", 2, 2, 224, 176},
                      PixelCase{"x_0_1_colonne_194", 0.1, 0, 194, 208},
                      PixelCase{"demi_vers_le_pair_en_bas", 0.03125, 0.03125, 192, 208},
                      PixelCase{"demi_vers_le_pair_en_haut", 0.09375, 0.09375, 194, 206},
                      PixelCase{"plus_grande_colonne", 134217715.9375, 0, 2147483647, 208},
                      PixelCase{"plus_petite_colonne", -134217740, 0, -2147483648, 208},
                      PixelCase{"plus_grande_ligne", 0, -134217714.9375, 192, 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Plot, PixelBeyondThirtyTwoBitsIsAnOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN compares false with both limits, so a check that merely asks whether the value is too
    // small or too large would let it through.
    const std::pair<double, double> points[] = {
        {134217716, 0},       // column 2147483648
        {-134217740.0625, 0}, // column -2147483649
        {0, 134217742},       // row -2147483664
        {9e9, 0},
        {0, -9e9},
        {134217715.96875, 0}, // 2147483647.5 rounds to the even 2147483648
        {nan, 0},
        {0, inf}};
    for (const auto& [x, y] : points)
        EXPECT_THROW((void)plot::pixelOf(x, y), OverflowError) << x << " ; " << y;
}

struct ClipCase {
    const char* name;
    QPointF from, to;
    std::optional<QLineF> visible;
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipSegment : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipSegment, KeepsThePartInsideTheBounds) {
    const ClipCase& c = GetParam();
    const std::optional<QLineF> visible =
        plot::clipSegment(c.from, c.to, QRectF(0, 0, plot::kAreaSize, plot::kAreaSize));
    // This must be an ASSERT: after it, a visible result implies an expected one, and the reads of
    // c.visible below are valid.
    ASSERT_EQ(visible.has_value(), c.visible.has_value());
    if (!visible)
        return;
    // The tolerance is tight for the huge diagonal: interpolating over a span of 4294967294 with a
    // double fraction can be off by about 2e-7.
    EXPECT_NEAR(visible->x1(), c.visible->x1(), 1e-9);
    EXPECT_NEAR(visible->y1(), c.visible->y1(), 1e-9);
    EXPECT_NEAR(visible->x2(), c.visible->x2(), 1e-9);
    EXPECT_NEAR(visible->y2(), c.visible->y2(), 1e-9);
}

// The edges belong to the bounds, so a line along x = 400 is kept although the last pixel column
// is 399. In "coupe_aux_deux_bouts" the slope is 300 / 600, so y is 150 at x = 0 and 350 at x =
// 400. "vers_le_coin_sans_le_toucher" reaches y = 0 only at x = 410: its bounding box overlaps the
// area, but the line misses it. Vertical, horizontal and single-point cases have a zero extent
// that must not be divided by.
INSTANTIATE_TEST_SUITE_P(
    Plot, ClipSegment,
    ::testing::Values(
        ClipCase{"dedans_intact", {50, 60}, {300, 350}, QLineF(50, 60, 300, 350)},
        ClipCase{"coupe_a_droite", {192, 208}, {512, 208}, QLineF(192, 208, 400, 208)},
        ClipCase{"coupe_aux_deux_bouts", {-100, 100}, {500, 400}, QLineF(0, 150, 400, 350)},
        ClipCase{"diagonale_immense",
                 {-2147483647, -2147483647},
                 {2147483647, 2147483647},
                 QLineF(0, 0, 400, 400)},
        ClipCase{"vertical_sur_le_bord", {400, -50}, {400, 450}, QLineF(400, 0, 400, 400)},
        ClipCase{"point_dedans", {10, 10}, {10, 10}, QLineF(10, 10, 10, 10)},
        ClipCase{"au_dessus", {-50, -50}, {500, -10}, std::nullopt},
        ClipCase{"vers_le_coin_sans_le_toucher", {390, -20}, {420, 10}, std::nullopt},
        ClipCase{"horizontal_dehors", {0, 401}, {400, 401}, std::nullopt},
        ClipCase{"point_dehors", {-1, 10}, {-1, 10}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
