#pragma once

#include <QString>

// How many triangles have two given sides and a given angle opposite one of them, decided on
// the typed decimals exactly, as the geometry decides it; doubles would tip the equalities
// either way.
// Right: one triangle, right-angled where the two given sides meet, the side facing the given
// angle being exactly the height of the other one.
enum class TrianglesFitting { None, Right, One, Two };

// `opposite` faces the angle, `adjacent` is the other side, `angle` is in degrees; `sine` is the
// angle's six-decimal sine, the one the worked lines show. A text that is not-a-number or an
// infinity is no length: none fits.
TrianglesFitting trianglesFitting(const QString& opposite, const QString& adjacent,
                                  const QString& angle, double sine);
