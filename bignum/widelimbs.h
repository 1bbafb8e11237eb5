#pragma once

#include "bignum/magnitude.h"

#include <cstddef>

// The quadratic loops of short numbers run on words of two limbs, base 10^8: a quarter of the
// steps of base 10^4, each product of two words still within 64 bits (longer divisions on
// words of four limbs). Pairing limbs into words and words back into limbs is linear, so the
// limbs stay the numbers' form everywhere else.
namespace Magnitude::WideLimbs {

inline constexpr uint64_t kWordBase = uint64_t(kBase) * kBase;

// The na + nb limbs of a * b at out (top ones may be zero), apart from a and b; na, nb >= 1.
// b may be a, for a square.
void multiply(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* out);

// q and r of a / b for a >= b, b of two words or more (more than two limbs), both trimmed;
// operands of 24 limbs or more (divisor and quotient) on words of four limbs, base 10^16.
void divide(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r);
// The same where the numbers lie, na >= nb >= 3 (more than two limbs), the limbs trimmed, on
// the words divide picks; q has room for na - nb + 1 limbs, r for nb, and nq and nr get their
// lengths without zero limbs on top. Operands of a few hundred limbs need no heap.
void divideAt(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* q, size_t& nq, Limb* r,
              size_t& nr);
// The same for short numbers where they lie, on words of two limbs: na >= nb >= 3, the limbs
// trimmed; q has room for na - nb + 1 limbs, r for nb, and nq and nr get their lengths
// without zero limbs on top.
void divideShort(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* q, size_t& nq, Limb* r,
                 size_t& nr);

} // namespace Magnitude::WideLimbs
