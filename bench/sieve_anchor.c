/* The floor of the prime listing on this machine: a tight sieve of Eratosthenes to a million.
 * Odd numbers only, one bit each, the multiples of 3, 5, 7 and 11 laid down at once from a
 * pattern of 1155 words, then the other primes up to 1000 crossed out, then the primes read
 * word by word into a list (2 first). Storage is allocated once and reused by every run.
 *
 *   mathivo-bench-sieve-anchor [REPEATS]
 *
 * Prints the number of primes and the last one, then `elapsed_s=` on standard error: the median
 * of the runs, from the empty sieve to the full list.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define LIMIT 1000000u
/* Bit i stands for the odd number 2i + 1. */
#define BITS ((LIMIT + 1) / 2)
#define WORDS ((BITS + 63) / 64)
/* 3 × 5 × 7 × 11 words: the crossings of those four primes repeat with this period. */
#define PATTERN_WORDS 1155u

static uint64_t pattern[PATTERN_WORDS];
static uint64_t sieve[WORDS + PATTERN_WORDS];
static uint32_t primes[80000];

static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

static void cross(uint64_t* words, uint32_t bits, uint32_t p) {
    for (uint32_t i = (p * p) / 2; i < bits; i += p)
        words[i >> 6] |= (uint64_t)1 << (i & 63);
}

static size_t list_primes(void) {
    /* A set bit is a composite; 1 (bit 0) counts as one. */
    memset(pattern, 0, sizeof pattern);
    static const uint32_t small[] = {3, 5, 7, 11};
    for (int k = 0; k < 4; ++k)
        for (uint32_t i = small[k] / 2; i < PATTERN_WORDS * 64; i += small[k])
            pattern[i >> 6] |= (uint64_t)1 << (i & 63);
    for (size_t w = 0; w < WORDS; w += PATTERN_WORDS)
        memcpy(sieve + w, pattern, sizeof pattern);
    /* The pattern crossed the four primes themselves out; they are put back. */
    sieve[0] &= ~((uint64_t)1 << 1 | (uint64_t)1 << 2 | (uint64_t)1 << 3 | (uint64_t)1 << 5);
    sieve[0] |= 1;
    for (uint32_t p = 13; p * p <= LIMIT; p += 2)
        if (!(sieve[p / 2 >> 6] >> (p / 2 & 63) & 1))
            cross(sieve, BITS, p);
    /* Bits past the limit count as composites. */
    sieve[WORDS - 1] |= BITS % 64 ? ~(uint64_t)0 << (BITS % 64) : 0;
    size_t n = 0;
    primes[n++] = 2;
    for (size_t w = 0; w < WORDS; ++w)
        for (uint64_t free_bits = ~sieve[w]; free_bits; free_bits &= free_bits - 1)
            primes[n++] = (uint32_t)((w * 64 + (size_t)__builtin_ctzll(free_bits)) * 2 + 1);
    return n;
}

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    const int repeats = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 21;
    double* seconds = malloc(sizeof(double) * (size_t)repeats);
    size_t count = 0;
    for (int r = 0; r < repeats; ++r) {
        const double start = now();
        count = list_primes();
        seconds[r] = now() - start;
    }
    qsort(seconds, (size_t)repeats, sizeof(double), by_value);
    printf("%zu\n%u\n", count, primes[count - 1]);
    fprintf(stderr, "elapsed_s=%.9f\n", seconds[repeats / 2]);
    free(seconds);
    return count == 78498 && primes[count - 1] == 999983 ? 0 : 1;
}
