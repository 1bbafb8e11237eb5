#include "arith/diceexperiment.h"

#include "common/conversions.h"
#include "common/errors.h"
#include "common/randomlanes.h"

#include <algorithm>
#include <limits>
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
int bytesFor(uint32_t highestFace) {
    return highestFace <= 0xFF ? 1 : highestFace <= 0xFFFF ? 2 : 4;
}
} // namespace

Draws::Draws(uint32_t highestFace, size_t throws) : width_(bytesFor(highestFace)) {
    const auto reserve = [throws](auto& columns) {
        for (auto& column : columns)
            column.reserve(throws);
    };
    switch (width_) {
    case 1:
        reserve(narrow_);
        break;
    case 2:
        reserve(middle_);
        break;
    default:
        reserve(wide_);
    }
}

void Draws::add(uint32_t first, uint32_t second, uint32_t third) {
    const uint32_t thrown[3] = {first, second, third};
    for (size_t die = 0; die < 3; ++die) {
        totals_[die] += thrown[die];
        switch (width_) {
        case 1:
            narrow_[die].push_back(uint8_t(thrown[die]));
            break;
        case 2:
            middle_[die].push_back(uint16_t(thrown[die]));
            break;
        default:
            wide_[die].push_back(thrown[die]);
        }
    }
    ++throws_;
}

uint32_t Draws::face(int die, size_t i) const {
    switch (width_) {
    case 1:
        return narrow_[size_t(die)][i];
    case 2:
        return middle_[size_t(die)][i];
    default:
        return wide_[size_t(die)][i];
    }
}

namespace {
__extension__ typedef unsigned __int128 Product;

// The most faces whose triples, faces³, stay below 2^64: one draw throws the three dice.
constexpr uint64_t kMostFacesThrownAtOnce = 2642245;
// Up to 16 faces (4096 triples), the triple drawn is looked up rather than worked out.
constexpr uint64_t kMostFacesReadFromATable = 16;

// Hands `take` `count` numbers r of the lanes that stand for a value ⌊r × bound / 2^64⌋ each
// equally likely from 0 to bound - 1: those whose low half of r × bound falls below
// 2^64 mod bound are left out (Lemire), about one in 2^64 / bound.
template <typename Take>
void drawBelow(RandomLanes& lanes, uint64_t bound, size_t count, Take take) {
    const uint64_t threshold = (0 - bound) % bound;
    RandomLanes::Step step;
    size_t taken = 0;
    while (taken + step.size() <= count) {
        lanes.next(step);
        for (const uint64_t r : step)
            if (r * bound >= threshold)
                take(taken++, r);
    }
    while (taken < count) {
        lanes.next(step);
        for (const uint64_t r : step)
            if (r * bound >= threshold && taken < count)
                take(taken++, r);
    }
}

// The leading digit of r / 2^64 in base `faces`, from 0, and r moved on to the next digit.
inline uint32_t nextDigit(uint64_t& r, uint64_t faces) {
    const Product p = Product(r) * faces;
    r = uint64_t(p);
    return uint32_t(p >> 64);
}

// Throws n times into the three columns, and adds up each die.
template <typename Face>
void throwInto(std::array<UnsetVector<Face>, 3>& columns, std::array<uint64_t, 3>& totals,
               size_t n, uint64_t faces, uint64_t seed) {
    for (auto& column : columns)
        column.resize(n);
    Face* const first = columns[0].data();
    Face* const second = columns[1].data();
    Face* const third = columns[2].data();
    uint64_t a = 0, b = 0, c = 0;
    RandomLanes lanes(seed);
    if (faces <= kMostFacesReadFromATable) {
        // The same digits, read from a table of every triple (one multiplication a throw).
        const uint64_t triples = faces * faces * faces;
        std::vector<std::array<Face, 3>> table(triples);
        for (uint64_t t = 0; t < triples; ++t)
            table[t] = {Face(t / (faces * faces) + 1), Face(t / faces % faces + 1),
                        Face(t % faces + 1)};
        drawBelow(lanes, triples, n, [&](size_t i, uint64_t r) {
            const std::array<Face, 3>& thrown = table[nextDigit(r, triples)];
            first[i] = thrown[0];
            second[i] = thrown[1];
            third[i] = thrown[2];
            a += thrown[0];
            b += thrown[1];
            c += thrown[2];
        });
    } else if (faces <= kMostFacesThrownAtOnce) {
        // r below faces³ read in base faces: ⌊r × faces³ / 2^64⌋'s three digits are those of the
        // fraction r / 2^64, one multiplication each.
        drawBelow(lanes, faces * faces * faces, n, [&](size_t i, uint64_t r) {
            first[i] = Face(nextDigit(r, faces) + 1);
            second[i] = Face(nextDigit(r, faces) + 1);
            third[i] = Face(nextDigit(r, faces) + 1);
            a += first[i];
            b += second[i];
            c += third[i];
        });
    } else {
        Face* const dice[3] = {first, second, third};
        drawBelow(lanes, faces, 3 * n, [&](size_t k, uint64_t r) {
            dice[k % 3][k / 3] = Face(nextDigit(r, faces) + 1);
        });
        for (size_t i = 0; i < n; ++i) {
            a += first[i];
            b += second[i];
            c += third[i];
        }
    }
    totals = {a, b, c};
}
} // namespace

Draws throwDice(int throws, int highestFace, uint64_t seed) {
    const size_t n = size_t(std::max(0, throws));
    const uint64_t faces = uint64_t(std::max(1, highestFace));
    Draws d(uint32_t(faces), 0);
    switch (d.width_) {
    case 1:
        throwInto(d.narrow_, d.totals_, n, faces, seed);
        break;
    case 2:
        throwInto(d.middle_, d.totals_, n, faces, seed);
        break;
    default:
        throwInto(d.wide_, d.totals_, n, faces, seed);
    }
    d.throws_ = n;
    return d;
}

namespace {
QString meanOf(uint64_t total, size_t count) {
    if (count == 0)
        return {};
    return ToText(Round(double(total) / double(count), 6));
}
} // namespace

Means means(const Draws& draws) {
    const uint64_t first = draws.total(0), second = draws.total(1), third = draws.total(2);
    const size_t n = draws.throws();
    return {meanOf(first + second + third, n), meanOf(first, n), meanOf(second, n),
            meanOf(third, n)};
}

} // namespace DiceExperiment
