#include "common/errors.h"
#include "common/module1.h"
#include "tests/support/failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace Module1;

const double kSqrt3 = std::sqrt(3.0);

TEST(Module1, DegreesAndRadians) {
    EXPECT_DOUBLE_EQ(cdr(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(cdr(90), 3.141592653589793 / 2);
    EXPECT_DOUBLE_EQ(cdr(-45), -3.141592653589793 / 4);
    EXPECT_DOUBLE_EQ(crd(3.141592653589793), 180);
    EXPECT_DOUBLE_EQ(crd(1), 57.29577951308232);
}

TEST(Module1, SineAndCosineInDegreesToSixDecimals) {
    struct Row {
        double degrees, sine, cosine;
    };
    // The rounding makes the usual angles exact: no 6.1E-17 for the cosine of 90.
    const std::vector<Row> rows = {
        {0, 0, 1},
        {30, 0.5, 0.866025},
        {45, 0.707107, 0.707107},
        {60, 0.866025, 0.5},
        {90, 1, 0},
        {120, 0.866025, -0.5},
        {180, 0, -1},
        {210, -0.5, -0.866025},
        {270, -1, 0},
        {-30, -0.5, 0.866025},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.degrees);
        EXPECT_EQ(Sinc(row.degrees), row.sine);
        EXPECT_EQ(Cosc(row.degrees), row.cosine);
    }
}

TEST(Module1, RegularPolygonsAndPyramids) {
    // Square of side 2: apothem 1. Hexagon of side 2: apothem sqrt(3), area 6 sqrt(3).
    // Equilateral triangle of side 6: apothem sqrt(3).
    EXPECT_DOUBLE_EQ(apot(2, 4), 1);
    EXPECT_DOUBLE_EQ(apot(10, 4), 5);
    EXPECT_DOUBLE_EQ(apot(2, 6), kSqrt3);
    EXPECT_DOUBLE_EQ(apot(6, 3), kSqrt3);

    EXPECT_DOUBLE_EQ(apr(3, 4), 9);
    EXPECT_DOUBLE_EQ(apr(2, 6), 6 * kSqrt3);
    EXPECT_DOUBLE_EQ(apr(2, 3), kSqrt3);

    // Square base of side 6, height 4: slant height 5, four faces of 15, base 36.
    EXPECT_DOUBLE_EQ(atpr(6, 4, 4), 96);
    // Hexagonal base of side 2, height 1: slant height 2, six faces of 2.
    EXPECT_DOUBLE_EQ(atpr(2, 1, 6), 12 + 6 * kSqrt3);
}

enum class Kind { Whole, Double, Text };

struct GcdRow {
    const char* name;
    Mixed a, b;
    Kind kind;
    const char* shown; // the result as a window would show it
};

TEST(Module1, PgcdByEuclid) {
    const std::vector<GcdRow> rows = {
        {"12 et 18", 12, 18, Kind::Whole, "6"},
        {"18 et 12", 18, 12, Kind::Whole, "6"},
        {"20 et 10", 20, 10, Kind::Whole, "10"},
        {"10 et 20", 10, 20, Kind::Whole, "10"},
        {"0 et 5", 0, 5, Kind::Whole, "5"},
        {"1071 et 462", 1071, 462, Kind::Whole, "21"},
        {"17 et 5", 17, 5, Kind::Whole, "1"},
        {"2,5 et 10", 2.5, 10, Kind::Whole, "2"},
        {"4 et -6", 4, -6, Kind::Whole, "-2"},
        {"12,0 et 18,0", 12.0, 18.0, Kind::Whole, "6"},
        // A first remainder of 0 hands back the second argument itself.
        {"20,0 et 10,0", 20.0, 10.0, Kind::Double, "10"},
        {"texts 20 et 10", "20", "10", Kind::Text, "10"},
        {"20 et text 10", 20, "10", Kind::Text, "10"},
        {"texts 20 et ' 10 '", "20", " 10 ", Kind::Text, " 10 "},
        {"texts 0 et 5", "0", "5", Kind::Text, "5"},
        {"texts 12 et 18", "12", "18", Kind::Whole, "6"},
        {"texts 12,5 et 5", "12,5", "5", Kind::Whole, "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Mixed g = pgcd(row.a, row.b);
        EXPECT_EQ(g.isWhole(), row.kind == Kind::Whole);
        EXPECT_EQ(g.isDouble(), row.kind == Kind::Double);
        EXPECT_EQ(g.isText(), row.kind == Kind::Text);
        EXPECT_EQ(g.toText(), QString::fromUtf8(row.shown));
    }
}

TEST(Module1, PgcdFailures) {
    struct Row {
        const char* name;
        Mixed a, b;
        ErrorKind kind;
    };
    const std::vector<Row> rows = {
        {"7 et 0", 7, 0, ErrorKind::Overflow},
        {"7,0 et 0,0", 7.0, 0.0, ErrorKind::Overflow},
        {"texts 7 et 0", "7", "0", ErrorKind::Overflow},
        {"7 et text 0", 7, "0", ErrorKind::Overflow},
        {"texts 0 et 0", "0", "0", ErrorKind::Overflow},
        {"1E20 et 3E19", 1e20, 3e19, ErrorKind::Overflow}, // remainder beyond 64 bits
        {"empty et 5", "", "5", ErrorKind::TypeMismatch},
        {"12 et empty", "12", "", ErrorKind::TypeMismatch},
        {"abc et 3", "abc", 3, ErrorKind::TypeMismatch},
        {"12.5 et 5", "12.5", "5", ErrorKind::TypeMismatch},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(failureOf([&] { pgcd(row.a, row.b); }), row.kind);
    }
}

TEST(Module1, Ppcm) {
    struct Row {
        double a, b, expected;
    };
    const std::vector<Row> rows = {
        {4, 6, 12},  {12, 18, 36},    {20, 10, 20},       {0, 5, 0},
        {4, -6, 12}, {2.5, 10, 12.5}, {1071, 462, 23562},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " et " << row.b);
        EXPECT_EQ(ppcm(row.a, row.b), row.expected);
    }
    EXPECT_EQ(failureOf([] { ppcm(7, 0); }), ErrorKind::Overflow);
}

} // namespace
