#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// Signed whole numbers of up to 80000 digits held in base-10000 limbs, and the operations of
// the big-number window on them. Failures are the program's errors (common/errors.h): a number
// beyond the capacity is an OtherError, the factorial from 10295! on an OverflowError, a piece
// of text that is no whole number a TypeMismatchError.
namespace Module2 {

inline constexpr int32_t kCapacityLimbs = 20000;
inline constexpr int32_t kLimbBase = 10000;

// Element 0 is the sign (0, or -1 for a negative number); elements 1 to length are the limbs,
// least significant first, each from 0 to 9999, the top one not 0 except for zero itself (one
// limb 0, never negative). Elements above the length are ignored and left unwritten, so that a
// short number costs no more memory than it uses. A fresh number has length 0 and reads as
// zero.
struct BigNumber {
    // A number's storage goes back to a few kept for the numbers made next: a computation
    // makes several numbers, and a short one would otherwise spend most of its time taking
    // 80 kB from the allocator and giving it back.
    struct Storage {
        void operator()(int32_t* elements) const noexcept;
    };

    BigNumber();
    BigNumber(const BigNumber& other);
    BigNumber& operator=(const BigNumber& other);

    std::unique_ptr<int32_t[], Storage> element; // elements 0 to 20000
    int32_t length = 0;

    bool isNegative() const { return element[0] == -1; }
};

// Whether a text is acceptable as a whole number: read in blocks of 300 characters, each one
// numeric for ToNumber and free of "e", "E", ".", "," (and of "+" and "-" after the first).
bool IsItBigNumber(const QString& Ulaz);
// The number written in a text; blanks and line breaks around it are ignored, a text that is
// not acceptable gives 0.
void TextToBigNumber(const QString& Tekst, BigNumber& a);
QString BigNumberToText(const BigNumber& c);

// -1, 0 or 1 as |a| is below, equal to or above |b|.
int CompareB(const BigNumber& a, const BigNumber& b);
void CopyB(const BigNumber& a, BigNumber& b);

// Magnitudes; AddB and MinusBV leave the sign element of c as it was. MinusBV expects
// |a| >= |b| (otherwise it gives the distance between them).
void AddB(const BigNumber& a, const BigNumber& b, BigNumber& c);
void MinusBV(const BigNumber& a, const BigNumber& b, BigNumber& c);
void MinusB(const BigNumber& a, const BigNumber& b, BigNumber& c);
void MultB(const BigNumber& a, const BigNumber& b, BigNumber& c);
// Whole quotient and remainder of the magnitudes; a divisor of 0 gives 0 and 0.
void DivB(const BigNumber& a, const BigNumber& b, BigNumber& c, BigNumber& d);
void DivBInt(const BigNumber& a, const BigNumber& b, BigNumber& c, BigNumber& d);

void AddBSigned(const BigNumber& a, const BigNumber& b, BigNumber& c);
void MinusBSigned(const BigNumber& a, const BigNumber& b, BigNumber& c);
void MultBSigned(const BigNumber& a, const BigNumber& b, BigNumber& c);
// The quotient is truncated toward zero; the remainder is that of the magnitudes.
void DivBSigned(const BigNumber& a, const BigNumber& b, BigNumber& c, BigNumber& d);

// a to the power of the exponent (1 for an exponent of 0 or below). It fails where multiplying
// a into the power one factor at a time would first need more than 20000 limbs.
void PowerB(const BigNumber& a, int32_t exponent, BigNumber& c);
void Factorial(int32_t Ulaz, BigNumber& c);
// c = whole square root of a, d = a - c^2; a negative a gives 0 and 0.
void SqrtB(const BigNumber& a, BigNumber& c, BigNumber& d);

} // namespace Module2
