#pragma once

#include "arith/progressrange.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// The prime numbers window's two halves: the list of the primes between two bounds, and the
// test of one number.
namespace Primes {

inline const QString kListingLimitMessage =
    QStringLiteral("Vous ne pouvez pas mettre une limite supérieure à un million sous peine de "
                   "plantage du logiciel");
inline const QString kTestLimitMessage =
    QStringLiteral("Nombre trop grand, il doit être inférieur à 1000000000000");
inline const QString kPrimeVerdict = QStringLiteral("C'est bien un nombre premier");
inline const QString kNotPrimeVerdict = QStringLiteral("Ce nombre n'est pas un nombre premier");
inline const QString kTestFailureFirstLine = QStringLiteral("Vérifier votre case");

// The highest bound the listing takes, and the highest number the test takes.
constexpr double kListingLimit = 1000000;
constexpr double kTestLimit = 1000000000000;

struct ListingPlan {
    // A bound above the limit: the pupil is told so and nothing else happens.
    bool overLimit = false;
    // The progress bar over the bounds.
    ProgressRange progress;
    // The bounds as whole numbers.
    int64_t from = 0;
    int64_t to = 0;
};

// Reads both bounds. Fails as the conversions do (an empty bound, one beyond 32 bits) and as
// the progress bar does (a negative bound, an upper bound below the lower one).
ListingPlan planListing(const QString& lowerBound, const QString& upperBound);

// The primes p with from <= p <= to, in increasing order (to at most the listing limit).
std::vector<int64_t> primesBetween(int64_t from, int64_t to);

enum class Verdict { TooLarge, Prime, NotPrime };

// The test of the number typed: a whole number of 2 or more that no whole number from 2 to its
// square root divides. A number with a fractional part is no prime. Fails on a text that is not
// a number (type mismatch).
Verdict primality(const QString& typed);
// The smallest divisor of n from 2 to its square root, the one the test stops at; 0 when there
// is none (n prime, or below 4).
int64_t smallestDivisor(int64_t n);
// The text shown for a verdict: the limit message, or the sentence of the verdict.
QString verdictText(Verdict verdict);

// The list file: each number as its digits followed by CR LF.
inline const QString kListFileName = QStringLiteral("NombresPremiers.txt");
QByteArray listFileContent(const std::vector<int64_t>& numbers);
// Writes the list file into the folder, all or nothing. Returns false when it cannot be
// written.
bool saveListFile(const QString& folder, const std::vector<int64_t>& numbers);
// What the pupil is told after saving, naming the folder so that the file can be found.
QString savedMessage(const QString& folder);
QString notSavedMessage(const QString& folder);

} // namespace Primes
