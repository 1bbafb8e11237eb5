#pragma once

#include "arith/progressrange.h"
#include "common/unsetvector.h"

#include <QString>
#include <array>
#include <cstddef>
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

// The throws of an experiment, held compactly: each face in as few bytes as the highest face
// needs (one for dice up to 255 faces, two up to 65535, four beyond), the totals of each die
// kept as the throws come, the sums worked out when read.
class Draws {
public:
    Draws() = default; // no throws yet, faces of any size
    // Room for `throws` throws of dice from 1 to highestFace.
    Draws(uint32_t highestFace, size_t throws);

    // Appends a throw (each face at most the highest face).
    void add(uint32_t first, uint32_t second, uint32_t third);

    size_t throws() const { return throws_; }
    // The face of die 0, 1 or 2 in throw i.
    uint32_t face(int die, size_t i) const;
    uint32_t first(size_t i) const { return face(0, i); }
    uint32_t second(size_t i) const { return face(1, i); }
    uint32_t third(size_t i) const { return face(2, i); }
    // The sum of the three draws of throw i (up to three times the range: past 32 bits).
    uint64_t sum(size_t i) const { return uint64_t(first(i)) + second(i) + third(i); }
    // The sum of die 0, 1 or 2 over every throw.
    uint64_t total(int die) const { return totals_[size_t(die)]; }
    // The bytes each face takes.
    int bytesPerFace() const { return width_; }

private:
    friend Draws throwDice(int throws, int highestFace, uint64_t seed);

    int width_ = 4;
    size_t throws_ = 0;
    // One of the three holds the faces, by width: first, second, third die.
    // (Each column is sized once and written whole by the throws: never zeroed first.)
    std::array<UnsetVector<uint8_t>, 3> narrow_;
    std::array<UnsetVector<uint16_t>, 3> middle_;
    std::array<UnsetVector<uint32_t>, 3> wide_;
    std::array<uint64_t, 3> totals_{};
};

// Each face equally likely and every throw independent of the others, from eight lanes of the
// program's generator seeded with the seed (common/randomlanes.h; an experiment takes
// clockSeed()). Up to 2642245 faces, a throw takes one 64-bit draw, whose value below faces³
// (Lemire's multiply-and-reject) gives the three faces as its digits; beyond, one draw a face.
Draws throwDice(int throws, int highestFace, uint64_t seed);

struct Means {
    QString sums, first, second, third;
};
// Each mean over the throws, to 6 decimals.
Means means(const Draws& draws);

} // namespace DiceExperiment
