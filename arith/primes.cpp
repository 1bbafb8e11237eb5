#include "arith/primes.h"

#include "common/conversions.h"
#include "common/errors.h"
#include "common/safewrite.h"

#include <QDir>
#include <algorithm>
#include <bit>
#include <cmath>

namespace Primes {

ListingPlan planListing(const QString& lowerBound, const QString& upperBound) {
    ListingPlan plan;
    const double lower = ToNumber(lowerBound);
    const double upper = ToNumber(upperBound);
    // Compared as doubles, before any conversion to an integer: a bound of 5000000000 is reported
    // as over the limit instead of failing as an overflow.
    if (lower > kListingLimit || upper > kListingLimit) {
        plan.overLimit = true;
        return plan;
    }
    // The lower bound is also the starting position. Bounds 50 and 10 fail here: the minimum drops
    // to 10, and position 50 is then above the maximum.
    plan.progress =
        checkedProgressRange(ToInteger(lowerBound), ToInteger(upperBound), ToInteger(lowerBound));
    plan.from = ToLong(lowerBound);
    plan.to = ToLong(upperBound);
    return plan;
}

namespace {
// The sieve holds the odd numbers only, one bit each (bit i for 2i + 1, set for a composite),
// in 64-bit words.
using Word = uint64_t;
constexpr int64_t kWordBits = 64;

// The odd multiples of 3, 5, 7 and 11 repeat every 3 × 5 × 7 × 11 words: the sieve starts as
// copies of that pattern, made once.
constexpr size_t kPatternWords = 3 * 5 * 7 * 11;
constexpr int64_t kPresieved[] = {3, 5, 7, 11};

const std::vector<Word>& presievedPattern() {
    static const std::vector<Word> pattern = [] {
        std::vector<Word> words(kPatternWords, 0);
        for (const int64_t p : kPresieved)
            for (int64_t i = p / 2; i < int64_t(kPatternWords) * kWordBits; i += p)
                words[size_t(i / kWordBits)] |= Word(1) << (i % kWordBits);
        return words;
    }();
    return pattern;
}

bool isCrossed(const std::vector<Word>& sieve, int64_t odd) {
    const int64_t i = odd / 2;
    return (sieve[size_t(i / kWordBits)] >> (i % kWordBits)) & 1;
}
} // namespace

std::vector<int64_t> primesBetween(int64_t from, int64_t to) {
    std::vector<int64_t> primes;
    from = std::max<int64_t>(from, 2);
    if (to < from)
        return primes;
    if (to > int64_t(kListingLimit))
        throw OtherError(QStringLiteral("Borne supérieure trop grande pour la liste"));
    // Sieve of Eratosthenes over the odd numbers up to the upper bound.
    const int64_t bits = (to + 1) / 2;
    const size_t words = size_t((bits + kWordBits - 1) / kWordBits);
    const std::vector<Word>& pattern = presievedPattern();
    std::vector<Word> sieve(words);
    for (size_t w = 0; w < words; w += kPatternWords)
        std::copy_n(pattern.begin(), std::min(kPatternWords, words - w), sieve.begin() + ptrdiff_t(w));
    // The pattern crossed out 3, 5, 7 and 11 themselves; 1 is no prime.
    for (const int64_t p : kPresieved)
        if (p / 2 < bits)
            sieve[0] &= ~(Word(1) << (p / 2));
    sieve[0] |= 1;
    for (int64_t p = 13; p * p <= to; p += 2)
        if (!isCrossed(sieve, p))
            for (int64_t i = p * p / 2; i < bits; i += p)
                sieve[size_t(i / kWordBits)] |= Word(1) << (i % kWordBits);
    // Bits past the upper bound are no numbers of the list.
    if (bits % kWordBits != 0)
        sieve[words - 1] |= ~Word(0) << (bits % kWordBits);

    size_t count = from <= 2 ? 1 : 0;
    for (const Word w : sieve)
        count += size_t(std::popcount(Word(~w)));
    primes.reserve(count);
    if (from <= 2)
        primes.push_back(2);
    // The words below the lower bound are skipped; within the first word read, the numbers
    // below it are left out.
    const int64_t firstBit = from / 2;
    for (size_t w = size_t(firstBit / kWordBits); w < words; ++w)
        for (Word open = ~sieve[w]; open != 0; open &= open - 1) {
            const int64_t n = (int64_t(w) * kWordBits + std::countr_zero(open)) * 2 + 1;
            if (n >= from)
                primes.push_back(n);
        }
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
