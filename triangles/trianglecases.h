#pragma once

#include "common/module1.h"
#include "triangles/generaltriangle.h"

#include <initializer_list>

namespace TriangleCases {

// The kinds of case of the general triangle, each with the roles its elements play, and the
// one routine that works out every case of that kind.

// Two sides P and Q with the angle between them; R the third side, Y the angle opposite P and
// Z the angle opposite Q. The law-of-cosines line names the squares in an order of its own.
struct SidesAroundAngle {
    Element angle, p, q, r, y, z;
    const char* cosineLaw;
};

struct ThreeSides {};

// X the given angle, O the given side opposite it, D the other given side; R the side found,
// Y the angle opposite D, Z the third angle. Only the larger third side is given.
struct SideOppositeAngle {
    Element x, o, d, r, y, z;
};

// The side P between the angles U and V; Su and Sv the sides opposite them, Z the third angle.
struct SideBetweenAngles {
    Element u, p, v, su, sv, z;
};

// The side P, the angle Y opposite it and another angle X (U and V the two in the order the
// case names them); Sx and Sz the sides opposite X and the third angle Z.
struct AngleOppositeSide {
    Element u, p, v, y, x, sx, sz, z;
};

// The case routines work in degrees through the program's own conversions and rounded sines.
using Module1::cdr;
using Module1::Cosc;
using Module1::crd;
using Module1::kPi;
using Module1::Sinc;

// What a case reads and writes: values converted when a line first needs them.
class Working {
public:
    Working(const ElementTexts& typed, const TriangleOutput& output)
        : typed_(typed), output_(output) {}

    double value(Element e) const;
    const QString& typed(Element e) const { return typed_[size_t(e)]; }
    void write(int group, int line, std::initializer_list<QString> pieces) const;
    // A message the working goes on after.
    void message(const QString& text) const { output_.message(text); }
    // A message that ends the case, nothing more written.
    void stop(const QString& text);
    void setSecondTriangle(const QString& text) { secondTriangle_ = text; }
    // The line beneath the results, once the case has run to its end.
    void finish() const;

private:
    const ElementTexts& typed_;
    const TriangleOutput& output_;
    bool stopped_ = false;
    QString secondTriangle_;
};

void solve(const SidesAroundAngle& roles, Working& w);
void solve(const ThreeSides& roles, Working& w);
void solve(const SideOppositeAngle& roles, Working& w);
void solve(const SideBetweenAngles& roles, Working& w);
void solve(const AngleOppositeSide& roles, Working& w);

} // namespace TriangleCases
