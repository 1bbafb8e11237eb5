/* The floor of the dice experiment on this machine: 999,999 throws of three six-faced dice.
 * Eight xoshiro256** generators side by side (lanes a compiler can keep in vector registers),
 * each 64-bit draw giving the three dice of a throw at once (a value below 6³ = 216 by
 * Lemire's multiply-and-reject, read in base 6); the three dice and the sum stored a byte
 * each, in storage allocated once and reused by every run, and the four totals for the means.
 *
 *   mathivo-bench-dice-anchor [REPEATS]
 *
 * Prints the count and the four means (first, second, third die, sums) to 6 decimals, then
 * `elapsed_s=` on standard error: the median of the runs, from the seed to the means.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#define THROWS 999999
#define LANES 8
#define FACES 6u
#define TRIPLES (FACES * FACES * FACES)

static uint8_t first[THROWS], second[THROWS], third[THROWS], sums[THROWS];
static uint64_t state[4][LANES];

static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

static uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

static void seed_lanes(uint64_t seed) {
    for (int lane = 0; lane < LANES; ++lane)
        for (int word = 0; word < 4; ++word) {
            uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            state[word][lane] = z ^ (z >> 31);
        }
}

/* One step of every lane. */
static void next_lanes(uint64_t out[LANES]) {
    for (int l = 0; l < LANES; ++l) {
        out[l] = rotl(state[1][l] * 5, 7) * 9;
        const uint64_t t = state[1][l] << 17;
        state[2][l] ^= state[0][l];
        state[3][l] ^= state[1][l];
        state[1][l] ^= state[2][l];
        state[0][l] ^= state[3][l];
        state[2][l] ^= t;
        state[3][l] = rotl(state[3][l], 45);
    }
}

/* The three faces of each value below 216, and their sum. */
static uint8_t face_of[3][TRIPLES], sum_of[TRIPLES];

static void read_triples(void) {
    for (unsigned t = 0; t < TRIPLES; ++t) {
        face_of[0][t] = (uint8_t)(t / 36 + 1);
        face_of[1][t] = (uint8_t)(t / 6 % 6 + 1);
        face_of[2][t] = (uint8_t)(t % 6 + 1);
        sum_of[t] = (uint8_t)(face_of[0][t] + face_of[1][t] + face_of[2][t]);
    }
}

static void store(int i, unsigned triple, uint64_t totals[3]) {
    first[i] = face_of[0][triple];
    second[i] = face_of[1][triple];
    third[i] = face_of[2][triple];
    sums[i] = sum_of[triple];
    totals[0] += first[i];
    totals[1] += second[i];
    totals[2] += third[i];
}

static void throw_dice(uint64_t seed, uint64_t totals[4]) {
    seed_lanes(seed);
    const uint64_t threshold = (0 - (uint64_t)TRIPLES) % TRIPLES;
    uint64_t drawn[LANES], t[3] = {0, 0, 0};
    int i = 0;
    while (i < THROWS) {
        next_lanes(drawn);
        unsigned triple[LANES];
        int rejected = 0;
        for (int l = 0; l < LANES; ++l) {
            const __uint128_t m = (__uint128_t)drawn[l] * TRIPLES;
            triple[l] = (unsigned)(m >> 64);
            rejected |= (uint64_t)m < threshold;
        }
        if (!rejected && i + LANES <= THROWS) {
            for (int l = 0; l < LANES; ++l)
                store(i + l, triple[l], t);
            i += LANES;
            continue;
        }
        /* The last throws, or a step with a draw to reject (about once in 10^16). */
        for (int l = 0; l < LANES && i < THROWS; ++l)
            if ((uint64_t)((__uint128_t)drawn[l] * TRIPLES) >= threshold)
                store(i++, triple[l], t);
    }
    totals[0] = t[0];
    totals[1] = t[1];
    totals[2] = t[2];
    totals[3] = t[0] + t[1] + t[2];
}

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    const int repeats = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 21;
    double* seconds = malloc(sizeof(double) * (size_t)repeats);
    uint64_t totals[4] = {0, 0, 0, 0};
    read_triples();
    for (int r = 0; r < repeats; ++r) {
        const double start = now();
        throw_dice(20240601u + (uint64_t)r, totals);
        seconds[r] = now() - start;
    }
    qsort(seconds, (size_t)repeats, sizeof(double), by_value);
    printf("%d\n", THROWS);
    for (int k = 0; k < 4; ++k)
        printf("%.6f\n", (double)totals[k] / THROWS);
    fprintf(stderr, "elapsed_s=%.9f\n", seconds[repeats / 2]);
    free(seconds);
    return 0;
}
