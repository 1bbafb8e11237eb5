/*
 * Works out the squares shown to the user as doubles, but takes the verdict from exactDecimal()
 * and squaresAddUp() on the typed texts. Rounding in the displayed values therefore cannot decide
 * whether the angle is right.
 */
#include "triangles/pythagorasconverse.h"

#include "common/conversions.h"
#include "triangles/exactdecimal.h"

#include <cmath>

double squared(double side) {
    return std::pow(side, 2);
}

bool rightAngledAtA(const QString& ab, const QString& ac, const QString& bc) {
    // The values are discarded: the calls are there so that an unreadable text raises its error
    // instead of passing for "not right-angled".
    for (const QString* side : {&ab, &ac, &bc})
        (void)ToNumber(*side);
    const auto abValue = exactDecimal(ab), acValue = exactDecimal(ac), bcValue = exactDecimal(bc);
    return abValue && acValue && bcValue && squaresAddUp(*abValue, *acValue, *bcValue);
}

void workOutConverse(const QString& ab, const QString& ac, const QString& bc,
                     const ConverseOutput& output) {
    if (ab.isEmpty() || ac.isEmpty() || bc.isEmpty()) {
        output.message(kFillAllBoxes);
        return;
    }
    const auto& write = output.line;
    // Each square is written before the next side is read, so an unreadable BC still leaves the
    // first two lines. AB = 5, AC = 4, BC = 3 gives 41 against 9: not right-angled at A.
    const double ab2 = squared(ToNumber(ab));
    write(ConverseLine::ABSquared, QStringLiteral("AB² = ") + ToText(ab2));
    const double ac2 = squared(ToNumber(ac));
    write(ConverseLine::ACSquared, QStringLiteral("AC² = ") + ToText(ac2));
    const double bc2 = squared(ToNumber(bc));
    write(ConverseLine::BCSquared, QStringLiteral("BC² = ") + ToText(bc2));
    write(ConverseLine::Sum, QStringLiteral("AB² + AC² = ") + ToText(ab2 + ac2));

    const bool right = rightAngledAtA(ab, ac, bc);
    write(ConverseLine::Comparison,
          right ? QStringLiteral("BC² = AC² + AB²") : QStringLiteral("BC² ≠ AC² + AB²"));
    write(ConverseLine::Conclusion,
          right ? QStringLiteral("Donc d'après la réciproque du théoreme de pythagore, Le "
                                 "triangle ABC est rectangle en A")
                : QStringLiteral("Donc d'après la réciproque du théorème pythagore, Le triangle "
                                 "ABC n'est pas rectangle en A"));
}
