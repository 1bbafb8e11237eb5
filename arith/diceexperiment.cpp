#include "arith/diceexperiment.h"

#include "common/conversions.h"
#include "common/errors.h"

#include <chrono>
#include <numeric>
#include <random>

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

Draws throwDice(int throws, int highestFace, uint64_t seed) {
    Draws d;
    const size_t n = size_t(std::max(0, throws));
    for (auto* list : {&d.first, &d.second, &d.third, &d.sums})
        list->resize(n);
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<int64_t> face(1, std::max(1, highestFace));
    for (size_t i = 0; i < n; ++i) {
        d.first[i] = face(generator);
        d.second[i] = face(generator);
        d.third[i] = face(generator);
        d.sums[i] = d.first[i] + d.second[i] + d.third[i];
    }
    return d;
}

uint64_t clockSeed() {
    return uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

namespace {
QString meanOf(const std::vector<int64_t>& values) {
    if (values.empty())
        return {};
    const int64_t total = std::accumulate(values.begin(), values.end(), int64_t(0));
    return ToText(Round(double(total) / double(values.size()), 6));
}
} // namespace

Means means(const Draws& draws) {
    return {meanOf(draws.sums), meanOf(draws.first), meanOf(draws.second), meanOf(draws.third)};
}

} // namespace DiceExperiment
