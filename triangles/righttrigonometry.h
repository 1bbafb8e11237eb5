#pragma once

#include <QString>
#include <array>
#include <optional>

// Triangle ABC right-angled at B solved with the sine, cosine and tangent of its acute angles.
// The five elements are typed in this order; the boxes are read leniently, so nothing typed
// ever fails.
enum class RightElement { AB, BC, AC, BAC, ACB };
inline constexpr int kRightElementCount = 5;

using RightTexts = std::array<QString, kRightElementCount>;

inline const QString kTwoBoxesSuffice =
    QStringLiteral("Seul deux cases suffsient pour résoudre le triangle");

struct RightTriangleWorking {
    // The boxes with every comma turned into a point, as they are written back.
    RightTexts boxes;
    // Not exactly two boxes filled: the count message, and nothing else is written.
    bool wrongCount = false;
    // The third angle, when an angle was typed.
    std::optional<QString> thirdAngle;
    // The two columns of three lines (Label1 to Label6), when a case applies.
    std::optional<std::array<QString, 6>> lines;
};

RightTriangleWorking solveRightTriangle(const RightTexts& typed);
