#include "arith/rootsimplification.h"
#include "common/conversions.h"
#include "exercises/drawsupport.h"

// The square-root window: a whole number whose root simplifies to a√b, b above 1 (neither a
// root that does not simplify nor a perfect square).
namespace Exercises::Drawing {

namespace {
struct Range {
    int64_t low, high;
};
// Facile: 8 to 100; Moyen: 101 to 1 000; Difficile: 1 001 to 9 999.
constexpr Range kRanges[] = {{8, 100}, {101, 1000}, {1001, 9999}};
const QString kRoot = QStringLiteral("√");
} // namespace

Drawn drawRootSimplification(Level level, RandomGenerator& generator) {
    const Range& r = atLevel(kRanges, level);
    return firstValid([&]() -> std::optional<Drawn> {
        const QString typed = ToText(generator.between(r.low, r.high));
        const RootSimplification::Lines lines = RootSimplification::workOut(typed);
        // "√72 = 6√2": the answer is what follows the window's "= ".
        const QString head = kRoot + typed + QStringLiteral(" = ");
        if (!lines.simplified.startsWith(head))
            return std::nullopt;
        const QString answer = lines.simplified.sliced(head.size());
        const qsizetype root = answer.indexOf(kRoot);
        if (root <= 0)
            return std::nullopt;
        Drawn d;
        d.boxes = {{QStringLiteral("TextBox1"), typed}};
        d.question = QStringLiteral("Simplifie √%1.").arg(typed);
        d.expected.kind = AnswerKind::SquareRoot;
        d.expected.text = answer;
        d.expected.factor = answer.first(root);
        d.expected.radicand = answer.sliced(root + kRoot.size());
        return d;
    });
}

} // namespace Exercises::Drawing
