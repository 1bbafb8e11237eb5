#include "triangles/pythagoras.h"
#include "triangles/pythagorasconverse.h"

#include "tests/support/failure.h"

#include <gtest/gtest.h>

namespace {

// --- The theorem: the four lines of the working.

struct WorkingCase {
    const char* name;
    Side found;
    double first;
    double second;
    std::array<const char*, 4> lines;
    const char* value;
};

void PrintTo(const WorkingCase& c, std::ostream* os) {
    *os << c.name;
}

const PythagorasRule& ruleFinding(Side side) {
    for (const PythagorasRule& rule : pythagorasRules())
        if (rule.found == side)
            return rule;
    throw std::logic_error("no rule");
}

class Working : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(Working, WritesTheFourLines) {
    const WorkingCase& c = GetParam();
    const PythagorasWorking w = workOut(ruleFinding(c.found), c.first, c.second);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(w.lines[i], QString::fromUtf8(c.lines[i])) << "line " << i + 1;
    EXPECT_EQ(w.value, QString::fromUtf8(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Pythagoras, Working,
    ::testing::Values(
        WorkingCase{"BC_4_et_AB_3",
                    Side::AC,
                    4,
                    3,
                    {"AC² = BC² + AB² ", "AC² = 16 + 9", "AC  = 25 ^ 0.5", "AC  = 5"},
                    "5"},
        WorkingCase{"BC_1_et_AB_1",
                    Side::AC,
                    1,
                    1,
                    {"AC² = BC² + AB² ", "AC² = 1 + 1", "AC  = 2 ^ 0.5", "AC  = 1,4142"},
                    "1,4142"},
        WorkingCase{"AC_5_et_AB_3",
                    Side::BC,
                    5,
                    3,
                    {"BC² = AC² - AB²", "BC² = 25 - 9", "BC  = 16 ^ 0.5", "BC  = 4"},
                    "4"},
        WorkingCase{"AC_5_et_BC_4",
                    Side::AB,
                    5,
                    4,
                    {"AB² = AC² - BC² ", "AB² = 25 - 16", "AB  = 9 ^ 0.5", "AB  = 3"},
                    "3"},
        WorkingCase{"BC_2_et_AB_1_arrondi",
                    Side::AC,
                    2,
                    1,
                    {"AC² = BC² + AB² ", "AC² = 4 + 1", "AC  = 5 ^ 0.5", "AC  = 2,2361"},
                    "2,2361"},
        WorkingCase{"AC_0,5_et_AB_0,3",
                    Side::BC,
                    0.5,
                    0.3,
                    {"BC² = AC² - AB²", "BC² = 0,25 - 0,09", "BC  = 0,16 ^ 0.5", "BC  = 0,4"},
                    "0,4"},
        WorkingCase{"AC_3_et_AB_-5_negatif",
                    Side::BC,
                    3,
                    -5,
                    {"BC² = AC² - AB²", "BC² = 9 - 25", "BC  = -16 ^ 0.5", "BC  = Non Numérique"},
                    "Non Numérique"},
        WorkingCase{"AC_5_et_AB_5_plat",
                    Side::BC,
                    5,
                    5,
                    {"BC² = AC² - AB²", "BC² = 25 - 25", "BC  = 0 ^ 0.5", "BC  = 0"},
                    "0"},
        WorkingCase{
            "BC_1E200_et_AB_1_infini",
            Side::AC,
            1e200,
            1,
            {"AC² = BC² + AB² ", "AC² = +Infini + 1", "AC  = +Infini ^ 0.5", "AC  = +Infini"},
            "+Infini"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(PythagorasRules, HypotenuseMayEqualALegButNotBeShorter) {
    EXPECT_FALSE(hypotenuseShorterThanALeg(3, 4, 5));
    EXPECT_FALSE(hypotenuseShorterThanALeg(5, 0, 5));
    EXPECT_FALSE(hypotenuseShorterThanALeg(0, 5, 5));
    EXPECT_TRUE(hypotenuseShorterThanALeg(5, 0, 3));
    EXPECT_TRUE(hypotenuseShorterThanALeg(0, 5, 3));
    EXPECT_TRUE(hypotenuseShorterThanALeg(3, 4, 3.5));
}

// --- The converse: BC² = AB² + AC² on the decimals typed.

struct ConverseCase {
    const char* name;
    const char* ab;
    const char* ac;
    const char* bc;
    bool rightAngled;
};

void PrintTo(const ConverseCase& c, std::ostream* os) {
    *os << c.name;
}

class Converse : public ::testing::TestWithParam<ConverseCase> {};

TEST_P(Converse, DecidesTheRightAngleAtA) {
    const ConverseCase& c = GetParam();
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
    EXPECT_EQ(failureOf([] { rightAngledAtA("", "4", "5"); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { rightAngledAtA("3", "4.5", "5"); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { rightAngledAtA("3", "4", "1E400"); }), ErrorKind::Overflow);
}

} // namespace
