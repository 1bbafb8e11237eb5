/*
 * Runs the Primes functions over known values, from two typed bounds to a saved list. Bounds
 * become a plan holding a range and progress bar settings, or fail with a MathError of a given
 * kind. The listing is compared with short hand-written lists, then with plain trial division, and
 * single numbers are typed in to get a verdict. Table-driven suites feed one case at a time to a
 * test body, while the list file tests write into a temporary folder of their own.
 */
#include "arith/primes.h"

#include "common/errors.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Primes::Verdict;

// Cases over the limit leave out progress, from and to, because the test returns before comparing
// them.
struct PlanCase {
    const char* name;
    const char* lower;
    const char* upper;
    bool overLimit;
    ProgressRange progress;
    int64_t from, to;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. A failing case is then reported by its name.
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

class ListingPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ListingPlans, ReadBothBoundsAndSetTheProgressBar) {
    const PlanCase& c = GetParam();
    const Primes::ListingPlan plan =
        Primes::planListing(QString::fromUtf8(c.lower), QString::fromUtf8(c.upper));
    EXPECT_EQ(plan.overLimit, c.overLimit);
    // Past the limit, the flag is the one part of the plan that is checked.
    if (c.overLimit)
        return;
    EXPECT_EQ(plan.progress.minimum, c.progress.minimum);
    EXPECT_EQ(plan.progress.maximum, c.progress.maximum);
    EXPECT_EQ(plan.progress.value, c.progress.value);
    EXPECT_EQ(plan.from, c.from);
    EXPECT_EQ(plan.to, c.to);
}

// The limit of 1000000 is itself accepted, and 1000001 exceeds it on either side, even with the
// bounds reversed. Halves round to the even neighbour: 2,5 gives 2 while 7,5 gives 8. The names
// become part of the test names, so they must be unique and keep to letters, digits and
// underscores, which is why the comma of 2,5 turns into an underscore.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ListingPlans,
    ::testing::Values(
        PlanCase{"1_et_30", "1", "30", false, {1, 30, 1}, 1, 30},
        PlanCase{"0_et_1000000_accepte", "0", "1000000", false, {0, 1000000, 0}, 0, 1000000},
        PlanCase{"10_et_10", "10", "10", false, {10, 10, 10}, 10, 10},
        PlanCase{"2_5_et_7_5_arrondis_au_pair", "2,5", "7,5", false, {2, 8, 2}, 2, 8},
        PlanCase{"1_et_1000001", "1", "1000001", true},
        PlanCase{"1000001_et_1", "1000001", "1", true},
        PlanCase{"3000000000_et_5_au_dela_de_la_limite", "3000000000", "5", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    const char* lower;
    const char* upper;
    ErrorKind kind;
    const char* description = ""; // checked when given
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ListingFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ListingFailures, FailOfTheirKind) {
    const FailureCase& c = GetParam();
    try {
        Primes::planListing(QString::fromUtf8(c.lower), QString::fromUtf8(c.upper));
        // Reached when nothing was thrown. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure itself.
        FAIL() << "no failure";
    } catch (const MathError& e) {
        EXPECT_EQ(e.kind(), c.kind);
        EXPECT_FALSE(e.description().isEmpty());
        // The default description is an empty string, whose first character is the terminating
        // zero, so such cases check the kind and that some text is present.
        if (*c.description) {
            EXPECT_EQ(e.description(), QString::fromUtf8(c.description));
        }
    }
}

// A large negative bound fails with Overflow, whereas 3000000000 in the plans above is merely over
// the limit. Empty text and letters are both type mismatches.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ListingFailures,
    ::testing::Values(
        // The bar takes the maximum first: it lowers the minimum to 10, then refuses the
        // position 30, and the pupil reads the range it then has.
        FailureCase{"30_et_10", "30", "10", ErrorKind::Other,
                    "La barre de progression refuse la valeur 30 pour sa position (elle doit être "
                    "comprise entre 10 et 10)."},
        FailureCase{"moins_5_et_10", "-5", "10", ErrorKind::Other,
                    "La barre de progression refuse la valeur -5 pour son minimum (elle doit être "
                    "positive ou nulle)."},
        FailureCase{"moins_5_et_moins_1", "-5", "-1", ErrorKind::Other},
        FailureCase{"borne_vide", "", "10", ErrorKind::TypeMismatch},
        FailureCase{"borne_en_lettres", "1", "abc", ErrorKind::TypeMismatch},
        FailureCase{"moins_3000000000", "-3000000000", "5", ErrorKind::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

// Both bounds are inclusive, and a range without primes gives an empty list. With 49 as upper
// bound, 7 itself must still be used to strike out 7 x 7, so a sieve stopping one short of the
// root would list 49.
TEST(PrimesBetween, ListsTheRangesOfTheWindow) {
    using List = std::vector<int64_t>;
    EXPECT_EQ(Primes::primesBetween(1, 30), (List{2, 3, 5, 7, 11, 13, 17, 19, 23, 29}));
    EXPECT_EQ(Primes::primesBetween(0, 3), (List{2, 3}));
    EXPECT_EQ(Primes::primesBetween(0, 1), List{});
    EXPECT_EQ(Primes::primesBetween(10, 10), List{});
    EXPECT_EQ(Primes::primesBetween(24, 28), List{});
    EXPECT_EQ(Primes::primesBetween(40, 49), (List{41, 43, 47})); // up to a prime's square
    // A range of one prime lists it.
    EXPECT_EQ(Primes::primesBetween(7, 7), List{7});
    EXPECT_EQ(Primes::primesBetween(2, 2), List{2});
    EXPECT_EQ(Primes::primesBetween(999980, 1000000), (List{999983}));
}

TEST(PrimesBetween, UpToAMillionThereAre78498) {
    const std::vector<int64_t> all = Primes::primesBetween(0, 1000000);
    // An assertion that stops the test, since front and back on an empty vector are undefined.
    ASSERT_EQ(all.size(), 78498u);
    EXPECT_EQ(all.front(), 2);
    EXPECT_EQ(all.back(), 999983);
}

// Trial division by every whole number up to the square root: slow, and plainly right.
bool isPrimeByTrialDivision(int64_t n) {
    // Without this, 0 and 1 would skip the loop below and count as primes.
    if (n < 2)
        return false;
    // The comparison includes equality so that squares of primes are caught: for 49, d reaches 7
    // and 7 x 7 <= 49 still holds.
    for (int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

TEST(PrimesBetween, TheSieveAgreesWithTrialDivision) {
    std::vector<int64_t> expected;
    for (int64_t n = 0; n <= 50000; ++n)
        if (isPrimeByTrialDivision(n))
            expected.push_back(n);
    EXPECT_EQ(Primes::primesBetween(0, 50000), expected);
    // A second range starting far above zero checks that positions in the sieve are matched to the
    // right numbers when the lower bound is large.
    std::vector<int64_t> top;
    for (int64_t n = 990000; n <= 1000000; ++n)
        if (isPrimeByTrialDivision(n))
            top.push_back(n);
    EXPECT_EQ(Primes::primesBetween(990000, 1000000), top);
}

struct VerdictCase {
    const char* typed;
    Verdict verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.typed;
}

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, OfTheNumberTyped) {
    EXPECT_EQ(Primes::primality(QString::fromUtf8(GetParam().typed)), GetParam().verdict);
}

// The limit is inclusive: 1000000000000 still gets a real verdict, and one more is TooLarge. The
// two products of primes near a million have no divisor below 999979, so the search has to run
// almost to the square root, or right to it for 999983 squared. Spaces around the number, a
// decimal comma and an exponent are all accepted.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Verdicts,
    ::testing::Values(VerdictCase{"97", Verdict::Prime}, VerdictCase{"2", Verdict::Prime},
                      VerdictCase{"3", Verdict::Prime}, VerdictCase{"11", Verdict::Prime},
                      VerdictCase{"49", Verdict::NotPrime}, VerdictCase{"121", Verdict::NotPrime},
                      VerdictCase{"1369", Verdict::NotPrime}, // 37 x 37
                      VerdictCase{"999999999989", Verdict::Prime},
                      VerdictCase{"999962000357", Verdict::NotPrime}, // 999983 x 999979
                      VerdictCase{"999966000289", Verdict::NotPrime}, // 999983 x 999983
                      VerdictCase{"1000000000000", Verdict::NotPrime},
                      VerdictCase{"1000000000001", Verdict::TooLarge},
                      VerdictCase{"1E+13", Verdict::TooLarge}, VerdictCase{"0", Verdict::NotPrime},
                      VerdictCase{"1", Verdict::NotPrime}, VerdictCase{"-7", Verdict::NotPrime},
                      VerdictCase{" 97 ", Verdict::Prime},
                      // A number with a fractional part is no prime, whatever comes before
                      // its comma.
                      VerdictCase{"7,5", Verdict::NotPrime}, VerdictCase{"7,0", Verdict::Prime}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so other characters are
        // replaced: "7,5" becomes 7_5 and " 97 " becomes _97_, distinct from 97. Two texts that
        // map to the same name would clash. The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name;
        for (char ch : std::string(info.param.typed))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// The divisor the test stops at is the smallest, also past the wheel's first primes.
TEST(SmallestDivisor, IsTheFirstDivisorFromTwo) {
    // A result of 0 means that no divisor was found below the number itself, which is how primes
    // come out. For 221 = 13 x 17 the smaller factor is expected.
    const std::pair<int64_t, int64_t> cases[] = {{221, 13},
                                                 {49, 7},
                                                 {1369, 37},
                                                 {91, 7},
                                                 {15, 3},
                                                 {1000000000000, 2},
                                                 {999962000357, 999979},
                                                 {97, 0},
                                                 {2, 0},
                                                 {3, 0},
                                                 {999999999989, 0}};
    for (const auto& [n, divisor] : cases)
        EXPECT_EQ(Primes::smallestDivisor(n), divisor) << n;
}

TEST(Verdicts, AreTheSentencesOfTheWindow) {
    EXPECT_EQ(Primes::verdictText(Verdict::Prime), QStringLiteral("C'est bien un nombre premier"));
    EXPECT_EQ(Primes::verdictText(Verdict::NotPrime),
              QStringLiteral("Ce nombre n'est pas un nombre premier"));
    EXPECT_EQ(Primes::verdictText(Verdict::TooLarge),
              QStringLiteral("Nombre trop grand, il doit être inférieur à 1000000000000"));
}

TEST(Verdicts, ATextThatIsNoNumberIsATypeMismatch) {
    // The decimal separator is the comma, so "12.5" is refused just like letters or an empty text.
    for (const char* typed : {"", "abc", "12.5"}) {
        try {
            Primes::primality(QString::fromUtf8(typed));
            // Records the failure and lets the loop go on to the remaining texts, unlike FAIL,
            // which would leave the test.
            ADD_FAILURE() << typed;
        } catch (const MathError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::TypeMismatch) << typed;
        }
    }
}

// The marker returned for a file that cannot be opened keeps a missing file distinct from an empty
// one, which the empty list test relies on.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

TEST(ListFile, DigitsAndCrLfReplacingAnyEarlierFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("NombresPremiers.txt"));
    // Repeated numbers are written as given, in their order, without sorting or merging.
    ASSERT_TRUE(Primes::saveListFile(folder.path(), {2, 3, 5, 7, 2, 3, 5, 7, 999983}));
    EXPECT_EQ(readAll(path), QByteArray("2\r\n3\r\n5\r\n7\r\n2\r\n3\r\n5\r\n7\r\n999983\r\n"));
    // Saving an empty list must still replace the file, leaving it with no bytes and nothing of
    // the longer list.
    ASSERT_TRUE(Primes::saveListFile(folder.path(), {}));
    EXPECT_EQ(readAll(path), QByteArray());
}

TEST(ListFile, AFolderThatCannotTakeItLeavesNoFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("absent"));
    // The missing folder is not created on the way: the save reports failure.
    EXPECT_FALSE(Primes::saveListFile(missing, {2, 3}));
    EXPECT_FALSE(QFile::exists(QDir(missing).filePath(QStringLiteral("NombresPremiers.txt"))));
    // A folder of that name where the file should go: the file cannot replace it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("NombresPremiers.txt")));
    EXPECT_FALSE(Primes::saveListFile(folder.path(), {2, 3}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

// A disk that fills up during the write keeps the earlier list and says it was not saved.
TEST(ListFile, AFullDiskKeepsTheEarlierList) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("NombresPremiers.txt"));
    ASSERT_TRUE(Primes::saveListFile(folder.path(), {2, 3}));
    // The short list takes 26 bytes with its line ends, more than the limit of 16, and the second
    // is far longer. The earlier list takes 6 bytes.
    for (const std::vector<int64_t>& numbers :
         {std::vector<int64_t>{5, 7, 11, 13, 17, 19, 23}, Primes::primesBetween(0, 100000)}) {
        // Starts as true so that the check below passes only if the save itself returned false.
        bool saved = true;
        {
            // Lives in a block of its own so that the limit object is destroyed before results are
            // checked and the folder is read.
            const FileSizeLimit disk(16);
            saved = Primes::saveListFile(folder.path(), numbers);
        }
        EXPECT_FALSE(saved) << numbers.size() << " nombres";
        EXPECT_EQ(readAll(path), QByteArray("2\r\n3\r\n")) << numbers.size() << " nombres";
        // Hidden files are included in the listing so that a leftover temporary file would show up
        // whichever way it is named.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("NombresPremiers.txt")});
    }
}

// The saved message is compared whole, with a CR LF before the folder, while the other one need
// only contain the folder.
TEST(ListFile, MessagesNameTheFolder) {
    EXPECT_EQ(Primes::savedMessage(QStringLiteral("/home/eleve/maths")),
              QStringLiteral("Le fichier à était enregistré dans le dossier du programme\r\n"
                             "/home/eleve/maths"));
    EXPECT_TRUE(Primes::notSavedMessage(QStringLiteral("/home/eleve/maths"))
                    .contains(QStringLiteral("/home/eleve/maths")));
}

} // namespace
