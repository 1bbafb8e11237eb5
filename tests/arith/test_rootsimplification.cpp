/*
 * Runs RootSimplification over fixed examples and compares its French-style output text character
 * for character. One table drives workOut, which turns typed text into four display lines; a
 * second drives factorisation, which writes a whole number as a product of prime powers. Both
 * tables feed parameterised tests, so each row passes or fails under its own name. A last test
 * takes the texts that workOut refuses and checks the kind of MathError thrown.
 */
#include "arith/rootsimplification.h"

#include "common/errors.h"

#include <gtest/gtest.h>

namespace {

struct RootCase {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
    // and wants no duplicates; hence 12_5 for the typed text 12,5.
    const char* name;
    const char* typed;
    const char* simplified;
    const char* factorisation;
    const char* unsimplified;
    const char* decimalValue;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const RootCase& c, std::ostream* os) {
    *os << c.name;
}

class Roots : public ::testing::TestWithParam<RootCase> {};

TEST_P(Roots, WorkedLines) {
    const RootCase& c = GetParam();
    // The expected texts hold √, which takes several bytes in UTF-8, so fromUtf8 is needed to get
    // one character back.
    const RootSimplification::Lines lines = RootSimplification::workOut(QString::fromUtf8(c.typed));
    EXPECT_EQ(lines.simplified, QString::fromUtf8(c.simplified));
    EXPECT_EQ(lines.factorisation, QString::fromUtf8(c.factorisation));
    EXPECT_EQ(lines.unsimplified, QString::fromUtf8(c.unsimplified));
    EXPECT_EQ(lines.decimalValue, QString::fromUtf8(c.decimalValue));
}

// Pairs of equal primes leave the root: 72 = 2^3 x 3^2 gives 2 x 3 = 6 outside and one 2 inside,
// so 6√2. With no pair the sentence replaces the equation, and 0 gets that sentence too. Decimals
// carry up to 15 significant digits without trailing zeros: √200 = 14,1421356237310 is shown as
// 14,142135623731.
INSTANTIATE_TEST_SUITE_P(
    Examples, Roots,
    ::testing::Values(
        RootCase{"12", "12", "√12 = 2√3", "√12 = √(2^2 x 3)", "√12 = ", "3,46410161513775"},
        RootCase{"72", "72", "√72 = 6√2", "√72 = √(2^3 x 3^2)", "√72 = ", "8,48528137423857"},
        RootCase{"200", "200", "√200 = 10√2", "√200 = √(2^3 x 5^2)", "√200 = ", "14,142135623731"},
        RootCase{"999999999", "999999999", "√999999999 = 9√12345679",
                 "√999999999 = √(3^4 x 37 x 333667)", "√999999999 = ", "31622,7765858724"},
        RootCase{"16", "16", "√16 = 4", "√16 = √(2^4)", "√16 = ", "4"},
        RootCase{"1", "1", "√1 = 1", "√1 = √(1)", "√1 = ", "1"},
        RootCase{"7", "7", "Cette racine n'est pas simplifiable", "√7 = √(7)",
                 "√7 = ", "2,64575131106459"},
        RootCase{"2", "2", "Cette racine n'est pas simplifiable", "√2 = √(2)",
                 "√2 = ", "1,4142135623731"},
        RootCase{"30030", "30030", "Cette racine n'est pas simplifiable",
                 "√30030 = √(2 x 3 x 5 x 7 x 11 x 13)", "√30030 = ", "173,29166165745"},
        RootCase{"0", "0", "Cette racine n'est pas simplifiable", "√0 = √(0)", "√0 = ", "0"},
        RootCase{"012_tel_que_tape", "012", "√012 = 2√3", "√012 = √(2^2 x 3)",
                 "√012 = ", "3,46410161513775"},
        RootCase{"49_carre_d_un_premier", "49", "√49 = 7", "√49 = √(7^2)", "√49 = ", "7"},
        // A fractional part: the whole value for the simplified form and the factors, the
        // exact value for the root.
        RootCase{"12_5", "12,5", "√12,5 = 2√3", "√12,5 = √(2^2 x 3)",
                 "√12,5 = ", "3,53553390593274"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FactorCase {
    int64_t n;
    const char* factors;
};

void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.n;
}

class Factors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(Factors, InIncreasingOrderWithExponents) {
    EXPECT_EQ(RootSimplification::factorisation(GetParam().n),
              QString::fromUtf8(GetParam().factors));
}

// Exponent 1 is not written, and 1 and 0 stand for themselves. The large primes 999999937 and
// 2147483647 have no small factor to shorten the search.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Factors,
    ::testing::Values(FactorCase{360, "2^3 x 3^2 x 5"}, FactorCase{1024, "2^10"},
                      FactorCase{143, "11 x 13"}, FactorCase{97, "97"}, FactorCase{35, "5 x 7"},
                      FactorCase{175, "5^2 x 7"}, FactorCase{1331, "11^3"},
                      FactorCase{999999937, "999999937"},
                      FactorCase{669278610, "2 x 3^2 x 5 x 7 x 11 x 13 x 17 x 19 x 23"},
                      FactorCase{2147483647, "2147483647"}, FactorCase{1, "1"}, FactorCase{0, "0"}),
    [](const auto& info) { return std::to_string(info.param.n); });

TEST(Roots, EmptyTextOrNegativeNumberFails) {
    struct Failure {
        const char* typed;
        ErrorKind kind;
    };
    for (const Failure& f :
         {Failure{"", ErrorKind::TypeMismatch}, Failure{"abc", ErrorKind::TypeMismatch},
          Failure{"-4", ErrorKind::Overflow}}) {
        try {
            RootSimplification::workOut(QString::fromUtf8(f.typed));
            // Reached when nothing was thrown; it records the failure and lets the loop go on to
            // the next text.
            ADD_FAILURE() << f.typed;
        } catch (const MathError& e) {
            EXPECT_EQ(e.kind(), f.kind) << f.typed;
        }
    }
}

} // namespace
