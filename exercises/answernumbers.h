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
// Cut to the given number of decimals, towards zero (5,839 to the tenth is 5,8).
Decimal cutAt(const Decimal& value, int decimals);

} // namespace Answers
