#pragma once

#include "shapes/figure.h"

#include <cmath>

// What the formula tables of both lists write with.
namespace FormulaTable {

inline double sq(double x) {
    return std::pow(x, 2);
}
inline double cube(double x) {
    return std::pow(x, 3);
}
inline Figure separator() {
    return Figure{};
}

} // namespace FormulaTable
