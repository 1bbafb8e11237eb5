#pragma once

#include <QString>
#include <array>
#include <functional>

// Any triangle ABC solved from three of its six elements: the three missing ones and the area,
// each worked out in four lines.
enum class Element { AB, BC, AC, BAC, ABC, ACB };
inline constexpr int kElementCount = 6;
QString elementName(Element element);

// The typed text of each element, empty when not given.
using ElementTexts = std::array<QString, kElementCount>;

// Group 1 to 3: the missing elements; group 4: the area. Line 4 of a group is its result.
inline constexpr int kGroupCount = 4;
inline constexpr int kLinesPerGroup = 4;
struct WorkedLine {
    int group; // 1 to 4
    int line;  // 1 to 4
    QString text;
};

// Each line and message is handed over as soon as it is worked out: a text that is not a
// number stops the run (type mismatch, or overflow beyond the range of a double) with the
// earlier lines already written. A case that runs to its end then gives the line beneath the
// results: the second triangle where two fit the data, else an empty text.
struct TriangleOutput {
    std::function<void(const WorkedLine&)> write;
    std::function<void(const QString&)> message;
    std::function<void(const QString&)> secondTriangle;
};

inline const QString kFillThreeBoxes = QStringLiteral("Il faut remplire seulement 3 cases");
inline const QString kCheckTheSides =
    QStringLiteral("Vérifier bien la longueur de chacun des côtés du triangle");
inline const QString kImpossibleTriangle =
    QStringLiteral("Les dimensions de ce triangle sont impossibles !");
inline const QString kSecondTriangle = QStringLiteral("Un second triangle convient : ");

// Three angles match no case: nothing is written and nothing is said.
void solveGeneralTriangle(const ElementTexts& typed, const TriangleOutput& output);
