/*
 * Computes with exact decimals held as a 96-bit magnitude, a scale and a sign. Operands are
 * widened to 256 bits in Wide, brought to a common scale when added or compared, and worked on
 * without loss; DecimalBuilder::make then fits the result back into 96 bits and settles its sign.
 * Typed text enters through ToDecimal, which hands the scanned digits to fromDigits, and leaves
 * through toText. A whole part too large for 96 bits throws OverflowError.
 */
#include "common/decimal.h"

#include "common/errors.h"
#include "common/numberformat.h"
#include "common/numbertext.h"

#include <array>

namespace {

using u128 = unsigned __int128;

// A 256-bit unsigned integer, enough for a product of two magnitudes or for a sum aligned to
// 28 decimals.
struct Wide {
    std::array<uint64_t, 4> limb{}; // little-endian

    static Wide from(u128 v) {
        Wide w;
        w.limb[0] = uint64_t(v);
        w.limb[1] = uint64_t(v >> 64);
        return w;
    }
    bool isZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    // True below 2^96: the two upper limbs and the upper half of limb 1 must be zero. low128
    // ignores the upper limbs, so make tests this first.
    bool fitsMantissa() const { return limb[3] == 0 && limb[2] == 0 && (limb[1] >> 32) == 0; }
    u128 low128() const { return (u128(limb[1]) << 64) | limb[0]; }

    // Returns false when the product does not fit.
    bool mulSmall(uint64_t f) {
        u128 carry = 0;
        for (auto& l : limb) {
            const u128 p = u128(l) * f + carry;
            l = uint64_t(p);
            carry = p >> 64;
        }
        return carry == 0;
    }
    // Long division in place from the top limb down, returning the remainder. As rem stays below
    // d, each partial quotient fits 64 bits. With d = 10 it takes off the last decimal digit.
    uint64_t divSmall(uint64_t d) {
        u128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            const u128 cur = (rem << 64) | limb[size_t(i)];
            limb[size_t(i)] = uint64_t(cur / d);
            rem = cur % d;
        }
        return uint64_t(rem);
    }
    void add(const Wide& o) {
        u128 carry = 0;
        for (size_t i = 0; i < 4; ++i) {
            const u128 s = u128(limb[i]) + o.limb[i] + carry;
            limb[i] = uint64_t(s);
            carry = s >> 64;
        }
    }
    void sub(const Wide& o) { // requires *this >= o
        uint64_t borrow = 0;
        for (size_t i = 0; i < 4; ++i) {
            const u128 d = u128(limb[i]) - o.limb[i] - borrow;
            limb[i] = uint64_t(d);
            // A negative difference wraps round in 128 bits, so non-zero upper bits mean a borrow
            // from the next limb.
            borrow = (d >> 64) ? 1 : 0;
        }
    }
    friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        for (int i = 3; i >= 0; --i)
            if (a.limb[size_t(i)] != b.limb[size_t(i)])
                return a.limb[size_t(i)] <=> b.limb[size_t(i)];
        return std::strong_ordering::equal;
    }
};

// Schoolbook product from four 64-bit by 64-bit partial products. The middle and high sums add
// terms below 2^64 only, so they cannot overflow 128 bits, and their upper halves carry into the
// next limb.
Wide multiply(u128 a, u128 b) {
    const uint64_t a0 = uint64_t(a), a1 = uint64_t(a >> 64);
    const uint64_t b0 = uint64_t(b), b1 = uint64_t(b >> 64);
    Wide w;
    const u128 p00 = u128(a0) * b0, p01 = u128(a0) * b1, p10 = u128(a1) * b0, p11 = u128(a1) * b1;
    w.limb[0] = uint64_t(p00);
    u128 mid = (p00 >> 64) + uint64_t(p01) + uint64_t(p10);
    w.limb[1] = uint64_t(mid);
    u128 high = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + uint64_t(p11);
    w.limb[2] = uint64_t(high);
    w.limb[3] = uint64_t((high >> 64) + (p11 >> 64));
    return w;
}

// After a false return the value has lost its upper bits and must not be used.
bool scaleUp(Wide& w, int decimals) {
    for (int i = 0; i < decimals; ++i)
        if (!w.mulSmall(10))
            return false;
    return true;
}

} // namespace

class DecimalBuilder {
public:
    // Rounds magnitude * 10^-scale into a Decimal: drops decimals while the magnitude does not
    // fit or the scale is above the maximum, then rounds halves to even.
    static Decimal make(bool negative, Wide magnitude, int64_t scale, bool sticky) {
        int lastDigit = -1;
        while (scale > 0 && (!magnitude.fitsMantissa() || scale > Decimal::kMaxScale)) {
            // lastDigit is the latest digit dropped and decides the rounding; non-zero digits
            // dropped before it only break a tie. Magnitude 251 at scale 30 drops 1, then 5,
            // leaving 2 at scale 28: sticky turns the tie into 3, while 250 stays at the even 2.
            if (lastDigit > 0)
                sticky = true;
            lastDigit = int(magnitude.divSmall(10));
            --scale;
        }
        if (lastDigit > 5 || (lastDigit == 5 && (sticky || (magnitude.limb[0] & 1)))) {
            magnitude.add(Wide::from(1));
            if (!magnitude.fitsMantissa() && scale > 0) {
                magnitude.divSmall(10); // was 10^k exactly: one decimal fewer, no rounding left
                --scale;
            }
        }
        if (!magnitude.fitsMantissa())
            throw OverflowError(QStringLiteral("Dépassement de capacité du nombre décimal"));
        Decimal d;
        d.mantissa_ = magnitude.low128();
        d.scale_ = int(scale);
        // A result rounded or cancelled to zero loses its minus sign.
        d.negative_ = negative && d.mantissa_ != 0;
        return d;
    }

    static Wide aligned(const Decimal& d, int scale) {
        Wide w = Wide::from(d.mantissa_);
        scaleUp(w, scale - d.scale_); // at most 28 decimals on 96 bits: always fits
        return w;
    }

    // Equal signs add the magnitudes; otherwise the smaller is taken from the larger, whose sign
    // wins, because Wide has no negative values. For 1,5 - 2,25 the common scale is 2: 225 - 150 =
    // 75 with the sign of the second term, so -0,75.
    static Decimal add(const Decimal& a, const Decimal& b, bool subtract) {
        const int scale = std::max(a.scale_, b.scale_);
        Wide x = aligned(a, scale), y = aligned(b, scale);
        const bool negA = a.negative_;
        const bool negB = subtract ? !b.negative_ : b.negative_;
        if (negA == negB) {
            x.add(y);
            return make(negA, x, scale, false);
        }
        if (x >= y) {
            x.sub(y);
            return make(negA, x, scale, false);
        }
        y.sub(x);
        return make(negB, y, scale, false);
    }

    // The scales add up, to 56 at most, and make brings them back to 28 or fewer: 1,50 * 2,0 is
    // 150 * 20 = 3000 at scale 3, shown as 3,000.
    static Decimal multiply(const Decimal& a, const Decimal& b) {
        return make(a.negative_ != b.negative_, ::multiply(a.mantissa_, b.mantissa_),
                    int64_t(a.scale_) + b.scale_, false);
    }

    static std::strong_ordering compare(const Decimal& a, const Decimal& b) {
        const bool negA = a.isNegative(), negB = b.isNegative();
        if (negA != negB)
            return negA ? std::strong_ordering::less : std::strong_ordering::greater;
        const int scale = std::max(a.scale_, b.scale_);
        const auto magnitudes = aligned(a, scale) <=> aligned(b, scale);
        // Between negatives the larger magnitude is the smaller value, so the order is reversed:
        // -1,5 against -1,25 compares 150 with 125 and gives less.
        return negA ? 0 <=> magnitudes : magnitudes;
    }

    static std::string digits(const Decimal& d) {
        std::string out;
        u128 m = d.mantissa_;
        // The body runs before the test so that zero gives "0" and not an empty string.
        do {
            out.insert(out.begin(), char('0' + int(m % 10)));
            m /= 10;
        } while (m != 0);
        return out;
    }
};

Decimal Decimal::fromWhole(int64_t value) {
    const bool negative = value < 0;
    // Adding 1 before the negation keeps the lowest int64_t in range: its own negation does not
    // fit 64 signed bits.
    const u128 magnitude = negative ? u128(-(value + 1)) + 1 : u128(value);
    return DecimalBuilder::make(negative, Wide::from(magnitude), 0, false);
}

Decimal Decimal::fromDigits(bool negative, const std::string& digits, int64_t scale,
                            bool roundingSticky) {
    // An empty or all-zero string is zero, but keeps the decimals typed, within 0 to 28.
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        Decimal zero;
        zero.scale_ = int(std::clamp<int64_t>(scale, 0, kMaxScale));
        return zero;
    }
    // Without leading zeros, the digit count minus the scale places the first digit: "00012" at
    // scale 4 becomes "12", 2 - 4 = -2, so the value is below 10^-2. Both range tests below rest
    // on this.
    std::string significant = digits.substr(first);
    // Below 10^-29 everything rounds to zero at the last decimal.
    if (int64_t(significant.size()) - scale < -kMaxScale) {
        Decimal zero;
        zero.scale_ = kMaxScale;
        return zero;
    }
    // More than 29 whole digits can never fit into 96 bits.
    if (int64_t(significant.size()) - scale > 29)
        throw OverflowError(QStringLiteral("Dépassement de capacité du nombre décimal"));
    // Digits far below the last representable decimal only matter as a rounding hint.
    constexpr size_t kKeep = 60;
    // After the range tests, more than 60 digits implies a scale that is still above 28 once cut,
    // so make drops digits anyway and the cut tail can only break a tie. Sixty digits also fit
    // easily in 256 bits.
    if (significant.size() > kKeep) {
        roundingSticky =
            roundingSticky || significant.find_first_not_of('0', kKeep) != std::string::npos;
        scale -= int64_t(significant.size() - kKeep);
        significant.resize(kKeep);
    }
    Wide w;
    for (char c : significant) {
        w.mulSmall(10);
        w.add(Wide::from(u128(c - '0')));
    }
    // A negative scale stands for trailing zeros. 29 whole digits may still be too many: 7 at
    // scale -28 fits, 9 at scale -28 is above 2^96 and overflows.
    if (scale < 0) {
        if (!scaleUp(w, int(-scale)) || !w.fitsMantissa())
            throw OverflowError(QStringLiteral("Dépassement de capacité du nombre décimal"));
        scale = 0;
    }
    return DecimalBuilder::make(negative, w, scale, roundingSticky);
}

double Decimal::toDouble() const {
    // Required by the call but not read: a magnitude below 2^96 is far inside the double range.
    bool overflow = false;
    return digitsToDouble(DecimalBuilder::digits(*this), -scale_, isNegative(), overflow);
}

QString Decimal::toText() const {
    std::string d = DecimalBuilder::digits(*this);
    // Zeros in front guarantee one digit before the separator: magnitude 5 at scale 3 becomes
    // "0005", then 0,005.
    if (d.size() <= size_t(scale_))
        d.insert(0, size_t(scale_) + 1 - d.size(), '0');
    QString out = isNegative() ? QStringLiteral("-") : QString();
    out += QString::fromLatin1(d.substr(0, d.size() - size_t(scale_)));
    if (scale_ > 0)
        out += numberFormat().decimalSeparator +
               QString::fromLatin1(d.substr(d.size() - size_t(scale_)));
    return out;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !negative_ && mantissa_ != 0;
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    return DecimalBuilder::add(a, b, false);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return DecimalBuilder::add(a, b, true);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return DecimalBuilder::multiply(a, b);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    return DecimalBuilder::compare(a, b);
}

Decimal ToDecimal(const QString& text) {
    const ScannedNumber scanned = readRegionalNumber(text);
    switch (scanned.kind) {
    case ScannedNumber::Kind::Finite:
        // The exponent moves the decimal point, so it is taken off the scale: digits 125 with 2
        // decimals and exponent 1 give scale 1, that is 12,5.
        return Decimal::fromDigits(scanned.negative, scanned.digits,
                                   int64_t(scanned.decimals) - scanned.exponent);
    default:
        throw OverflowError(QStringLiteral("Dépassement de capacité du nombre décimal"));
    }
}

QString ToText(const Decimal& value) {
    return value.toText();
}
