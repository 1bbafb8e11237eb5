#pragma once

#include "common/decimal.h"

#include <QString>

// What the checker needs of exact decimals beyond their arithmetic.
namespace Answers {

// Rounded to the given number of decimals, halves away from zero as at school (2,45 to the
// tenth is 2,5); zero has no sign.
Decimal roundedAtSchool(const Decimal& value, int decimals);
// The decimals that count: 5,80 has 1, 6,0 has none.
int significantDecimals(const Decimal& value);
// As the windows write a value: regional comma, no trailing zero after it ("5,8", "6").
QString plainText(const Decimal& value);
// |a - b| < 10^-decimals. False when the difference is beyond the range of Decimal.
bool closerThan(const Decimal& a, const Decimal& b, int decimals);

} // namespace Answers
