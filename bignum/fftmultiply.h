#pragma once

#include "bignum/magnitude.h"

#include <vector>

// The transforms keep their tables and work arrays from one product to the next, for the one
// thread that computes.
namespace Magnitude {

// The product of two magnitudes of at least one limb each by a floating-point convolution:
// out receives na + nb limbs (top ones may be zero). b may be the same array as a for a square.
// Returns false when some coefficient comes out too far from a whole number to be trusted (out
// then holds nothing of use); the caller multiplies exactly another way.
bool fftMultiply(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* out);

// The smallest length of at least that many limbs that products modulo kBase^L - 1 take.
size_t cyclicLength(size_t atLeast);
// a * b modulo kBase^L - 1 for a and b of L limbs or fewer, L from cyclicLength, into L limbs
// at out; false, as for fftMultiply, when the result cannot be trusted.
bool fftMultiplyModulo(const Limb* a, size_t na, const Limb* b, size_t nb, size_t L, Limb* out);

// Makes room at once for products of up to that many limbs, for a computation that knows the
// size it is heading for: one set of tables and work arrays instead of one per size met.
void reserveProducts(size_t limbs, bool squaresOnly);
// Gives the work arrays back once a computation is done, so that what comes next, its result's
// text first, takes the memory they held instead of fresh pages.
void releaseProducts();

// The builds of the transforms' loops: for AVX-512, for AVX2, and for any processor. The best
// one the processor runs is used (the plain one in a build for the sanitizers); tests make each
// one run in turn.
enum class VectorCode { Avx512, Avx2, Plain };
// The builds this processor runs, the best first; the plain one always.
std::vector<VectorCode> supportedVectorCodes();
VectorCode vectorCode();
// Makes the transforms use that build from now on; false, with nothing changed, when the
// processor cannot run it.
bool useVectorCode(VectorCode code);

} // namespace Magnitude
