/*
 * Holds the single format shared by the whole program, starting from the French defaults.
 */
#include "common/numberformat.h"

namespace {
NumberFormat& current() {
    static NumberFormat format;
    return format;
}
} // namespace

const NumberFormat& numberFormat() {
    return current();
}

void setNumberFormat(const NumberFormat& format) {
    current() = format;
}
