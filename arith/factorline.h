#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The prime factors of n in increasing order, each as often as it divides n; none below 2.
// Small factors are divided out, a large cofactor is tested for primality and split by
// Pollard's rho, so that any 64-bit number answers at once.
std::vector<uint64_t> primeFactors(uint64_t n);

// The factor line the fractions window writes for the product x × y: a carriage return, the
// body, two carriage returns. The product is taken to the nearest 64-bit whole number (beyond
// that: overflow); the body lists its prime factors joined by "x" ("2x2x3"), puts "1x" before
// a prime ("1x7") and stays empty below 2.
QString factorLine(double x, double y);
