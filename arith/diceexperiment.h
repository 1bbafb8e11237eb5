#pragma once

#include "arith/progressrange.h"

#include <QString>
#include <cstdint>
#include <vector>

// Three dice with as many faces as the pupil wants, thrown many times: every draw, every sum
// of the three, and their means.
namespace DiceExperiment {

struct Plan {
    int throws = 0;
    // The progress bar from 1 to the number of throws.
    ProgressRange progress;
};

// The number of throws, rounded to a whole number. Fails as ToInteger does (an empty or
// non-numeric count, one beyond 32 bits), and as the progress bar does for a count of 0 or
// below (OtherError).
Plan plan(const QString& count);

// The highest face, from the range typed: every draw lies from 1 to it. The range is rounded to
// a whole number (2,5 gives 3), and a range of 0 throws only ones. Fails on an empty or
// non-numeric range, and on one of -0,5 or below, which leaves no face to draw (OtherError).
int highestFace(const QString& range);

struct Draws {
    // The first, second and third draw of every throw, and the sum of the three.
    std::vector<int64_t> first, second, third, sums;
};

// Each face equally likely, from a generator seeded with the seed.
Draws throwDice(int throws, int highestFace, uint64_t seed);
// A seed from the clock, new at every experiment.
uint64_t clockSeed();

struct Means {
    QString sums, first, second, third;
};
// Each mean over the throws, to 6 decimals.
Means means(const Draws& draws);

} // namespace DiceExperiment
