#include "arith/lcmsteps.h"

#include "common/conversions.h"
#include "common/module1.h"

namespace LcmSteps {

void workOut(const QString& a, const QString& b, const Writer& writer) {
    const QString pair = a + u';' + b;
    writer.write(Text::NamesLeft, QStringLiteral("PPCM (") + pair + QStringLiteral(") = "));
    writer.write(Text::NamesNumerator, a + QStringLiteral(" x ") + b);
    writer.write(Text::NamesDenominator, QStringLiteral("PGCD (") + pair + u')');
    writer.write(Text::ValuesLeft, QStringLiteral("PPCM (") + pair + QStringLiteral(") = "));
    writer.write(Text::ValuesNumerator, ToText(ToNumber(a) * ToNumber(b)));

    // The texts are compared first; their whole values only when the texts are in the wrong
    // order, which is also when a value beyond 32 bits is an overflow.
    QString first = a, second = b;
    if (Mixed(a) > Mixed(b) && ToInteger(a) > ToInteger(b)) {
        std::swap(first, second);
        writer.exchangeBoxes(first, second);
    }

    writer.write(Text::ValuesDenominator, Module1::pgcd(first, second).toText());
    const Mixed lcm = Mixed(ToNumber(first) * ToNumber(second)) / Module1::pgcd(first, second);
    writer.write(Text::Result, QStringLiteral("= ") + lcm.toText());
}

} // namespace LcmSteps
