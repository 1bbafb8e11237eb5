// The factor lines of the fractions window on the products that cost most: a prime and a
// product of two large primes near the 64-bit limit, and the longest line (2 to the 62nd).
#include "arith/factorline.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

void PrimeFactorsOfLargestPrimeBelow2To63(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(primeFactors(9223372036854775783ull));
}
BENCHMARK(PrimeFactorsOfLargestPrimeBelow2To63);

void PrimeFactorsOfTwoPrimesOf31And32Bits(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(primeFactors(2147483647ull * 4294967291ull));
}
BENCHMARK(PrimeFactorsOfTwoPrimesOf31And32Bits);

void FactorLineOfAPrimeNear3E9Times2To30(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(factorLine(3000000019.0, 1073741824.0));
}
BENCHMARK(FactorLineOfAPrimeNear3E9Times2To30);

void FactorLineOf2To62(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(factorLine(2147483648.0, 2147483648.0));
}
BENCHMARK(FactorLineOf2To62);

} // namespace

BENCHMARK_MAIN();
