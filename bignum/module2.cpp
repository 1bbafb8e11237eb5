#include "bignum/module2.h"

#include "bignum/bignumerrors.h"
#include "bignum/fftmultiply.h"
#include "bignum/magnitude.h"
#include "bignum/widelimbs.h"
#include "common/conversions.h"
#include "common/errors.h"
#include "common/numbertext.h"

#include <algorithm>
#include <array>

namespace Module2 {

using Magnitude::Limbs;

namespace {

constexpr qsizetype kBlock = 300;

bool allDigits(QStringView s) {
    return !s.isEmpty() &&
           Magnitude::allDecimalDigits(std::u16string_view(s.utf16(), size_t(s.size())));
}

bool isAroundBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool numeric(const QString& block) {
    if (allDigits(block))
        return true; // 300 digits never leave the double range
    try {
        (void)ToNumber(block);
        return true;
    } catch (const MathError&) {
        return false;
    }
}

bool holdsAny(QStringView block, QStringView characters) {
    return std::any_of(block.begin(), block.end(),
                       [characters](QChar c) { return characters.contains(c); });
}

[[noreturn]] void capacityExceeded(const QString& limit = kCapacityExceeded) {
    throw OtherError(limit);
}

// Treats a fresh number (length 0) as zero.
int32_t lengthOf(const BigNumber& x) {
    if (x.length > kCapacityLimbs)
        capacityExceeded();
    return std::max(x.length, 1);
}

Limbs magnitudeOf(const BigNumber& x) {
    if (x.length < 1)
        return {};
    const int32_t length = lengthOf(x);
    Limbs m(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) {
        const int32_t limb = x.element[size_t(i) + 1];
        if (limb < 0 || limb >= kLimbBase)
            throw OtherError(kMalformedNumber);
        m[size_t(i)] = Magnitude::Limb(limb);
    }
    Magnitude::trim(m);
    return m;
}

bool isZero(const BigNumber& x) {
    return x.length <= 1 && x.element[1] == 0;
}

bool isOneLimbOne(const BigNumber& x) {
    return x.length == 1 && x.element[1] == 1;
}

void storeMagnitude(const Limbs& m, BigNumber& c) {
    if (m.size() > size_t(kCapacityLimbs))
        capacityExceeded();
    std::copy(m.begin(), m.end(), c.element.get() + 1);
    if (m.empty())
        c.element[1] = 0;
    c.length = std::max<int32_t>(int32_t(m.size()), 1);
}

// The limbs of a number of kShortLimbs limbs at most (or as many as out has room for) copied
// to out, checked as magnitudeOf checks them; returns their count without zero limbs on top.
constexpr int32_t kShortLimbs = 32;

size_t shortMagnitudeInto(const BigNumber& x, Magnitude::Limb* out) {
    if (x.length < 1)
        return 0;
    size_t n = size_t(lengthOf(x));
    for (size_t i = 0; i < n; ++i) {
        const int32_t limb = x.element[i + 1];
        if (limb < 0 || limb >= kLimbBase)
            throw OtherError(kMalformedNumber);
        out[i] = Magnitude::Limb(limb);
    }
    while (n > 0 && out[n - 1] == 0)
        --n;
    return n;
}

// The n limbs at m (none for zero) as c's magnitude, with no sign.
void storeShort(const Magnitude::Limb* m, size_t n, BigNumber& c) {
    std::copy(m, m + n, c.element.get() + 1);
    if (n == 0)
        c.element[1] = 0;
    c.length = std::max<int32_t>(int32_t(n), 1);
    c.element[0] = 0;
}

// -1, 0 or 1 as the trimmed limbs at x are below, equal to or above those at y.
int compareShort(const Magnitude::Limb* x, size_t nx, const Magnitude::Limb* y, size_t ny) {
    if (nx != ny)
        return nx < ny ? -1 : 1;
    for (size_t i = nx; i-- > 0;)
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    return 0;
}

// q and r of the short magnitudes of a and b (b not zero) on the stack, into c and d.
void divideShortMagnitudes(const BigNumber& a, const BigNumber& b, BigNumber& c, BigNumber& d) {
    Magnitude::Limb x[kShortLimbs], y[kShortLimbs], q[kShortLimbs], r[kShortLimbs];
    const size_t nx = shortMagnitudeInto(a, x), ny = shortMagnitudeInto(b, y);
    size_t nq = 0, nr = 0;
    if (ny == 0) {
        // limbs of zeros only: no divisor, as DivBInt has it
    } else if (compareShort(x, nx, y, ny) < 0) {
        std::copy(x, x + nx, r);
        nr = nx;
    } else if (ny <= 3) {
        uint64_t divisor = 0, rest = 0;
        for (size_t i = ny; i-- > 0;)
            divisor = divisor * Magnitude::kBase + y[i];
        for (size_t i = nx; i-- > 0;) {
            const uint64_t t = rest * Magnitude::kBase + x[i];
            q[i] = Magnitude::Limb(t / divisor);
            rest = t % divisor;
        }
        nq = nx;
        while (nq > 0 && q[nq - 1] == 0)
            --nq;
        for (; rest; rest /= Magnitude::kBase)
            r[nr++] = Magnitude::Limb(rest % Magnitude::kBase);
    } else {
        Magnitude::WideLimbs::divideShort(x, nx, y, ny, q, nq, r, nr);
    }
    storeShort(q, nq, c);
    storeShort(r, nr, d);
}

// The value of the n limbs at x, n <= 4.
uint64_t valueOfLimbs(const Magnitude::Limb* x, size_t n) {
    uint64_t v = 0;
    for (size_t i = n; i-- > 0;)
        v = v * Magnitude::kBase + x[i];
    return v;
}

// A non-negative value below 10^20 as c's limbs.
void storeValue(uint64_t v, BigNumber& c) {
    int32_t length = 0;
    do
        c.element[size_t(++length)] = int32_t(v % Magnitude::kBase);
    while (v /= Magnitude::kBase);
    c.length = length;
    c.element[0] = 0;
}

void store(const Limbs& m, bool negative, BigNumber& c) {
    storeMagnitude(m, c);
    c.element[0] = negative && !m.empty() ? -1 : 0;
}

void setZero(BigNumber& c) {
    store({}, false, c);
}

// A sum writes one limb past the longer operand, even when no carry lands there.
void checkSumRoom(const BigNumber& a, const BigNumber& b) {
    if (std::max(lengthOf(a), lengthOf(b)) + 1 > kCapacityLimbs)
        capacityExceeded(kSumOperandTooLong);
}

// The number given by limbs that are whole numbers of any sign (texts such as "12-" read so).
void storeSignedLimbs(const std::vector<int32_t>& limbs, bool negative, BigNumber& a) {
    Limbs plus(limbs.size()), minus(limbs.size());
    for (size_t i = 0; i < limbs.size(); ++i) {
        plus[i] = Magnitude::Limb(std::max(limbs[i], 0));
        minus[i] = Magnitude::Limb(std::max(-int64_t(limbs[i]), int64_t(0)));
    }
    // Bring each side to limbs below 10000 before they meet.
    auto normal = [](Limbs& x) {
        uint64_t carry = 0;
        for (auto& limb : x) {
            const uint64_t t = limb + carry;
            limb = Magnitude::Limb(t % Magnitude::kBase);
            carry = t / Magnitude::kBase;
        }
        for (; carry; carry /= Magnitude::kBase)
            x.push_back(Magnitude::Limb(carry % Magnitude::kBase));
        Magnitude::trim(x);
    };
    normal(plus);
    normal(minus);
    if (Magnitude::compare(plus, minus) >= 0)
        store(Magnitude::subtract(plus, minus), negative, a);
    else
        store(Magnitude::subtract(minus, plus), !negative, a);
}

QString paddedLimb(int32_t v) {
    if (v >= 0)
        return QStringLiteral("%1").arg(v, 4, 10, QChar(u'0'));
    return QStringLiteral("-") + QStringLiteral("%1").arg(-int64_t(v), 4, 10, QChar(u'0'));
}

// A magnitude written in plain digits, with the sign of a number read from text.
void storeDigits(std::u16string_view digits, bool negative, BigNumber& a) {
    if ((digits.size() + 3) / 4 > size_t(kCapacityLimbs))
        capacityExceeded();
    store(Magnitude::fromDigits(digits), negative, a);
}

// The length of c's text when every limb lies in 0..9999 with a top limb that is not 0 (zero
// aside), else 0: such a number is four digits per limb below the top one.
qsizetype normalTextSize(const BigNumber& c) {
    if (c.length < 1 || c.length > kCapacityLimbs)
        return 0;
    const int32_t length = c.length;
    const int32_t* e = c.element.get();
    const bool normal =
        std::all_of(e + 1, e + length + 1, [](int32_t v) { return v >= 0 && v < kLimbBase; });
    if (!normal || (e[size_t(length)] == 0 && length > 1))
        return 0;
    int topDigits = 0;
    for (int32_t v = e[size_t(length)]; v; v /= 10)
        ++topDigits;
    return qsizetype(c.isNegative()) + std::max(topDigits, 1) + 4 * qsizetype(length - 1);
}

// "00" to "99": a limb is written as two pairs of digits, halving the chain of divisions.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[size_t(2 * i)] = char('0' + i / 10);
        pairs[size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

// The text of a number that normalTextSize accepts, written backwards from end.
void writeNormalText(const BigNumber& c, char16_t* end) {
    const int32_t length = c.length;
    const int32_t* e = c.element.get();
    char16_t* out = end;
    for (int32_t i = 1; i < length; ++i) {
        const int32_t v = e[size_t(i)];
        const char* low = &kDigitPairs[size_t(2 * (v % 100))];
        const char* high = &kDigitPairs[size_t(2 * (v / 100))];
        out -= 4;
        out[0] = char16_t(high[0]);
        out[1] = char16_t(high[1]);
        out[2] = char16_t(low[0]);
        out[3] = char16_t(low[1]);
    }
    int32_t top = e[size_t(length)];
    do
        *--out = char16_t(u'0' + top % 10);
    while (top /= 10);
    if (c.isNegative())
        *--out = u'-';
}

// The value of a number of three limbs at most.
uint64_t valueOf(const Limbs& x) {
    uint64_t v = 0;
    for (size_t i = x.size(); i-- > 0;)
        v = v * Magnitude::kBase + x[i];
    return v;
}

// base^exponent on the stack when it surely holds kShortLimbs limbs or fewer (base neither 0
// nor 1, exponent 2 or more), square by square: each one divides the power, so none is
// longer than it. False, with nothing written, for a longer power.
bool powerOnStack(const Magnitude::Limb* base, size_t nb, int32_t exponent, bool negative,
                  BigNumber& c) {
    // base^exponent has at most exponent times the digits of base.
    int64_t topDigits = 1;
    for (Magnitude::Limb top = base[nb - 1]; top >= 10; top /= 10)
        ++topDigits;
    const int64_t digitsBound = int64_t(exponent) * (4 * int64_t(nb - 1) + topDigits);
    if (digitsBound / 4 + 1 > kShortLimbs)
        return false;
    const uint64_t factor = nb <= 3 ? valueOfLimbs(base, nb) : 0;
    Magnitude::Limb p[2 * kShortLimbs], t[2 * kShortLimbs];
    std::copy(base, base + nb, p);
    size_t n = nb;
    auto keep = [&](size_t length) {
        while (length > 0 && t[length - 1] == 0)
            --length;
        std::copy(t, t + length, p);
        n = length;
    };
    int bit = 31;
    while (!(exponent >> bit & 1))
        --bit;
    while (--bit >= 0) {
        Magnitude::WideLimbs::multiply(p, n, p, n, t);
        keep(2 * n);
        if (exponent >> bit & 1 && factor) {
            n = Magnitude::multiplySmallAt(p, n, factor);
        } else if (exponent >> bit & 1) {
            Magnitude::WideLimbs::multiply(p, n, base, nb, t);
            keep(n + nb);
        }
    }
    storeShort(p, n, c);
    c.element[0] = negative ? -1 : 0;
    return true;
}

// The power's magnitude, or a capacity failure when it needs more than `room` limbs. Every
// power met on the way divides the result, so it may stop at the first one too long.
Limbs powerWithin(const Limbs& base, uint32_t exponent, size_t room, size_t expected) {
    const bool small = base.size() <= 3;
    const uint64_t baseValue = small ? valueOf(base) : 0;
    // Two numbers that take turns, each with room for the last square.
    Limbs p = base, square;
    p.reserve(expected);
    square.reserve(expected);
    int bit = 31;
    while (!(exponent >> bit & 1))
        --bit;
    while (--bit >= 0) {
        if (2 * p.size() - 1 > room)
            capacityExceeded(kPowerTooLong);
        Magnitude::squareInto(p, square);
        std::swap(p, square);
        if (exponent >> bit & 1) {
            if (small)
                Magnitude::multiplySmallInPlace(p, baseValue);
            else
                p = Magnitude::multiply(p, base);
        }
        if (p.size() > room)
            capacityExceeded(kPowerTooLong);
    }
    return p;
}

// g^q for q >= 2 and g from 2 to 10^12 - 1, written at out, which has room for it;
// returns its length. The squares take turns between out and one number with room for
// `halfRoom` limbs (the square root of the power, and a little more), ordered so that the
// last square lands in out: the power is made where it will be kept. Nothing else is
// allocated meanwhile, so that the work arrays and that number, given back together, leave
// one stretch of memory for the text that follows.
size_t shortPowerAt(uint64_t g, uint32_t q, size_t halfRoom, Magnitude::Limb* out) {
    int bit = 31;
    while (!(q >> bit & 1))
        --bit;
    Limbs other(halfRoom);
    Magnitude::Limb* from = bit % 2 ? other.data() : out;
    Magnitude::Limb* to = bit % 2 ? out : other.data();
    size_t length = 0;
    for (uint64_t v = g; v; v /= Magnitude::kBase)
        from[length++] = Magnitude::Limb(v % Magnitude::kBase);
    while (--bit >= 0) {
        length = Magnitude::squareAt(from, length, to);
        if (q >> bit & 1)
            length = Magnitude::multiplySmallAt(to, length, g);
        std::swap(from, to);
    }
    return length;
}

} // namespace

namespace {

// The storage of numbers given back, for this thread's next ones.
struct KeptStorage {
    static constexpr int kKept = 8;
    int32_t* blocks[kKept] = {};
    int count = 0;
    ~KeptStorage();
};

thread_local bool keptStorageGone = false;
thread_local KeptStorage keptStorage;

KeptStorage::~KeptStorage() {
    keptStorageGone = true;
    for (int i = 0; i < count; ++i)
        delete[] blocks[i];
}

int32_t* takeStorage() {
    if (!keptStorageGone && keptStorage.count > 0)
        return keptStorage.blocks[--keptStorage.count];
    return new int32_t[size_t(kCapacityLimbs) + 1];
}

} // namespace

void BigNumber::Storage::operator()(int32_t* elements) const noexcept {
    if (!keptStorageGone && keptStorage.count < KeptStorage::kKept)
        keptStorage.blocks[keptStorage.count++] = elements;
    else
        delete[] elements;
}

BigNumber::BigNumber() : element(takeStorage()) {
    element[0] = element[1] = 0;
}

BigNumber::BigNumber(const BigNumber& other) : BigNumber() {
    *this = other;
}

BigNumber& BigNumber::operator=(const BigNumber& other) {
    if (this != &other) {
        std::copy(other.element.get(),
                  other.element.get() + std::clamp(other.length, 1, kCapacityLimbs) + 1,
                  element.get());
        length = other.length;
    }
    return *this;
}

bool IsItBigNumber(const QString& Ulaz) {
    const qsizetype n = Ulaz.size();
    // The common case at once: digits, with a sign in front.
    const qsizetype start = n > 0 && (Ulaz[0] == u'+' || Ulaz[0] == u'-') ? 1 : 0;
    if (allDigits(QStringView(Ulaz).mid(start)))
        return true;

    const QString first = Ulaz.left(kBlock);
    if (holdsAny(first, u"eE.,") || !numeric(first))
        return false;
    for (qsizetype k = 1; k <= n / kBlock; ++k) {
        const QString block = Ulaz.mid(kBlock * k - 1, kBlock);
        if (holdsAny(block, u"eE.,-+") || !numeric(block))
            return false;
    }
    return true;
}

void TextToBigNumber(const QString& Tekst, BigNumber& a) {
    qsizetype begin = 0, end = Tekst.size();
    while (begin < end && isAroundBlank(Tekst[begin].unicode()))
        ++begin;
    while (end > begin && isAroundBlank(Tekst[end - 1].unicode()))
        --end;
    // Read where it lies: a copy of an 80000-digit text, or of a short one, costs more than
    // reading it.
    const QStringView text = QStringView(Tekst).mid(begin, end - begin);
    qsizetype pos = 0;
    if (pos < text.size() && text[pos] == u'+')
        ++pos;
    bool negative = false;
    if (pos < text.size() && text[pos] == u'-') {
        negative = true;
        ++pos;
    }
    const QStringView body = text.mid(pos);
    // The common case at once: digits, with a sign in front (as IsItBigNumber accepts them).
    if (pos < 2 && allDigits(body)) {
        storeDigits(std::u16string_view(body.utf16(), size_t(body.size())), negative, a);
        return;
    }
    if (!IsItBigNumber(text.toString())) {
        setZero(a);
        return;
    }
    // A sign anywhere but in front ("12345-") is no whole number of this window.
    if (body.contains(u'+') || body.contains(u'-'))
        throw notANumberError(text.toString());
    const qsizetype limbs = (body.size() + 3) / 4;
    if (limbs > kCapacityLimbs)
        capacityExceeded();
    // Pieces of four characters from the right, each read as a whole number.
    std::vector<int32_t> values(static_cast<size_t>(limbs));
    qsizetype pieceEnd = body.size();
    for (size_t i = 0; i < values.size(); ++i) {
        const qsizetype pieceBegin = std::max<qsizetype>(pieceEnd - 4, 0);
        const QStringView piece = body.mid(pieceBegin, pieceEnd - pieceBegin);
        values[i] = allDigits(piece) ? piece.toInt() : ToInteger(piece.toString());
        pieceEnd = pieceBegin;
    }
    storeSignedLimbs(values, negative, a);
}

QString BigNumberToText(const BigNumber& c) {
    if (const qsizetype size = normalTextSize(c)) {
        QString text(size, Qt::Uninitialized);
        writeNormalText(c, reinterpret_cast<char16_t*>(text.data()) + size);
        return text;
    }
    if (c.length < 1)
        return QStringLiteral("0");
    const int32_t length = lengthOf(c);
    const int32_t* e = c.element.get();
    // A top limb above 9999 prints with all its digits.
    QString text = c.isNegative() ? QStringLiteral("-") : QString();
    text += QString::number(e[size_t(length)]);
    for (int32_t i = length - 1; i >= 1; --i)
        text += paddedLimb(e[size_t(i)]);
    return text;
}

int CompareB(const BigNumber& a, const BigNumber& b) {
    return Magnitude::compare(magnitudeOf(a), magnitudeOf(b));
}

void CopyB(const BigNumber& a, BigNumber& b) {
    const int32_t length = lengthOf(a);
    if (&a != &b)
        std::copy(a.element.get(), a.element.get() + length + 1, b.element.get());
    b.length = a.length < 1 ? 1 : length;
    if (a.length < 1)
        b.element[0] = b.element[1] = 0;
}

void AddB(const BigNumber& a, const BigNumber& b, BigNumber& c) {
    checkSumRoom(a, b);
    storeMagnitude(Magnitude::add(magnitudeOf(a), magnitudeOf(b)), c);
}

void MinusBV(const BigNumber& a, const BigNumber& b, BigNumber& c) {
    const Limbs x = magnitudeOf(a), y = magnitudeOf(b);
    storeMagnitude(
        Magnitude::compare(x, y) >= 0 ? Magnitude::subtract(x, y) : Magnitude::subtract(y, x), c);
}

void MinusB(const BigNumber& a, const BigNumber& b, BigNumber& c) {
    const Limbs x = magnitudeOf(a), y = magnitudeOf(b);
    const int order = Magnitude::compare(x, y);
    if (order < 0)
        store(Magnitude::subtract(y, x), true, c);
    else
        store(Magnitude::subtract(x, y), false, c);
}

void MultB(const BigNumber& a, const BigNumber& b, BigNumber& c) {
    if (isZero(a) || isZero(b)) {
        setZero(c);
        return;
    }
    if (isOneLimbOne(b)) {
        CopyB(a, c);
        return;
    }
    if (isOneLimbOne(a)) {
        CopyB(b, c);
        return;
    }
    if (lengthOf(a) + lengthOf(b) > kCapacityLimbs)
        capacityExceeded(kProductTooLong);
    if (lengthOf(a) <= kShortLimbs && lengthOf(b) <= kShortLimbs) {
        // Short factors are multiplied on the stack, without a vector for each.
        Magnitude::Limb x[kShortLimbs], y[kShortLimbs], product[2 * kShortLimbs];
        const size_t nx = shortMagnitudeInto(a, x), ny = shortMagnitudeInto(b, y);
        size_t n = 0;
        if (nx > 0 && ny > 0) {
            Magnitude::WideLimbs::multiply(x, nx, y, ny, product);
            n = nx + ny;
            while (n > 0 && product[n - 1] == 0)
                --n;
        }
        storeShort(product, n, c);
        return;
    }
    store(Magnitude::multiply(magnitudeOf(a), magnitudeOf(b)), false, c);
}

void DivB(const BigNumber& a, const BigNumber& b, BigNumber& c, BigNumber& d) {
    if (isZero(b)) {
        setZero(c);
        setZero(d);
        return;
    }
    if (isOneLimbOne(b)) {
        CopyB(a, c);
        setZero(d);
        return;
    }
    if (isZero(a)) {
        setZero(c);
        setZero(d);
        return;
    }
    if (lengthOf(a) <= 4 && lengthOf(b) <= 4) {
        // Below 10^16 both: in whole words, without vectors.
        Magnitude::Limb x[4], y[4];
        const uint64_t dividend = valueOfLimbs(x, shortMagnitudeInto(a, x));
        const uint64_t divisor = valueOfLimbs(y, shortMagnitudeInto(b, y));
        if (divisor == 0) {
            setZero(c);
            setZero(d);
        } else {
            storeValue(dividend / divisor, c);
            storeValue(dividend % divisor, d);
        }
        return;
    }
    if (lengthOf(a) <= kShortLimbs && lengthOf(b) <= kShortLimbs) {
        divideShortMagnitudes(a, b, c, d);
        return;
    }
    // Each magnitude read once, for the comparison and the division.
    Limbs x = magnitudeOf(a);
    const Limbs y = magnitudeOf(b);
    const int order = Magnitude::compare(x, y);
    if (order < 0) {
        setZero(c);
        store(x, false, d);
    } else if (order == 0) {
        store(Limbs{1}, false, c);
        setZero(d);
    } else if (y.empty()) {
        setZero(c);
        setZero(d);
    } else {
        Limbs q, r;
        Magnitude::divide(std::move(x), y, q, r);
        store(q, false, c);
        store(r, false, d);
    }
}

void DivBInt(const BigNumber& a, const BigNumber& b, BigNumber& c, BigNumber& d) {
    Limbs x = magnitudeOf(a);
    const Limbs y = magnitudeOf(b);
    if (y.empty()) {
        setZero(c);
        setZero(d);
        return;
    }
    Limbs q, r;
    Magnitude::divide(std::move(x), y, q, r);
    store(q, false, c);
    store(r, false, d);
}

void AddBSigned(const BigNumber& a, const BigNumber& b, BigNumber& c) {
    const bool aNegative = a.isNegative(), bNegative = b.isNegative();
    if (aNegative == bNegative) {
        AddB(a, b, c);
        c.element[0] = aNegative && !isZero(c) ? -1 : 0;
    } else if (!aNegative) {
        MinusB(a, b, c);
    } else {
        MinusB(b, a, c);
    }
}

void MinusBSigned(const BigNumber& a, const BigNumber& b, BigNumber& c) {
    const bool aNegative = a.isNegative(), bNegative = b.isNegative();
    if (!aNegative && !bNegative) {
        MinusB(a, b, c);
    } else if (aNegative && bNegative) {
        MinusB(b, a, c);
    } else if (!aNegative) {
        AddB(a, b, c);
        c.element[0] = 0;
    } else {
        AddB(b, a, c);
        c.element[0] = isZero(c) ? 0 : -1;
    }
}

void MultBSigned(const BigNumber& a, const BigNumber& b, BigNumber& c) {
    const bool negative = a.isNegative() != b.isNegative();
    MultB(a, b, c);
    c.element[0] = negative && !isZero(c) ? -1 : 0;
}

void DivBSigned(const BigNumber& a, const BigNumber& b, BigNumber& c, BigNumber& d) {
    const bool negative = a.isNegative() != b.isNegative();
    DivB(a, b, c, d);
    c.element[0] = negative && !isZero(c) ? -1 : 0;
    d.element[0] = 0;
}

void PowerB(const BigNumber& a, int32_t exponent, BigNumber& c) {
    if (exponent <= 0) {
        store(Limbs{1}, false, c);
        return;
    }
    const bool negative = a.isNegative() && (exponent & 1);
    if (exponent >= 2 && lengthOf(a) <= kShortLimbs) {
        Magnitude::Limb x[kShortLimbs];
        const size_t nx = shortMagnitudeInto(a, x);
        if (nx > 0 && !(nx == 1 && x[0] == 1) && powerOnStack(x, nx, exponent, negative, c))
            return;
    }
    const Limbs base = magnitudeOf(a);
    if (base.empty() || Magnitude::isOne(base) || exponent == 1) {
        store(base.empty() ? Limbs{} : base, negative, c);
        return;
    }
    // The last factor multiplies a by a^(exponent - 1): together they may hold 20000 limbs.
    const size_t room = size_t(kCapacityLimbs) - base.size();
    const double digitsAtLeast = double(exponent - 1) * (Magnitude::log10Of(double(base.back())) +
                                                         4.0 * double(base.size() - 1));
    if (digitsAtLeast > 4.0 * double(room) + 4.0)
        capacityExceeded(kPowerTooLong);
    const size_t expected =
        std::min<size_t>(size_t(digitsAtLeast / 4.0) + 2 * base.size() + 2, kCapacityLimbs);
    const bool small = base.size() <= 3;
    Magnitude::reserveProducts(expected, small);
    const uint64_t factor = small ? valueOf(base) : 0;
    // Where the power surely fits, its last square and the factors after it are made in c's own
    // limbs: no copy, and no second number as long as the power. a^exponent has fewer digits
    // than exponent log10(a + 1) + 1.
    const double digitsAtMost = double(exponent) * Magnitude::log10Of(double(factor) + 1.0) + 1.0;
    if (small && exponent >= 3 && digitsAtMost / 4.0 + 8.0 <= double(room)) {
        // A short base is taken several times at once, g = a^perGroup up to the largest factor
        // multiplied in 32-bit steps: a^exponent = (g^(q div 2))^2 g^(q mod 2) a^r, with fewer
        // passes of a small factor than one per bit of the exponent.
        uint64_t group = factor;
        uint32_t perGroup = 1;
        while (group * factor <= Magnitude::kNarrowFactor) {
            group *= factor;
            ++perGroup;
        }
        if (uint32_t(exponent) < 2 * perGroup) { // a few factors only: one at a time
            group = factor;
            perGroup = 1;
        }
        const uint32_t q = uint32_t(exponent) / perGroup, r = uint32_t(exponent) % perGroup;
        uint64_t rest = 1;
        for (uint32_t i = 0; i < r; ++i)
            rest *= factor;
        auto* out = reinterpret_cast<Magnitude::Limb*>(c.element.get() + 1);
        size_t length = shortPowerAt(group, q, size_t(digitsAtMost / 8.0) + 16, out);
        if (rest > 1)
            length = Magnitude::multiplySmallAt(out, length, rest);
        c.length = int32_t(length);
        c.element[0] = negative ? -1 : 0;
        return;
    }
    Limbs power = powerWithin(base, uint32_t(exponent - 1), room, expected);
    if (small)
        Magnitude::multiplySmallInPlace(power, factor);
    else
        power = Magnitude::multiply(power, base);
    store(power, negative, c);
}

void Factorial(int32_t Ulaz, BigNumber& c) {
    // From 10295 on, the top limb times the factor no longer fits 32 bits.
    if (Ulaz >= 10295)
        throw OverflowError(kFactorialTooLarge);
    if (Ulaz < 2) {
        store(Limbs{1}, false, c);
        return;
    }
    // Made in the number's own limbs, plain 32-bit cells as the library's are; 10294! takes 9210
    // of them.
    const size_t length = Magnitude::factorialAt(
        uint32_t(Ulaz), reinterpret_cast<Magnitude::Limb*>(c.element.get() + 1), kCapacityLimbs);
    c.length = int32_t(length);
    c.element[0] = 0;
}

void SqrtB(const BigNumber& a, BigNumber& c, BigNumber& d) {
    if (a.isNegative() && !isZero(a)) {
        setZero(c);
        setZero(d);
        return;
    }
    if (lengthOf(a) <= int32_t(Magnitude::kShortRootLimbs)) {
        Magnitude::Limb x[Magnitude::kShortRootLimbs];
        uint64_t root = 0, rest = 0;
        Magnitude::shortSquareRoot(x, shortMagnitudeInto(a, x), root, rest);
        storeValue(root, c);
        storeValue(rest, d);
        return;
    }
    if (lengthOf(a) <= int32_t(Magnitude::kStackRootLimbs)) {
        // Read, worked out and stored without a vector: three allocations outweigh a short root.
        Magnitude::Limb x[Magnitude::kStackRootLimbs], s[Magnitude::kStackRootLimbs],
            r[Magnitude::kStackRootLimbs];
        size_t ns = 0, nr = 0;
        Magnitude::squareRootAt(x, shortMagnitudeInto(a, x), s, ns, r, nr);
        storeShort(s, ns, c);
        storeShort(r, nr, d);
        return;
    }
    Limbs s, r;
    Magnitude::squareRoot(magnitudeOf(a), s, r);
    store(s, false, c);
    store(r, false, d);
}

} // namespace Module2
