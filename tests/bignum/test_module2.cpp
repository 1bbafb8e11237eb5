/*
 * Checks the BigNumber arithmetic, mostly by reading operands from text, running one operation and
 * comparing the text of its result. Element 0 holds the sign, 0 or -1, and elements 1 to length
 * hold limbs of four decimal digits, least significant first. Some tests look at these elements
 * directly, because the text does not show how a number is stored. Tables cover ordinary values,
 * while the capacity tests step to either side of the limit of 20000 limbs. Failing calls go
 * through failureOf, which gives the kind of error to compare.
 */
#include "bignum/module2.h"
#include "tests/support/failure.h"

#include <QString>
#include <gtest/gtest.h>

using namespace Module2;

namespace {

// Returns the output parameter as a value so that calls can be nested. Errors pass straight
// through, which the failure tests depend on.
BigNumber number(const QString& text) {
    BigNumber n;
    TextToBigNumber(text, n);
    return n;
}

QString text(const BigNumber& n) {
    return BigNumberToText(n);
}

QString repeated(const char* unit, int times) {
    return QString::fromLatin1(unit).repeated(times);
}

// The limbs 1 to length of a number, least significant first, and its sign.
std::vector<int32_t> limbsOf(const BigNumber& n) {
    // The range is half open and starts after the sign element: with length 2 it copies elements 1
    // and 2. Tests that care about the sign check element 0 themselves.
    return std::vector<int32_t>(n.element.get() + 1, n.element.get() + n.length + 1);
}

struct Reading {
    const char* name;
    const char* typed;
    // The text written back, without plus sign, blanks or leading zeros.
    const char* shown;
};

void PrintTo(const Reading& r, std::ostream* os) {
    *os << r.name;
}

class TextToBigNumberCases : public ::testing::TestWithParam<Reading> {};

TEST_P(TextToBigNumberCases, ReadsTheNumber) {
    const Reading& r = GetParam();
    const BigNumber n = number(QString::fromUtf8(r.typed));
    EXPECT_EQ(text(n), QString::fromUtf8(r.shown));
    // Zero still takes one limb; a length of 0 is not a valid result.
    EXPECT_GE(n.length, 1);
    // A single limb may be 0, because that is how zero is stored. In a longer number, a top limb
    // of 0 would mean that the leading zeros were not dropped.
    if (n.length > 1) {
        EXPECT_NE(n.element[size_t(n.length)], 0) << "top limb";
    }
    if (text(n) == QStringLiteral("0")) {
        EXPECT_EQ(n.element[0], 0) << "zero is never negative";
    }
}

// Texts such as 12.5, 1e5 or 12 34 give 0 and do not fail. The no-break space case shows the
// cutting: the last four characters are the separator and 234, read as 234, and the 1 before them
// counts 10000, hence 10234 and not 1234. &H1F fits in one piece of four characters and is read as
// hexadecimal 31.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToBigNumberCases,
    ::testing::Values(Reading{"signe_plus_et_espaces", "  +12345  ", "12345"},
                      Reading{"moins_zero", "-0", "0"}, Reading{"zeros_en_tete", "00005", "5"},
                      Reading{"point_decimal", "12.5", "0"}, Reading{"virgule", "1,5", "0"},
                      Reading{"exposant", "1e5", "0"}, Reading{"lettres", "abc", "0"},
                      Reading{"vide", "", "0"}, Reading{"negatif", "-12345678", "-12345678"},
                      Reading{"saut_de_ligne_apres", "12\n", "12"},
                      Reading{"blancs_et_sauts_autour", "\t\r\n-7\r\n ", "-7"},
                      Reading{"deux_signes", "-12-", "0"},
                      Reading{"espace_interieur", "12 34", "0"},
                      // Each piece of four characters is read on its own, separator included.
                      Reading{"separateur_de_groupe_interieur", "1\u00A0234", "10234"},
                      Reading{"hexadecimal", "&H1F", "31"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToBigNumber, CutsLimbsFromTheRight) {
    const BigNumber n = number(QStringLiteral(" +12345 "));
    // Blanks and plus sign go first, then 12345 is cut into 2345 and 1.
    EXPECT_EQ(limbsOf(n), (std::vector<int32_t>{2345, 1}));
    EXPECT_EQ(n.element[0], 0);
    const BigNumber m = number(QStringLiteral("-100000000"));
    // Nine digits make three limbs. The zero limbs below the top are kept, as they hold the places
    // under the 1.
    EXPECT_EQ(limbsOf(m), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(m.element[0], -1);
}

TEST(TextToBigNumber, HoldsEightyThousandDigits) {
    // The sign has its own element and does not count towards the 80000 digits.
    const QString most = QStringLiteral("-") + repeated("9", 80000);
    EXPECT_EQ(text(number(most)), most);
    EXPECT_EQ(number(most).length, 20000);
    // 80001 digits would need a limb number 20001.
    EXPECT_EQ(failureOf([] { number(repeated("1", 80001)); }), ErrorKind::Other);
    // The limbs are cut before the zeros on top are dropped.
    EXPECT_EQ(failureOf([] { number(QStringLiteral("0") + repeated("1", 80000)); }),
              ErrorKind::Other);
    // A text that is no number gives 0 whatever its length.
    EXPECT_EQ(text(number(repeated("x", 90000))), QStringLiteral("0"));
}

TEST(TextToBigNumber, PiecesThatAreNoWholeNumberAreATypeMismatch) {
    // "+Infini" is numeric for the block test, but its pieces are not whole numbers.
    EXPECT_EQ(failureOf([] { number(QStringLiteral("+Infini")); }), ErrorKind::TypeMismatch);
}

TEST(TextToBigNumber, ASignAnywhereButInFrontIsATypeMismatch) {
    // The block test lets a trailing sign through; read piece by piece it would shift digits
    // (12345- would be 12 x 10000 - 345).
    for (const char* typed : {"12-", "10000-", "12345-", "12345+", " 7- "}) {
        SCOPED_TRACE(typed);
        // Written out in place of failureOf because the description is checked too, not just the
        // kind of error.
        try {
            number(QString::fromUtf8(typed));
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "read as a number";
        } catch (const TypeMismatchError& e) {
            // The message quotes the text without its outer blanks: " 7- " appears as 7-.
            EXPECT_EQ(e.description(),
                      QStringLiteral("Type incompatible : « %1 » n'est pas un nombre")
                          .arg(QString::fromUtf8(typed).trimmed()));
        }
    }
}

TEST(IsItBigNumber, ReadsBlocksOfThreeHundredCharacters) {
    EXPECT_TRUE(IsItBigNumber(QStringLiteral("-5")));
    // This test alone does not make a text readable: TextToBigNumber still refuses 12- with a type
    // mismatch.
    EXPECT_TRUE(IsItBigNumber(QStringLiteral("12-")));
    EXPECT_FALSE(IsItBigNumber(QString()));
    EXPECT_FALSE(IsItBigNumber(QStringLiteral("1.5")));
    // A sign is allowed in the first block only; the blocks overlap by one character.
    const QString digits = repeated("1", 299);
    // The sign and 299 digits fill the first block of 300 characters. The second starts again on
    // the last of them and reads 12.
    EXPECT_TRUE(IsItBigNumber(QStringLiteral("-") + digits + QStringLiteral("2")));
    // Here the minus is character 300, which also opens the second block, where no sign is
    // allowed. In the next line it is the second character of that block.
    EXPECT_FALSE(IsItBigNumber(digits + QStringLiteral("-")));
    EXPECT_FALSE(IsItBigNumber(digits + QStringLiteral("1-")));
    EXPECT_FALSE(IsItBigNumber(repeated("1", 600) + QStringLiteral("a")));
}

TEST(BigNumberToText, WritesLowerLimbsWithFourDigits) {
    // Built by hand, since reading a text never yields a top limb above 9999.
    BigNumber n;
    // The limb 5 must come out as 0005 below the top limb 1, giving 10005; without the padding the
    // text would be 15.
    n.element[1] = 5;
    n.element[2] = 1;
    n.length = 2;
    EXPECT_EQ(text(n), QStringLiteral("10005"));
    n.element[0] = -1;
    EXPECT_EQ(text(n), QStringLiteral("-10005"));
    n.element[0] = 0;
    n.element[2] = 208627; // a top limb above 9999 prints all its digits
    EXPECT_EQ(text(n), QStringLiteral("2086270005"));
    // A new BigNumber is usable at once and stands for 0.
    EXPECT_EQ(text(BigNumber()), QStringLiteral("0"));
}

// One pair of operands with the expected answer of all four signed operations, division giving
// two.
struct Pair {
    const char* name;
    const char* a;
    const char* b;
    const char* sum;
    const char* difference;
    const char* product;
    const char* quotient;
    const char* remainder;
};

void PrintTo(const Pair& p, std::ostream* os) {
    *os << p.name;
}

class SignedOperations : public ::testing::TestWithParam<Pair> {};

TEST_P(SignedOperations, GiveTheValueAndItsSign) {
    const Pair& p = GetParam();
    const BigNumber a = number(QString::fromLatin1(p.a)), b = number(QString::fromLatin1(p.b));
    // c is used again for each operation and still holds the previous limbs, length and sign, so
    // every operation must set all three. For 5 and -5, the sum 0 is followed by 10, then by -25.
    BigNumber c, d;
    AddBSigned(a, b, c);
    EXPECT_EQ(text(c), QString::fromLatin1(p.sum)) << "sum";
    MinusBSigned(a, b, c);
    EXPECT_EQ(text(c), QString::fromLatin1(p.difference)) << "difference";
    MultBSigned(a, b, c);
    EXPECT_EQ(text(c), QString::fromLatin1(p.product)) << "product";
    DivBSigned(a, b, c, d);
    EXPECT_EQ(text(c), QString::fromLatin1(p.quotient)) << "quotient";
    EXPECT_EQ(text(d), QString::fromLatin1(p.remainder)) << "remainder";
}

// The quotient is cut towards zero and the remainder is that of the magnitudes, never negative: -7
// by 2 and 7 by -2 both give -3 and 1. Dividing by 0 gives 0 and 0 without failing. For the
// carries, 15000 + 5000 adds the limbs 5000 + 5000 = 10000, which must become 0 and carry 1,
// giving 20000. In 199999999 + 1 the carry then passes through a second limb of 9999.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SignedOperations,
    ::testing::Values(
        Pair{"trente_chiffres", "123456789012345678901234567890", "987654321098765432109876543210",
             "1111111110111111111011111111100", "-864197532086419753208641975320",
             "121932631137021795226185032733622923332237463801111263526900", "0",
             "123456789012345678901234567890"},
        Pair{"moins_5_et_3", "-5", "3", "-2", "-8", "-15", "-1", "2"},
        Pair{"9999_et_1", "9999", "1", "10000", "9998", "9999", "9999", "0"},
        Pair{"5_et_moins_5", "5", "-5", "0", "10", "-25", "-1", "0"},
        Pair{"1_et_10000", "1", "10000", "10001", "-9999", "10000", "0", "1"},
        Pair{"moins_3_et_0", "-3", "0", "-3", "-3", "0", "0", "0"},
        Pair{"10000_et_2", "10000", "2", "10002", "9998", "20000", "5000", "0"},
        Pair{"moins_7_et_2", "-7", "2", "-5", "-9", "-14", "-3", "1"},
        Pair{"7_et_moins_2", "7", "-2", "5", "9", "-14", "-3", "1"},
        Pair{"5_et_7", "5", "7", "12", "-2", "35", "0", "5"},
        Pair{"123456789_et_1234", "123456789", "1234", "123458023", "123455555", "152345677626",
             "100046", "25"},
        Pair{"moins_7_et_moins_7", "-7", "-7", "-14", "0", "49", "1", "0"},
        Pair{"moins_12345678_et_moins_1", "-12345678", "-1", "-12345679", "-12345677", "12345678",
             "12345678", "0"},
        Pair{"99999999_deux_fois", "99999999", "99999999", "199999998", "0", "9999999800000001",
             "1", "0"},
        // Limbs whose sum is the base itself, below the top: in the operands'
        // common limbs, and where the carry runs on alone.
        Pair{"somme_d_une_tranche_egale_a_la_base", "15000", "5000", "20000", "10000", "75000000",
             "3", "0"},
        Pair{"retenue_egale_a_la_base", "199999999", "1", "200000000", "199999998", "199999999",
             "199999999", "0"},
        // Long divisions whose first estimate of a quotient limb is two too big
        // (the second limb of the divisor shows it), and one too big even so (the
        // divisor is added back).
        Pair{"estimation_deux_fois_trop_grande", "2702183576678945956683885348",
             "33874850088530233960", "2702183610553796045214119308", "2702183542804095868153651388",
             "91536063571687736687029798932118195620256018080", "79769609", "30183273809016163708"},
        Pair{"diviseur_rajoute", "32018640524134523037", "6082568497451109", "32024723092631974146",
             "32012557955637071928", "194755574183312114923178765941698033", "5263",
             "6082522049336370"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DivBSigned, LongQuotientsWhoseRemainderRunsOut) {
    // The running remainder becomes 0 long before the last block of the quotient.
    const QString power773 = QStringLiteral("1") + repeated("0", 773);
    const QString power167 = QStringLiteral("1") + repeated("0", 167);
    BigNumber c, d;
    DivBSigned(number(power773), number(power167), c, d);
    // 10^773 divided by 10^167 is 10^606, so the zero limbs of the quotient must still be written
    // once nothing remains to divide.
    EXPECT_EQ(text(c), QStringLiteral("1") + repeated("0", 606));
    EXPECT_EQ(text(d), QStringLiteral("0"));
    // Replacing the last zero by 7 makes the dividend 10^773 + 7. The quotient stays the same and
    // the 7 has to reach the remainder.
    DivBSigned(number(power773.chopped(1) + QStringLiteral("7")), number(power167), c, d);
    EXPECT_EQ(text(c), QStringLiteral("1") + repeated("0", 606));
    EXPECT_EQ(text(d), QStringLiteral("7"));
}

TEST(MagnitudeOperations, KeepOrSetTheSignAsDescribed) {
    // Starts negative on purpose, to show which operations overwrite the sign already in the
    // result.
    BigNumber c = number(QStringLiteral("-1"));
    AddB(number(QStringLiteral("-2")), number(QStringLiteral("3")), c);
    // The magnitudes 2 and 3 add up to 5, and the minus is the one c held before the call. A
    // caller of AddB has to set the sign itself.
    EXPECT_EQ(text(c), QStringLiteral("-5")) << "AddB leaves the sign element alone";
    MultB(number(QStringLiteral("-7")), number(QStringLiteral("1")), c);
    EXPECT_EQ(text(c), QStringLiteral("-7")) << "a factor 1 copies the other, sign included";
    MultB(number(QStringLiteral("-7")), number(QStringLiteral("-2")), c);
    // c was -7 before the call, so an ordinary product does clear the sign. The signs of the
    // factors are ignored; here they would cancel out anyway.
    EXPECT_EQ(text(c), QStringLiteral("14"));
    BigNumber d;
    DivB(number(QStringLiteral("-9")), number(QStringLiteral("1")), c, d);
    // A divisor of 1 copies the dividend with its sign, as a factor 1 does in MultB.
    EXPECT_EQ(text(c), QStringLiteral("-9"));
    MinusB(number(QStringLiteral("3")), number(QStringLiteral("-10")), c);
    // MinusB takes 10 from 3 by magnitude and sets the sign from the outcome; with signs the
    // answer would be 13.
    EXPECT_EQ(text(c), QStringLiteral("-7"));
    // Magnitudes only: 10 is above 9 although -10 is below it, and -9 equals 9.
    EXPECT_EQ(CompareB(number(QStringLiteral("-10")), number(QStringLiteral("9"))), 1);
    EXPECT_EQ(CompareB(number(QStringLiteral("-9")), number(QStringLiteral("9"))), 0);
}

TEST(MagnitudeOperations, ResultMayBeAnOperand) {
    BigNumber x = number(QStringLiteral("-123456789"));
    // Both factors and the result are one object, so no limb may be overwritten while it is still
    // needed as a factor.
    MultBSigned(x, x, x);
    EXPECT_EQ(text(x), QStringLiteral("15241578750190521"));
    PowerB(x, 2, x);
    EXPECT_EQ(text(x), QStringLiteral("232305722798259244150093798251441"));
    // A short base's power ends in the result's own limbs, here the base's.
    BigNumber w = number(QStringLiteral("123456789012"));
    PowerB(w, 3, w);
    EXPECT_EQ(text(w), QStringLiteral("1881676372337851695957261088849728"));
    BigNumber v = number(QStringLiteral("-7"));
    PowerB(v, 5, v);
    EXPECT_EQ(text(v), QStringLiteral("-16807"));
    BigNumber y = number(QStringLiteral("100"));
    BigNumber z = number(QStringLiteral("7"));
    // The quotient replaces the dividend and the remainder replaces the divisor: 100 = 14 x 7 + 2.
    DivBSigned(y, z, y, z);
    EXPECT_EQ(text(y) + u'|' + text(z), QStringLiteral("14|2"));
}

TEST(Capacity, SumsNeedRoomForACarry) {
    const BigNumber most = number(repeated("9", 79996)); // 19999 limbs
    BigNumber c;
    AddBSigned(most, most, c);
    // Doubling 19999 limbs of 9999 carries into limb 20000, the last one there is.
    EXPECT_EQ(c.length, 20000);
    EXPECT_EQ(text(c), QStringLiteral("1") + repeated("9", 79995) + QStringLiteral("8"));
    const BigNumber full = number(QStringLiteral("1") + repeated("0", 79996)); // 20000 limbs
    // Adding 1 to this number would carry nowhere, but the limit is on the length of the operands,
    // not on the actual sum.
    EXPECT_EQ(failureOf([&] { AddBSigned(full, number(QStringLiteral("1")), c); }),
              ErrorKind::Other);
    EXPECT_EQ(failureOf([&] { AddBSigned(full, full, c); }), ErrorKind::Other);
    // Subtracting -1 is an addition of magnitudes, so it falls under the limit for sums.
    EXPECT_EQ(failureOf([&] { MinusBSigned(full, number(QStringLiteral("-1")), c); }),
              ErrorKind::Other);
    // Opposite signs subtract, which needs no extra limb.
    AddBSigned(full, number(QStringLiteral("-1")), c);
    EXPECT_EQ(text(c), repeated("9", 79996));
}

TEST(Capacity, ProductsHoldTwentyThousandLimbsTogether) {
    const BigNumber tenThousand = number(repeated("9", 40000));
    const BigNumber oneMore = number(QStringLiteral("1") + repeated("0", 40000));
    BigNumber c;
    MultBSigned(tenThousand, tenThousand, c);
    // The square of n nines is n - 1 nines, an 8, n - 1 zeros and a 1, as in 99 x 99 = 9801.
    EXPECT_EQ(text(c), repeated("9", 39999) + QStringLiteral("8") + repeated("0", 39999) +
                           QStringLiteral("1"));
    // 10000 and 10001 limbs come to 20001 together, one over the limit.
    EXPECT_EQ(failureOf([&] { MultBSigned(tenThousand, oneMore, c); }), ErrorKind::Other);
    // A factor 0 or 1 is no product.
    const BigNumber full = number(repeated("7", 80000));
    // A factor 1 is answered by a copy, which lets a number of 20000 limbs through although the
    // lengths add up to 20001.
    MultBSigned(full, number(QStringLiteral("1")), c);
    EXPECT_EQ(text(c), repeated("7", 80000));
    MultBSigned(number(QStringLiteral("0")), full, c);
    EXPECT_EQ(text(c), QStringLiteral("0"));
    EXPECT_EQ(failureOf([&] { MultBSigned(full, number(QStringLiteral("2")), c); }),
              ErrorKind::Other);
}

struct Power {
    const char* name;
    const char* base;
    // A plain integer, not a BigNumber; zero and negative values are accepted.
    int32_t exponent;
    const char* result;
};

void PrintTo(const Power& p, std::ostream* os) {
    *os << p.name;
}

class PowerCases : public ::testing::TestWithParam<Power> {};

TEST_P(PowerCases, RaisesTheBase) {
    const Power& p = GetParam();
    BigNumber c;
    PowerB(number(QString::fromLatin1(p.base)), p.exponent, c);
    EXPECT_EQ(text(c), QString::fromLatin1(p.result));
}

// An exponent of 0 or below gives 1 for the bases tried, 0 included. A negative base keeps its
// minus for odd exponents only: -2 gives -8 for 3 and 4 for 2. The base -1 can take exponent 32767
// because its power never grows.
INSTANTIATE_TEST_SUITE_P(
    Powers, PowerCases,
    ::testing::Values(
        Power{"moins_2_puissance_3", "-2", 3, "-8"}, Power{"moins_2_puissance_2", "-2", 2, "4"},
        Power{"moins_2_puissance_1", "-2", 1, "-2"}, Power{"0_puissance_0", "0", 0, "1"},
        Power{"5_puissance_moins_1", "5", -1, "1"}, Power{"0_puissance_5", "0", 5, "0"},
        Power{"moins_1_puissance_32767", "-1", 32767, "-1"},
        Power{"2_puissance_100", "2", 100, "1267650600228229401496703205376"},
        Power{"10000_puissance_7", "10000", 7, "10000000000000000000000000000"},
        Power{"3_puissance_200", "3", 200,
              "265613988875874769338781322035779626829233452653394495974574961739092490901302182"
              "994384699044001"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Capacity, PowerFailsAtTheFirstProductTooLong) {
    BigNumber c;
    // 10000^e has e + 1 limbs and is built as 10000 times 10000^(e - 1): two limbs and e.
    PowerB(number(QStringLiteral("10000")), 19998, c);
    // The last product has factors of 2 and 19998 limbs, exactly 20000 together. Its value is a 1
    // followed by 4 x 19998 = 79992 zeros.
    EXPECT_EQ(text(c), QStringLiteral("1") + repeated("0", 79992));
    // Here the factors have 2 and 19999 limbs. The power itself would fit in 20000 limbs, but the
    // product that builds it is refused.
    EXPECT_EQ(failureOf([&] { PowerB(number(QStringLiteral("10000")), 19999, c); }),
              ErrorKind::Other);
    // 9999^20000 has all 80000 digits; one factor more needs 20001 limbs.
    PowerB(number(QStringLiteral("9999")), 20000, c);
    EXPECT_EQ(c.length, 20000);
    EXPECT_TRUE(text(c).startsWith(QStringLiteral("135321749482")));
    EXPECT_EQ(failureOf([&] { PowerB(number(QStringLiteral("9999")), 20001, c); }),
              ErrorKind::Other);
    // The largest 32-bit exponent must end in the same failure, which comes at the first product
    // that is too long and so well before the exponent is used up.
    EXPECT_EQ(failureOf([&] { PowerB(number(QStringLiteral("2")), 2147483647, c); }),
              ErrorKind::Other);
}

TEST(Factorial, UpTo10294) {
    BigNumber c;
    // Values below 2, negative ones included, give 1.
    for (int32_t n : {-3, 0, 1}) {
        Factorial(n, c);
        EXPECT_EQ(text(c), QStringLiteral("1")) << n;
    }
    Factorial(5, c);
    EXPECT_EQ(text(c), QStringLiteral("120"));
    Factorial(25, c);
    EXPECT_EQ(text(c), QStringLiteral("15511210043330985984000000"));
    Factorial(10294, c);
    const QString digits = text(c);
    // The result is far below 80000 digits, so the limit of 10294 does not come from the capacity
    // of a number.
    EXPECT_EQ(digits.size(), 36838);
    EXPECT_TRUE(digits.startsWith(QStringLiteral("20862778735688855711")));
    // The zeros count the factors 5 in 10294!: 2058 + 411 + 82 + 16 + 3 = 2570, from dividing
    // 10294 by 5, 25, 125, 625 and 3125.
    EXPECT_TRUE(digits.endsWith(repeated("0", 2570)));
    // The digit just before those zeros must not be 0, which makes their number exactly 2570.
    EXPECT_NE(digits[digits.size() - 2571], u'0');
    // The kind is Overflow here, whereas numbers that grow too long fail with Other.
    EXPECT_EQ(failureOf([&] { Factorial(10295, c); }), ErrorKind::Overflow);
    EXPECT_EQ(failureOf([&] { Factorial(32767, c); }), ErrorKind::Overflow);
}

// For n of 0 or more, n = root x root + remainder, with the root rounded down.
struct Root {
    const char* name;
    const char* n;
    const char* root;
    const char* remainder;
};

void PrintTo(const Root& r, std::ostream* os) {
    *os << r.name;
}

class SquareRootCases : public ::testing::TestWithParam<Root> {};

TEST_P(SquareRootCases, GivesRootAndRemainder) {
    const Root& r = GetParam();
    BigNumber c, d;
    SqrtB(number(QString::fromLatin1(r.n)), c, d);
    EXPECT_EQ(text(c), QString::fromLatin1(r.root));
    EXPECT_EQ(text(d), QString::fromLatin1(r.remainder));
}

// 99999999 has the largest remainder its root allows, twice the root: 9999 x 9999 = 99980001, and
// 19998 more. Adding 1 gives 100000000, where the root moves on to 10000 and the remainder falls
// to 0. A negative number gives 0 and 0 without failing.
INSTANTIATE_TEST_SUITE_P(
    Roots, SquareRootCases,
    ::testing::Values(Root{"2", "2", "1", "1"}, Root{"0", "0", "0", "0"},
                      Root{"99999999", "99999999", "9999", "19998"},
                      Root{"100000000", "100000000", "10000", "0"},
                      // Perfect squares past 10^16, where the root is
                      // worked out limb by limb.
                      Root{"dix_puissance_16", "10000000000000000", "100000000", "0"},
                      Root{"carre_de_vingt_chiffres", "152415787532388367501905199875019052100",
                           "12345678901234567890", "0"},
                      Root{"carre_de_quarante_fois_9",
                           "999999999999999999999999999999999999999800000000"
                           "00000000000000000000000000000001",
                           "9999999999999999999999999999999999999999", "0"},
                      Root{"trente_chiffres", "123456789012345678901234567890", "351364182882014",
                           "298878189871694"},
                      Root{"moins_4", "-4", "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
