#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// Whole non-negative numbers as base-10000 limbs, least significant first, with no zero limb on
// top (zero is the empty vector). Decimal limbs keep the text conversions linear; the
// arithmetic below is what decides the speed of the big-number window.
namespace Magnitude {

using Limb = uint32_t;

// Every routine writes the limbs of a vector it sizes before reading them, so sizing leaves them
// unwritten, as in a plain array, instead of clearing them first (a clearing pass that showed in
// every product). A value given explicitly is written as usual.
template <typename T> struct UnclearedAllocator : std::allocator<T> {
    template <typename U> struct rebind { using other = UnclearedAllocator<U>; };
    UnclearedAllocator() = default;
    template <typename U> UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
    template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

using Limbs = std::vector<Limb, UnclearedAllocator<Limb>>;

inline constexpr Limb kBase = 10000;
inline constexpr int kDigitsPerLimb = 4;

void trim(Limbs& x);
int compare(const Limbs& a, const Limbs& b);
bool isOne(const Limbs& a);

Limbs add(const Limbs& a, const Limbs& b);
// a - b for a >= b.
Limbs subtract(const Limbs& a, const Limbs& b);
void subtractInPlace(Limbs& a, const Limbs& b);
void addInPlace(Limbs& a, const Limbs& b);
// a * kBase^limbs, and the whole part of a / kBase^limbs.
Limbs shiftedUp(const Limbs& a, size_t limbs);
Limbs shiftedDown(const Limbs& a, size_t limbs);
// The lowest `limbs` limbs of a.
Limbs lowPart(const Limbs& a, size_t limbs);

// Factors up to this are multiplied in steps of 32 bits, the cheapest.
inline constexpr uint64_t kNarrowFactor = 400000;
// m below 10^14.
Limbs multiplySmall(const Limbs& a, uint64_t m);
void multiplySmallInPlace(Limbs& a, uint64_t m);
// The n limbs at a times m, in place, with room after them for the carry (four limbs at
// most); returns the new length.
size_t multiplySmallAt(Limb* a, size_t n, uint64_t m);
// d from 1 to 10^12 - 1; a becomes the quotient, the remainder is returned.
uint64_t divideSmallInPlace(Limbs& a, uint64_t d);

Limbs multiply(const Limbs& a, const Limbs& b);
// The product into out, which keeps its storage from one call to the next; out is neither
// a nor b.
void multiplyInto(const Limbs& a, const Limbs& b, Limbs& out);
// The product of a and b, neither empty, written at out (room for a.size() + b.size() limbs,
// apart from a and b); returns its length without zero limbs on top.
size_t multiplyAt(const Limbs& a, const Limbs& b, Limb* out);
Limbs square(const Limbs& a);
// The square into out, which keeps its storage from one call to the next; out is not a.
void squareInto(const Limbs& a, Limbs& out);
// The square of the n >= 1 limbs at a, written at out (room for 2n limbs, apart from a);
// returns its length without zero limbs on top.
size_t squareAt(const Limb* a, size_t n, Limb* out);

// Products needed only modulo kBase^L - 1, where a result known to be near some value is
// recovered from its residue at about half the cost of the whole product. L comes from
// modulusLength; residues are trimmed, below kBase^L - 1.
size_t modulusLength(size_t atLeast);
Limbs reducedModulo(const Limbs& a, size_t L);
Limbs reducedModulo(const Limb* a, size_t n, size_t L);
Limbs multiplyModulo(const Limbs& a, const Limbs& b, size_t L);

// q and r of a / b, b not zero; q and r may not alias b. a is taken over: its storage becomes
// the running remainder, so a caller done with a moves it in.
void divide(Limbs a, const Limbs& b, Limbs& q, Limbs& r);
// The remainder of a / b alone, b not zero, as divide gives it, without keeping the quotient.
Limbs remainder(Limbs a, const Limbs& b);
// s = floor(sqrt(a)), r = a - s^2.
void squareRoot(const Limbs& a, Limbs& s, Limbs& r);
// The same for the n <= kShortRootLimbs limbs at a (below 10^32), in whole words.
inline constexpr size_t kShortRootLimbs = 8;
// Roots of up to this many limbs are worked out with every number on the stack.
inline constexpr size_t kStackRootLimbs = 256;
// The root and remainder of the n <= kStackRootLimbs limbs at a (the top ones may be zero),
// worked out on the stack, into s and r with room for n limbs each (one for n = 0); ns and nr
// get their lengths without zero limbs on top.
void squareRootAt(const Limb* a, size_t n, Limb* s, size_t& ns, Limb* r, size_t& nr);
void shortSquareRoot(const Limb* a, size_t n, uint64_t& s, uint64_t& r);
// n! for n >= 2, written at out, which has room for `room` limbs, n! at least; returns its
// length. The last product is made there, so that the result needs no copy.
size_t factorialAt(uint32_t n, Limb* out, size_t room);

// log10 of x >= 1 to about nine digits, for sizing work; unlike the library's logarithm it
// costs nothing the first time.
double log10Of(double x);

// Whether every character is '0' to '9' (true for none), in one pass without a branch per
// character: the texts of the window run to 80000 digits.
bool allDecimalDigits(std::u16string_view text);
// Decimal digits, most significant first, all of them '0' to '9'; leading zeros allowed.
Limbs fromDigits(std::u16string_view digits);
// The digits of a ("0" for zero) written at out; returns the count. digitCount gives the room
// needed.
size_t digitCount(const Limbs& a);
size_t writeDigits(const Limbs& a, char16_t* out);

} // namespace Magnitude
