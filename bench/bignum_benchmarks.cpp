// The big-number operations at the capacity of the window, from numbers in memory to numbers
// in memory (the text conversions have their own figures).
#include "bench/windowoperations.h"
#include "bignum/digitstrings.h"
#include "bignum/module2.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

using namespace Module2;

namespace {

// The generator's sequence is fixed by the C++ standard, so a seed gives the same digits on every
// run and figures from separate runs measure the same operands. The count must be at least 1,
// since the first digit is looked at after the loop.
QString digits(int count, uint64_t seed) {
    std::mt19937_64 random(seed);
    QString s(count, u'0');
    for (int i = 0; i < count; ++i)
        s[i] = QChar(u'0' + int(random() % 10));
    // A leading zero would leave the value with fewer digits than asked, and so perhaps with fewer
    // limbs than the benchmark's name says.
    if (s[0] == u'0')
        s[0] = u'7';
    return s;
}

// Called before the timed loops, which keeps the reading of the text out of the figures of the
// operations below.
BigNumber parsed(const QString& text) {
    BigNumber n;
    TextToBigNumber(text, n);
    return n;
}

// One n takes the result of each pass, so from the second pass on the conversion overwrites a
// number that is already filled.
void TextToBigNumber80000(benchmark::State& state) {
    const QString text = digits(80000, 1);
    BigNumber n;
    for (auto _ : state)
        TextToBigNumber(text, n);
}
BENCHMARK(TextToBigNumber80000)->Unit(benchmark::kMicrosecond);

void BigNumberToText80000(benchmark::State& state) {
    const BigNumber n = parsed(digits(80000, 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(BigNumberToText(n));
}
BENCHMARK(BigNumberToText80000)->Unit(benchmark::kMicrosecond);

// A limb holds 4 digits, so 79996 digits make 19999 limbs, the longest operand that
// kSumOperandTooLong still allows.
void AddBSigned19999Limbs(benchmark::State& state) {
    const BigNumber a = parsed(digits(79996, 2)), b = parsed(digits(79996, 3));
    BigNumber c;
    for (auto _ : state)
        AddBSigned(a, b, c);
}
BENCHMARK(AddBSigned19999Limbs)->Unit(benchmark::kMicrosecond);

// 40000 digits are 10000 limbs; the two factors together reach 20000 limbs, the most that
// kProductTooLong lets through.
void MultBSigned10000By10000Limbs(benchmark::State& state) {
    const BigNumber a = parsed(digits(40000, 4)), b = parsed(digits(40000, 5));
    BigNumber c;
    for (auto _ : state)
        MultBSigned(a, b, c);
}
BENCHMARK(MultBSigned10000By10000Limbs)->Unit(benchmark::kMicrosecond);

// The dividend fills the capacity of 80000 digits and the divisor has half its limbs, so both the
// quotient and the divisor are long.
void DivBSigned20000By10000Limbs(benchmark::State& state) {
    const BigNumber a = parsed(digits(80000, 6)), b = parsed(digits(40000, 7));
    BigNumber c, d;
    for (auto _ : state)
        DivBSigned(a, b, c, d);
}
BENCHMARK(DivBSigned20000By10000Limbs)->Unit(benchmark::kMicrosecond);

// Five digits need two limbs (8 and 5446), so this divisor is short yet does not fit in a single
// limb.
void DivBSigned20000LimbsByFiveDigits(benchmark::State& state) {
    const BigNumber a = parsed(digits(80000, 8)), b = parsed(QStringLiteral("85446"));
    BigNumber c, d;
    for (auto _ : state)
        DivBSigned(a, b, c, d);
}
BENCHMARK(DivBSigned20000LimbsByFiveDigits)->Unit(benchmark::kMicrosecond);

// Within this function the plain name PowerB means the benchmark itself, so the library's routine
// is called with its namespace.
void PowerB(benchmark::State& state, const char* base, int32_t exponent) {
    const BigNumber a = parsed(QString::fromLatin1(base));
    BigNumber c;
    for (auto _ : state)
        Module2::PowerB(a, exponent, c);
}
// The three results differ in length: 9864 digits for this one, 65391 for 99 to the 32767th and
// 70916 for 12345678 to the 10000th, all within the capacity of 80000.
BENCHMARK_CAPTURE(PowerB, 2_32767, "2", 32767)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PowerB, 99_32767, "99", 32767)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PowerB, 12345678_10000, "12345678", 10000)->Unit(benchmark::kMicrosecond);

// 10294 is the last factorial that kFactorialTooLarge names as computable.
void Factorial10294(benchmark::State& state) {
    BigNumber c;
    for (auto _ : state)
        Factorial(10294, c);
}
BENCHMARK(Factorial10294)->Unit(benchmark::kMicrosecond);

// The root of an 80000-digit number has 40000 digits.
void SqrtB20000Limbs(benchmark::State& state) {
    const BigNumber a = parsed(digits(80000, 9));
    BigNumber c, d;
    for (auto _ : state)
        SqrtB(a, c, d);
}
BENCHMARK(SqrtB20000Limbs)->Unit(benchmark::kMicrosecond);

// StrMod works on the texts themselves, so nothing is parsed first. 32000 digits stay below the
// 32767 characters that kTextTooLong gives as the limit for texts.
void StrMod32000By16000Digits(benchmark::State& state) {
    const QString a = digits(32000, 10), b = digits(16000, 11);
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::StrMod(a, b));
}
BENCHMARK(StrMod32000By16000Digits)->Unit(benchmark::kMicrosecond);

// The ten cases of the shared anchor benchmark whole, through the window's own calls from the
// typed texts to the shown texts, as the benchmark command times them once: these are their
// steady-state figures.
void WholeCase(benchmark::State& state, const char* op, const QString& a, const QString& b) {
    // Both texts are put in the list even for fact and isqrt, whose second one is empty: run
    // returns for those two before it reads it.
    const std::vector<QString> operands = {a, b};
    for (auto _ : state)
        benchmark::DoNotOptimize(WindowOperations::run(op, operands));
}
// The macro wraps its arguments in a lambda, so digits() runs at each start of the case but before
// the timed loop.
BENCHMARK_CAPTURE(WholeCase, add, "add", digits(79996, 12), digits(79996, 13))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCase, mul, "mul", digits(40000, 14), digits(40000, 15))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCase, div, "divmod", digits(80000, 16), digits(40000, 17))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCase, divsmall, "divmod", digits(80000, 18), QStringLiteral("85446"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCase, pow_2_32767, "pow", QStringLiteral("2"), QStringLiteral("32767"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCase, pow_99_32767, "pow", QStringLiteral("99"), QStringLiteral("32767"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCase, pow_12345678_10000, "pow", QStringLiteral("12345678"),
                  QStringLiteral("10000"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCase, fact_10294, "fact", QStringLiteral("10294"), QString())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCase, sqrt, "isqrt", digits(80000, 19), QString())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCase, mod, "mod", digits(32000, 20), digits(16000, 21))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
