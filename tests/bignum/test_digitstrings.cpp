/*
 * Tests arithmetic on numbers held as decimal text, and logic on texts of digit symbols. StrTrim
 * and StrGT normalise their arguments in place, while StrSub, StrMod and BooleanOperation return a
 * new text. Tables of small cases fix the results, including the odd ones for empty, zero or
 * zero-padded operands. Separate tests use failureOf to fix the kind of error for operands that
 * are too long or hold a wrong character, and the lengths at which the limits begin.
 */
#include "bignum/digitstrings.h"
#include "tests/support/failure.h"

#include <QString>
#include <gtest/gtest.h>

using namespace Module1;

namespace {

QString repeated(const char* unit, int times) {
    return QString::fromLatin1(unit).repeated(times);
}

TEST(StrTrim, DropsLeadingZerosInPlace) {
    QString zeros = QStringLiteral("000");
    EXPECT_EQ(StrTrim(zeros), QStringLiteral("0"));
    EXPECT_EQ(zeros, QStringLiteral("0"));
    QString empty;
    EXPECT_EQ(StrTrim(empty), QStringLiteral("0"));
    // The result is "0" but the variable stays empty, unlike all zeros, which are rewritten to a
    // single 0.
    EXPECT_TRUE(empty.isEmpty());
    QString padded = QStringLiteral("0012");
    EXPECT_EQ(StrTrim(padded), QStringLiteral("12"));
    EXPECT_EQ(padded, QStringLiteral("12"));
}

TEST(StrGT, ComparesTrimmedTexts) {
    QString a = QStringLiteral("0010"), b = QStringLiteral("9");
    // After trimming, 10 is longer than 9 and so greater; a plain text comparison would put it
    // first because 1 comes before 9.
    EXPECT_TRUE(StrGT(a, b));
    EXPECT_EQ(a, QStringLiteral("10"));
    QString five = QStringLiteral("5"), other = QStringLiteral("5");
    EXPECT_FALSE(StrGT(five, other));
    QString empty, zero = QStringLiteral("0");
    EXPECT_FALSE(StrGT(empty, zero));
    // StrGT does write 0 into an empty argument, where StrTrim leaves it empty.
    EXPECT_EQ(empty, QStringLiteral("0"));
    // With equal lengths the digits decide.
    QString low = QStringLiteral("12"), high = QStringLiteral("13");
    EXPECT_FALSE(StrGT(low, high));
    EXPECT_TRUE(StrGT(high, low));
}

// Shared by the StrSub and StrMod tables: two operands and the expected text. The name labels the
// test, so it must be unique within its table.
struct Binary {
    const char* name;
    const char* a;
    const char* b;
    const char* result;
};

void PrintTo(const Binary& c, std::ostream* os) {
    *os << c.name;
}

class StrSubCases : public ::testing::TestWithParam<Binary> {};

TEST_P(StrSubCases, Subtracts) {
    const Binary& c = GetParam();
    EXPECT_EQ(StrSub(QString::fromLatin1(c.a), QString::fromLatin1(c.b)),
              QString::fromLatin1(c.result));
}

// Taking away 0 or an empty text gives the first operand back with its leading zeros, so 007 stays
// 007. A real subtraction trims: 00123 - 023 = 100. In the long cases one borrow must travel
// through 14 and 30 zeros and leave nines behind.
INSTANTIATE_TEST_SUITE_P(Differences, StrSubCases,
                         ::testing::Values(Binary{"emprunt_sur_quatorze_chiffres",
                                                  "100000000000000", "1", "99999999999999"},
                                           Binary{"egaux", "5", "5", "0"},
                                           Binary{"moins_zero_inchange", "007", "0", "007"},
                                           Binary{"moins_vide_inchange", "007", "", "007"},
                                           Binary{"emprunt_sur_trois_tranches",
                                                  "1000000000000000000000000000000", "1",
                                                  "999999999999999999999999999999"},
                                           Binary{"zeros_en_tete", "00123", "023", "100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrSub, SixteenBitCounters) {
    // 32759 digits is the longest first operand accepted; one more digit overflows. Both sides of
    // the limit are tested.
    const QString longest = repeated("9", 32759);
    EXPECT_EQ(StrSub(longest, QStringLiteral("9")), repeated("9", 32758) + QStringLiteral("0"));
    EXPECT_EQ(failureOf([] { StrSub(repeated("9", 32760), QStringLiteral("1")); }),
              ErrorKind::Overflow);
    EXPECT_EQ(failureOf([] { StrSub(QStringLiteral("12a"), QStringLiteral("1")); }),
              ErrorKind::TypeMismatch);
    // Blanks are not skipped, and the second operand is checked as well as the first.
    EXPECT_EQ(failureOf([] { StrSub(QStringLiteral("123"), QStringLiteral("1 ")); }),
              ErrorKind::TypeMismatch);
}

class StrModCases : public ::testing::TestWithParam<Binary> {};

TEST_P(StrModCases, GivesTheRemainder) {
    const Binary& c = GetParam();
    EXPECT_EQ(StrMod(QString::fromLatin1(c.a), QString::fromLatin1(c.b)),
              QString::fromLatin1(c.result));
}

// A divisor of 0, 000 or an empty text gives 0 instead of an error. Leading zeros change nothing
// in the divisor and vanish from the remainder: 007 by 10 leaves 7. For 10^30 by 7, 10^6 leaves 1
// and 30 is a multiple of 6, so the remainder is 1.
INSTANTIATE_TEST_SUITE_P(
    Remainders, StrModCases,
    ::testing::Values(
        Binary{"7_par_10", "7", "10", "7"}, Binary{"007_par_10", "007", "10", "7"},
        Binary{"1000_par_7", "1000", "7", "6"},
        Binary{"123456789_par_1000", "123456789", "1000", "789"},
        Binary{"100_par_007", "100", "007", "2"}, Binary{"100_par_0007", "100", "0007", "2"},
        Binary{"0_par_5", "0", "5", "0"}, Binary{"vide_par_3", "", "3", "0"},
        Binary{"egaux", "123", "123", "0"},
        Binary{"dix_puissance_30_par_7", "1000000000000000000000000000000", "7", "1"},
        Binary{"par_zero", "5", "0", "0"}, Binary{"par_vide", "5", "", "0"},
        Binary{"par_000", "12", "000", "0"},
        // Nothing is subtracted when the divisor is the greater text: the first is given back.
        Binary{"lettres_sous_un_diviseur_plus_long", "abc", "1234", "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

// The 4 comes from 32759 = 6 x 5459 + 5: 10^32759 leaves what 10^5 leaves by 7, which is 5, and
// taking away 1 gives 4.
TEST(StrMod, SubtractionCountersLimitTheDividend) {
    // 10^32759 - 1 = 99...9 leaves 4 by 7 (10^6 leaves 1).
    EXPECT_EQ(StrMod(repeated("9", 32759), QStringLiteral("7")), QStringLiteral("4"));
    EXPECT_EQ(failureOf([] { StrMod(repeated("9", 32760), QStringLiteral("7")); }),
              ErrorKind::Overflow);
    // Leading zeros do not count: the dividend is trimmed before it is padded.
    EXPECT_EQ(StrMod(QStringLiteral("000") + repeated("9", 32759), QStringLiteral("7")),
              QStringLiteral("4"));
    // Nor does a dividend below the divisor, which is given back as it is.
    const QString shorter = repeated("1", 32760);
    // Both texts have 32760 digits, one past the subtraction limit, yet nothing fails because
    // 11...1 is below 22...2.
    EXPECT_EQ(StrMod(shorter, repeated("2", 32760)), shorter);
    EXPECT_EQ(failureOf([] { StrMod(repeated("1", 32768), QStringLiteral("7")); }),
              ErrorKind::Overflow);
    // At 32768 characters, one past the largest signed 16-bit number, either operand fails. Here 7
    // is below the divisor and would otherwise come back unchanged, so the length counts before
    // the comparison.
    EXPECT_EQ(failureOf([] { StrMod(QStringLiteral("7"), repeated("1", 32768)); }),
              ErrorKind::Overflow);
}

// Each dividend here is longer than its divisor, so a subtraction takes place and the characters
// matter. A trailing line feed is refused like a letter, and so is a bad character in the divisor.
TEST(StrMod, DigitsAreNeededOnceItSubtracts) {
    EXPECT_EQ(failureOf([] { StrMod(QStringLiteral("12a"), QStringLiteral("5")); }),
              ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { StrMod(QStringLiteral("1000\n"), QStringLiteral("7")); }),
              ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { StrMod(QStringLiteral("1000"), QStringLiteral("7é")); }),
              ErrorKind::TypeMismatch);
}

struct Logic {
    const char* name;
    const char* a;
    const char* b;
    // Matched exactly, in capitals; an unknown or lower-case operator gives "0" without an error.
    const char* op;
    const char* result;
};

void PrintTo(const Logic& c, std::ostream* os) {
    *os << c.name;
}

class BooleanOperationCases : public ::testing::TestWithParam<Logic> {};

TEST_P(BooleanOperationCases, CombinesSymbolBySymbol) {
    const Logic& c = GetParam();
    EXPECT_EQ(BooleanOperation(QString::fromLatin1(c.a), QString::fromLatin1(c.b),
                               QString::fromLatin1(c.op)),
              QString::fromLatin1(c.result));
}

// Operands are aligned on the right and the shorter is filled with zeros: 12 XOR 7 pairs 1 with 0
// and 2 with 7, giving 15. NOT inverts the first operand and takes just the width from the second:
// 5 beside 123 becomes 005, then FFA. The symbols go on past F, and zz OR 11 stays zz because z
// already has the bit of 1.
INSTANTIATE_TEST_SUITE_P(
    Symbols, BooleanOperationCases,
    ::testing::Values(Logic{"12_xor_7", "12", "7", "XOR", "15"},
                      Logic{"9_xor_6", "9", "6", "XOR", "F"}, Logic{"9_or_6", "9", "6", "OR", "F"},
                      Logic{"9_and_6", "9", "6", "AND", "0"}, Logic{"not_0", "0", "0", "NOT", "F"},
                      Logic{"not_9", "9", "0", "NOT", "6"},
                      Logic{"5_not_123", "5", "123", "NOT", "FFA"},
                      Logic{"5_not_vide", "5", "", "NOT", "A"},
                      Logic{"operateur_inconnu", "12", "7", "PLUS", "0"},
                      Logic{"operateur_en_minuscules", "12", "7", "xor", "0"},
                      Logic{"lettres_de_l_alphabet", "a", "|", "AND", "a"},
                      Logic{"zz_or_11", "zz", "11", "OR", "zz"},
                      // "AND" of a character outside the alphabet keeps the other symbol.
                      Logic{"hors_alphabet_and_lettre", "!", "z", "AND", "z"}),
    [](const auto& info) { return std::string(info.param.name); });

// XOR, OR and NOT fail on one unknown character. AND tolerates one, as the table shows, and fails
// when both symbols of a pair are unknown.
TEST(BooleanOperation, CharactersOutsideTheAlphabetFail) {
    for (const char* op : {"XOR", "OR", "NOT"})
        EXPECT_EQ(failureOf([op] {
                      BooleanOperation(QStringLiteral("!"), QStringLiteral("1"),
                                       QString::fromLatin1(op));
                  }),
                  ErrorKind::Other)
            << op;
    EXPECT_EQ(failureOf([] {
                  BooleanOperation(QStringLiteral("!"), QStringLiteral("!"), QStringLiteral("AND"));
              }),
              ErrorKind::Other);
    EXPECT_EQ(failureOf([] {
                  // The length limit applies here too: 32768 symbols overflow even though the
                  // other operand has one.
                  BooleanOperation(repeated("1", 32768), QStringLiteral("1"), QStringLiteral("OR"));
              }),
              ErrorKind::Overflow);
}

} // namespace
