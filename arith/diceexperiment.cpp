#include "arith/diceexperiment.h"

#include "common/conversions.h"
#include "common/errors.h"
#include "common/randomgenerator.h"

#include <limits>
#include <numeric>
#include <optional>

namespace DiceExperiment {

Plan plan(const QString& count) {
    Plan p;
    p.throws = ToInteger(count);
    p.progress = checkedProgressRange(1, p.throws, 1);
    return p;
}

int highestFace(const QString& range) {
    // Draws run from 1 to h - 1, and h = 1 draws only ones.
    const int32_t h = ToInteger(ToNumber(range) + 1);
    if (h < 1)
        throw OtherError(QStringLiteral("Aucun nombre ne peut être tiré entre 1 et %1").arg(h - 1));
    return std::max(1, h - 1);
}

namespace {
// A typed number, +infinity for one past what a double holds, nothing for a text that is no
// number.
std::optional<double> typedNumber(const QString& text) {
    try {
        return ToNumber(text);
    } catch (const MathError& e) {
        if (e.kind() == ErrorKind::Overflow)
            return std::numeric_limits<double>::infinity();
        return std::nullopt;
    }
}
} // namespace

QString limitMessage(const QString& count, const QString& range) {
    if (const std::optional<double> n = typedNumber(count); n && Round(*n) > kMostThrows)
        return QStringLiteral("Le nombre de lancers est limité à %1.").arg(kMostThrows);
    if (const std::optional<double> r = typedNumber(range);
        r && Round(*r + 1) > double(kHighestRange) + 1)
        return QStringLiteral("Le hasard ne peut pas prendre un nombre plus grand que %1.")
            .arg(kHighestRange);
    return {};
}

namespace {
uint32_t face(RandomGenerator& generator, uint64_t faces) {
    return uint32_t(generator.below(faces)) + 1;
}
} // namespace

Draws throwDice(int throws, int highestFace, uint64_t seed) {
    Draws d;
    const size_t n = size_t(std::max(0, throws));
    for (auto* list : {&d.first, &d.second, &d.third})
        list->resize(n);
    RandomGenerator generator(seed);
    const uint64_t faces = uint64_t(std::max(1, highestFace));
    for (size_t i = 0; i < n; ++i) {
        d.first[i] = face(generator, faces);
        d.second[i] = face(generator, faces);
        d.third[i] = face(generator, faces);
    }
    return d;
}

namespace {
uint64_t totalOf(const std::vector<uint32_t>& values) {
    return std::accumulate(values.begin(), values.end(), uint64_t(0));
}
QString meanOf(uint64_t total, size_t count) {
    if (count == 0)
        return {};
    return ToText(Round(double(total) / double(count), 6));
}
} // namespace

Means means(const Draws& draws) {
    const uint64_t first = totalOf(draws.first), second = totalOf(draws.second),
                   third = totalOf(draws.third);
    const size_t n = draws.throws();
    return {meanOf(first + second + third, n), meanOf(first, n), meanOf(second, n),
            meanOf(third, n)};
}

} // namespace DiceExperiment
