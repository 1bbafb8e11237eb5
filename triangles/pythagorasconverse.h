#pragma once

#include <QString>
#include <functional>

// The converse of Pythagoras' theorem for triangle ABC: is BC² = AB² + AC², so that the
// triangle is right-angled at A? BC is always the side opposite A.
//
// Doubles cannot hold most typed decimals (0,3² + 0,4² is not 0,5² in doubles) nor the squares
// of large ones (1E200² and 1E200² + 5² are both +Infini), so the squares are compared exactly
// on the numbers typed, whatever their size. A side typed as not-a-number or an infinity is
// no length: the triangle is then not declared right-angled.
//
// The texts are read with ToNumber first: an empty or non-numeric text is a type mismatch, a
// number beyond the double range an overflow.
bool rightAngledAtA(const QString& ab, const QString& ac, const QString& bc);

// A side squared as the window shows it.
double squared(double side);

// The lines of the converse's working, as the window shows them.
enum class ConverseLine { ABSquared, ACSquared, BCSquared, Sum, Comparison, Conclusion };

inline const QString kFillAllBoxes = QStringLiteral("Remplisser toutes les cases");

// What the window shows, handed over in the order it is worked out.
struct ConverseOutput {
    std::function<void(ConverseLine, const QString&)> line;
    std::function<void(const QString&)> message;
};

// Works the converse out from the three typed sides. A side left empty (no text at all) is
// refused with kFillAllBoxes and no line; otherwise each line is handed over as soon as it is
// known: a side that is not a number stops the run with the squares before it written.
void workOutConverse(const QString& ab, const QString& ac, const QString& bc,
                     const ConverseOutput& output);
