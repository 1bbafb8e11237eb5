#include "arith/primes.h"

#include "common/conversions.h"
#include "common/errors.h"
#include "common/safewrite.h"

#include <QDir>
#include <cmath>

namespace Primes {

ListingPlan planListing(const QString& lowerBound, const QString& upperBound) {
    ListingPlan plan;
    const double lower = ToNumber(lowerBound);
    const double upper = ToNumber(upperBound);
    if (lower > kListingLimit || upper > kListingLimit) {
        plan.overLimit = true;
        return plan;
    }
    plan.progress =
        checkedProgressRange(ToInteger(lowerBound), ToInteger(upperBound), ToInteger(lowerBound));
    plan.from = ToLong(lowerBound);
    plan.to = ToLong(upperBound);
    return plan;
}

std::vector<int64_t> primesBetween(int64_t from, int64_t to) {
    std::vector<int64_t> primes;
    from = std::max<int64_t>(from, 2);
    if (to < from)
        return primes;
    if (to > int64_t(kListingLimit))
        throw OtherError(QStringLiteral("Borne supérieure trop grande pour la liste"));
    // Sieve of Eratosthenes: composite[n] for every n up to the upper bound.
    std::vector<char> composite(size_t(to) + 1, 0);
    for (int64_t p = 2; p * p <= to; ++p)
        if (!composite[size_t(p)])
            for (int64_t m = p * p; m <= to; m += p)
                composite[size_t(m)] = 1;
    for (int64_t n = from; n <= to; ++n)
        if (!composite[size_t(n)])
            primes.push_back(n);
    return primes;
}

namespace {
// Beyond 2, 3, 5 and 7, only the numbers prime to all four are tried as divisors.
bool isCandidate(int64_t d) {
    if (d <= 7)
        return d == 2 || d == 3 || d == 5 || d == 7;
    return d % 2 != 0 && d % 3 != 0 && d % 5 != 0 && d % 7 != 0;
}
} // namespace

int64_t smallestDivisor(int64_t n) {
    for (int64_t d = 2; d * d <= n; ++d)
        if (isCandidate(d) && n % d == 0)
            return d;
    return 0;
}

Verdict primality(const QString& typed) {
    const double value = ToNumber(typed);
    if (value > kTestLimit)
        return Verdict::TooLarge;
    if (!(value >= 2) || value != std::floor(value))
        return Verdict::NotPrime;
    return smallestDivisor(int64_t(value)) == 0 ? Verdict::Prime : Verdict::NotPrime;
}

QString verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::TooLarge:
        return kTestLimitMessage;
    case Verdict::Prime:
        return kPrimeVerdict;
    case Verdict::NotPrime:
        break;
    }
    return kNotPrimeVerdict;
}

QByteArray listFileContent(const std::vector<int64_t>& numbers) {
    QByteArray content;
    content.reserve(qsizetype(numbers.size()) * 9);
    for (int64_t n : numbers) {
        content += QByteArray::number(qlonglong(n));
        content += "\r\n";
    }
    return content;
}

bool saveListFile(const QString& folder, const std::vector<int64_t>& numbers) {
    const QByteArray content = listFileContent(numbers);
    const auto writeContent = [&content](QIODevice& file) {
        return file.write(content) == content.size();
    };
    return writeSafely(QDir(folder).filePath(kListFileName), writeContent).written;
}

QString savedMessage(const QString& folder) {
    return QStringLiteral("Le fichier à était enregistré dans le dossier du programme\r\n") +
           QDir::toNativeSeparators(folder);
}

QString notSavedMessage(const QString& folder) {
    return QStringLiteral("Le fichier ") + kListFileName +
           QStringLiteral(" n'a pas pu être enregistré dans le dossier :\r\n") +
           QDir::toNativeSeparators(folder);
}

} // namespace Primes
