#pragma once

#include <QString>
#include <array>

// Euclid's algorithm laid out as the GCD window shows it: eight brackets of four texts each,
// every value passing through the text shown, so that what the pupil reads is what the next
// division computes with.
namespace GcdSteps {

constexpr int kSteps = 8;
// The four texts of a bracket, in this order: dividend, divisor, remainder, quotient.
constexpr int kTextsPerStep = 4;

// The boxes as the window rewrites them before dividing: each read leniently and written back.
struct Boxes {
    QString first;
    QString second;
};
Boxes normalised(const QString& first, const QString& second);

struct Working {
    // False when a box holds zero: nothing is laid out.
    bool laidOut = false;
    // The boxes after the larger value has been put first.
    Boxes boxes;
    std::array<QString, kSteps * kTextsPerStep> texts;
    // The brackets shown, from the first; the later ones are hidden.
    int visibleSteps = kSteps;
    // The text (index into texts) shown in the large face, or -1.
    int highlighted = -1;
    // The greatest common divisor found, and "PGCD (a;b) = g", a and b the boxes as rewritten;
    // both empty when no result line is written.
    QString gcd;
    QString resultLine;
};

// From the normalised boxes; fails as the conversions do (a value beyond 32 bits: overflow).
Working workOut(const Boxes& boxes);

} // namespace GcdSteps
