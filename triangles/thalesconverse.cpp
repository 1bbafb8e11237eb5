#include "triangles/thalesconverse.h"

#include "common/conversions.h"

std::optional<ConverseFractions> converseFractions(ConverseFigure figure,
                                                   const std::array<QString, 4>& boxes) {
    std::array<double, 4> v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = ToNumber(boxes[i]);
    for (double x : v)
        if (x == 0)
            return std::nullopt;

    auto ratio = [](double a, double b) { return ToText(Round(a / b, 3)); };
    if (figure == ConverseFigure::First) {
        const double am = v[0], mb = v[1], an = v[2], nc = v[3];
        return ConverseFractions{boxes[0], ToText(am + mb), ratio(am, am + mb),
                                 boxes[2], ToText(an + nc), ratio(an, an + nc)};
    }
    const double an = v[0], ab = v[1], am = v[2], ac = v[3];
    return ConverseFractions{boxes[2], boxes[1], ratio(am, ab), boxes[0], boxes[3], ratio(an, ac)};
}
