#pragma once

#include <QString>
#include <functional>
#include <optional>

// The converse of Pythagoras' theorem for triangle ABC: is BC² = AB² + AC², so that the
// triangle is right-angled at A? BC is always the side opposite A.
//
// Typed numbers are decimals, and doubles cannot hold most of them (0,3² + 0,4² is not 0,5²
// in doubles), so the squares are compared exactly on the decimals typed. Only where the
// exact decimals cannot hold a value (beyond 28 digits, or beyond their range) does the
// comparison fall back to the squares in doubles.
//
// The texts are read with ToNumber first: an empty or non-numeric text is a type mismatch, a
// number beyond the double range an overflow.
bool rightAngledAtA(const QString& ab, const QString& ac, const QString& bc);

// The exact comparison alone; nothing when a value or a result leaves the exact decimals.
// The texts must be numbers.
std::optional<bool> exactlyRightAngledAtA(const QString& ab, const QString& ac, const QString& bc);

// A side squared as the window shows it.
double squared(double side);

// The lines of the converse's working, as the window shows them.
enum class ConverseLine { ABSquared, ACSquared, BCSquared, Sum, Comparison, Conclusion };

// Works the converse out from the three typed sides, handing each line over as soon as it is
// known: a side that is not a number stops the run with the squares before it written.
void workOutConverse(const QString& ab, const QString& ac, const QString& bc,
                     const std::function<void(ConverseLine, const QString&)>& write);
