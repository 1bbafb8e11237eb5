#include "arith/primes.h"
#include "common/conversions.h"
#include "exercises/drawsupport.h"

#include <vector>

// The prime numbers window's test: as many primes as not, none that a glance at its last digit
// (or, further up, a small divisor) settles.
namespace Exercises::Drawing {

namespace {
struct Range {
    int64_t low, high;
    // No number divisible by one of these is drawn.
    std::vector<int64_t> obviousDivisors;
};
// Facile: 11 to 99, odd and not ending in 5; Moyen: 101 to 999, prime to 2, 3 and 5;
// Difficile: 1 001 to 9 999, prime to 2, 3, 5, 7 and 11.
const Range kRanges[] = {{11, 99, {2, 5}}, {101, 999, {2, 3, 5}}, {1001, 9999, {2, 3, 5, 7, 11}}};

bool hasObviousDivisor(int64_t n, const Range& r) {
    for (int64_t d : r.obviousDivisors)
        if (n % d == 0)
            return true;
    return false;
}
} // namespace

Drawn drawPrimality(Level level, RandomGenerator& generator) {
    const Range& r = atLevel(kRanges, level);
    // The case first, then the number among those of the case.
    const bool prime = generator.below(2) == 0;
    return firstValid([&]() -> std::optional<Drawn> {
        const int64_t n = generator.between(r.low, r.high);
        if (hasObviousDivisor(n, r))
            return std::nullopt;
        const QString typed = ToText(n);
        const Primes::Verdict verdict = Primes::primality(typed);
        if (verdict != (prime ? Primes::Verdict::Prime : Primes::Verdict::NotPrime))
            return std::nullopt;
        Drawn d;
        d.boxes = {{QStringLiteral("TextBox3"), typed}};
        d.compute = QStringLiteral("Button2"); // "Vérifier si le nombre est premier"
        d.question = QStringLiteral("%1 est-il un nombre premier ?").arg(typed);
        d.expected.kind = AnswerKind::YesNo;
        d.expected.yes = prime;
        d.expected.text = prime ? QStringLiteral("oui") : QStringLiteral("non");
        if (!prime)
            d.expected.divisor = ToText(Primes::smallestDivisor(n));
        return d;
    });
}

} // namespace Exercises::Drawing
