#include "arith/diceexperiment.h"

#include "common/conversions.h"
#include "common/errors.h"

#include <chrono>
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
// xoshiro256** (Blackman and Vigna), its state spread from the seed by splitmix64: a few
// operations a number, where the Mersenne twister's refills made most of the experiment's time.
class Generator {
public:
    explicit Generator(uint64_t seed) {
        for (uint64_t& word : state_) {
            uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }
    uint64_t next() {
        const uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }
    // From 1 to faces, each equally likely: the high half of a 64 × 64-bit product, the few
    // products that would favour some faces drawn again (Lemire).
    uint32_t face(uint64_t faces) {
        __extension__ typedef unsigned __int128 Product;
        Product m = Product(next()) * faces;
        if (uint64_t(m) < faces) {
            const uint64_t threshold = (0 - faces) % faces;
            while (uint64_t(m) < threshold)
                m = Product(next()) * faces;
        }
        return uint32_t(m >> 64) + 1;
    }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t state_[4];
};
} // namespace

Draws throwDice(int throws, int highestFace, uint64_t seed) {
    Draws d;
    const size_t n = size_t(std::max(0, throws));
    for (auto* list : {&d.first, &d.second, &d.third})
        list->resize(n);
    Generator generator(seed);
    const uint64_t faces = uint64_t(std::max(1, highestFace));
    for (size_t i = 0; i < n; ++i) {
        d.first[i] = generator.face(faces);
        d.second[i] = generator.face(faces);
        d.third[i] = generator.face(faces);
    }
    return d;
}

uint64_t clockSeed() {
    return uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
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
