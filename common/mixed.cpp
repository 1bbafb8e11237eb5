/*
 * Computes with values that may be a text, a double or a 64-bit whole number. Most operators turn
 * their operands into numbers through numeric(), then keep to whole numbers if both are whole and
 * use doubles otherwise. Addition and comparison treat two texts as texts, while division and
 * power go straight to doubles.
 */
#include "common/mixed.h"

#include "common/conversions.h"
#include "common/errors.h"

#include <cmath>

namespace {

using Numeric = std::variant<double, int64_t>;

// A whole number beyond 2^53 may be rounded here, as a double cannot hold all of them.
double asDouble(const Numeric& n) {
    return std::holds_alternative<int64_t>(n) ? double(std::get<int64_t>(n)) : std::get<double>(n);
}

bool bothWhole(const Numeric& a, const Numeric& b) {
    return std::holds_alternative<int64_t>(a) && std::holds_alternative<int64_t>(b);
}

// Whole-number arithmetic detects its overflow; any double operand makes the result a double.
template <typename WholeOp, typename DoubleOp>
Mixed arithmetic(const Numeric& a, const Numeric& b, WholeOp wholeOp, DoubleOp doubleOp) {
    if (bothWhole(a, b)) {
        int64_t r = 0;
        // wholeOp returns true when the exact result does not fit in 64 bits, so r is used only
        // when it is exact.
        if (wholeOp(std::get<int64_t>(a), std::get<int64_t>(b), &r))
            throw OverflowError();
        return Mixed(r);
    }
    return Mixed(doubleOp(asDouble(a), asDouble(b)));
}

} // namespace

std::variant<double, int64_t> Mixed::numeric() const {
    if (const auto* t = std::get_if<QString>(&value_))
        return ToNumber(*t);
    if (const auto* w = std::get_if<int64_t>(&value_))
        return *w;
    return std::get<double>(value_);
}

double Mixed::toNumber() const {
    return asDouble(numeric());
}

QString Mixed::toText() const {
    if (const auto* t = std::get_if<QString>(&value_))
        return *t;
    if (const auto* w = std::get_if<int64_t>(&value_))
        return ToText(*w);
    return ToText(std::get<double>(value_));
}

Mixed operator+(const Mixed& a, const Mixed& b) {
    // Joining needs two texts: "2" + "3" gives "23", but "2" + 3 gives the number 5.
    if (a.isText() && b.isText())
        return Mixed(std::get<QString>(a.value_) + std::get<QString>(b.value_));
    return arithmetic(
        a.numeric(), b.numeric(),
        [](int64_t x, int64_t y, int64_t* r) { return __builtin_add_overflow(x, y, r); },
        [](double x, double y) { return x + y; });
}

Mixed operator-(const Mixed& a, const Mixed& b) {
    return arithmetic(
        a.numeric(), b.numeric(),
        [](int64_t x, int64_t y, int64_t* r) { return __builtin_sub_overflow(x, y, r); },
        [](double x, double y) { return x - y; });
}

Mixed operator*(const Mixed& a, const Mixed& b) {
    return arithmetic(
        a.numeric(), b.numeric(),
        [](int64_t x, int64_t y, int64_t* r) { return __builtin_mul_overflow(x, y, r); },
        [](double x, double y) { return x * y; });
}

// Two whole numbers also give a double: 7 / 2 is 3.5. A zero divisor gives an infinity, or
// not-a-number for 0 / 0, instead of throwing.
Mixed operator/(const Mixed& a, const Mixed& b) {
    return Mixed(a.toNumber() / b.toNumber());
}

Mixed operator%(const Mixed& a, const Mixed& b) {
    const Numeric x = a.numeric(), y = b.numeric();
    if (bothWhole(x, y)) {
        const int64_t divisor = std::get<int64_t>(y);
        if (divisor == 0)
            throw OtherError(kDivisionByZero);
        // Dividing by -1 always leaves 0, so % is skipped: in C++ it is undefined for INT64_MIN
        // and -1.
        if (divisor == -1)
            return Mixed(int64_t(0)); // the only quotient that would overflow
        // The remainder takes the sign of the dividend, as with fmod below: -7 % 3 gives -1.
        return Mixed(std::get<int64_t>(x) % divisor);
    }
    return Mixed(std::fmod(asDouble(x), asDouble(y)));
}

Mixed Mixed::operator-() const {
    const Numeric n = numeric();
    if (const auto* w = std::get_if<int64_t>(&n)) {
        // The range reaches one further below zero than above, so INT64_MIN has no opposite in 64
        // bits.
        if (*w == INT64_MIN)
            throw OverflowError();
        return Mixed(-*w);
    }
    return Mixed(-std::get<double>(n));
}

Mixed power(const Mixed& a, const Mixed& b) {
    return Mixed(std::pow(a.toNumber(), b.toNumber()));
}

// Unlike +, this writes numbers out as text: 1 and 2 give "12".
Mixed join(const Mixed& a, const Mixed& b) {
    return Mixed(a.toText() + b.toText());
}

int compare(const Mixed& a, const Mixed& b) {
    if (a.isText() && b.isText()) {
        // QString compares UTF-16 code units, the character codes of the texts.
        const int c = QString::compare(std::get<QString>(a.value_), std::get<QString>(b.value_),
                                       Qt::CaseSensitive);
        return (c > 0) - (c < 0);
    }
    // One number is enough to compare by value: the text "10" against 9 gives 1, whereas the texts
    // "10" and "9" give -1.
    const double x = a.toNumber(), y = b.toNumber();
    return (x > y) - (x < y);
}
