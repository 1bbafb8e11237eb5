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

// The most throws the count box takes (six digits), and the highest range a draw can reach
// (the range + 1 is a 32-bit whole number).
constexpr int kMostThrows = 999999;
constexpr int kHighestRange = 2147483646;
// The pupil's message when the count or the range passes its limit, however it is written
// (1E7); empty when both are within them, or when either is no number at all, which the
// experiment itself reports in its own place.
QString limitMessage(const QString& count, const QString& range);

struct Draws {
    // The first, second and third draw of every throw; a draw is at most kHighestRange.
    std::vector<uint32_t> first, second, third;

    size_t throws() const { return first.size(); }
    // The sum of the three draws of throw i (up to three times the range: past 32 bits).
    uint64_t sum(size_t i) const { return uint64_t(first[i]) + second[i] + third[i]; }
};

// Each face equally likely, from the program's generator seeded with the seed (an experiment
// takes clockSeed(), common/randomgenerator.h).
Draws throwDice(int throws, int highestFace, uint64_t seed);

struct Means {
    QString sums, first, second, third;
};
// Each mean over the throws, to 6 decimals.
Means means(const Draws& draws);

} // namespace DiceExperiment
