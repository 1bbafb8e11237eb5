#pragma once

#include "common/errors.h"
#include "tests/support/printers.h"

#include <optional>

// The kind of failure a call raises, or nothing when it succeeds.
template <typename F> std::optional<ErrorKind> failureOf(F&& call) {
    try {
        call();
    } catch (const MathError& e) {
        return e.kind();
    }
    return std::nullopt;
}
