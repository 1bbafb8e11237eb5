#pragma once

#include <QString>
#include <concepts>
#include <cstdint>
#include <variant>

// A value that is either a text or a number (a double or a 64-bit whole number), computed
// with the rules of loosely typed values: two texts added are joined, other operations read
// texts strictly (ToNumber) and give numbers, division is always fractional.
class Mixed {
public:
    Mixed() : value_(QString()) {}
    Mixed(const QString& text) : value_(text) {}
    Mixed(const char* text) : value_(QString::fromUtf8(text)) {}
    Mixed(double number) : value_(number) {}
    template <std::integral T> Mixed(T whole) : value_(int64_t(whole)) {}

    bool isText() const { return std::holds_alternative<QString>(value_); }
    bool isWhole() const { return std::holds_alternative<int64_t>(value_); }
    bool isDouble() const { return std::holds_alternative<double>(value_); }

    // A number's value; a text is read with ToNumber.
    double toNumber() const;
    // A text unchanged, a number through ToText.
    QString toText() const;

    friend Mixed operator+(const Mixed& a, const Mixed& b);
    friend Mixed operator-(const Mixed& a, const Mixed& b);
    friend Mixed operator*(const Mixed& a, const Mixed& b);
    friend Mixed operator/(const Mixed& a, const Mixed& b);
    friend Mixed operator%(const Mixed& a, const Mixed& b);
    Mixed operator-() const;
    friend Mixed power(const Mixed& a, const Mixed& b);
    // Builds a text from both values.
    friend Mixed join(const Mixed& a, const Mixed& b);
    // -1, 0 or 1. Two texts compare by character code, otherwise as numbers.
    friend int compare(const Mixed& a, const Mixed& b);

    friend bool operator==(const Mixed& a, const Mixed& b) { return compare(a, b) == 0; }
    friend bool operator<(const Mixed& a, const Mixed& b) { return compare(a, b) < 0; }
    friend bool operator>(const Mixed& a, const Mixed& b) { return compare(a, b) > 0; }

private:
    std::variant<QString, double, int64_t> value_;

    // The operand as a number: a whole number stays whole, a text is read with ToNumber.
    std::variant<double, int64_t> numeric() const;
};
