#pragma once

#include "common/mixed.h"

// Small numeric routines shared by several windows.
namespace Module1 {

inline constexpr double kPi = 3.141592653589793;

double cdr(double degrees);                            // degrees to radians
double crd(double radians);                            // radians to degrees
double Sinc(double degrees);                           // sine of an angle in degrees, 6 decimals
double Cosc(double degrees);                           // cosine of an angle in degrees, 6 decimals
double apot(double side, double sides);                // apothem of a regular polygon
double apr(double side, double sides);                 // area of a regular polygon
double atpr(double side, double height, double sides); // total area of a regular pyramid

// Greatest common divisor by Euclid's algorithm on mixed values. When the first remainder is
// zero the result is the second argument itself; otherwise a 64-bit whole number.
Mixed pgcd(const Mixed& a, const Mixed& b);
double ppcm(double a, double b);

} // namespace Module1
