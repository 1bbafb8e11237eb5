/*
 * Cuts, rounds and prints decimals through their written digits, so no binary rounding comes in.
 * Cutting and rounding find the last digit kept from the scale, and return a value with no more
 * decimals than asked as it is.
 */
#include "exercises/answernumbers.h"

#include "common/numberformat.h"

#include <string>

namespace Answers {

namespace {

// The digits of the value's magnitude with all its decimals: 0,04 gives "004" (two decimals).
std::string magnitudeDigits(const Decimal& value) {
    std::string digits;
    for (QChar c : value.toText())
        if (c.isDigit())
            digits.push_back(char(c.unicode()));
    return digits;
}

Decimal unitAt(int decimals) {
    return Decimal::fromDigits(false, "1", decimals);
}

} // namespace

Decimal cutAt(const Decimal& value, int decimals) {
    if (value.scale() <= decimals)
        return value;
    const std::string digits = magnitudeDigits(value);
    // For 5,839 cut to one decimal, the digits 5839 lose 3 - 1 = 2 and leave 58, read back as 5,8.
    const size_t kept = digits.size() - size_t(value.scale() - decimals);
    return Decimal::fromDigits(value.isNegative(), digits.substr(0, kept), decimals);
}

Decimal roundedAtSchool(const Decimal& value, int decimals) {
    if (value.scale() <= decimals)
        return value;
    const std::string digits = magnitudeDigits(value);
    const size_t kept = digits.size() - size_t(value.scale() - decimals);
    const Decimal cut = cutAt(value, decimals);
    // The first digit dropped decides alone: in 2,45 to the tenth it is 5, so 2,4 becomes 2,5.
    if (digits[kept] < '5')
        return cut;
    return value.isNegative() ? cut - unitAt(decimals) : cut + unitAt(decimals);
}

int significantDecimals(const Decimal& value) {
    const std::string digits = magnitudeDigits(value);
    int decimals = value.scale();
    while (decimals > 0 && digits[digits.size() - size_t(value.scale() - decimals) - 1] == '0')
        --decimals;
    return decimals;
}

QString plainText(const Decimal& value) {
    QString text = value.toText();
    // Without this return, 10 would lose its zero and read as 1.
    if (value.scale() == 0)
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(numberFormat().decimalSeparator))
        text.chop(1);
    return text;
}

} // namespace Answers
