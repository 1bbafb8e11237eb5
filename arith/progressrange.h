#pragma once

#include <QString>

// The rules of a progress bar, kept apart from any widget: the windows set their bar from a
// checked range, and a range the bar would refuse fails as the bar itself would.
struct ProgressRange {
    int minimum = 0;
    int maximum = 100;
    int value = 0;

    // The value after this many steps of one: it stops at the maximum.
    int afterSteps(long long steps) const;
};

// Minimum, then maximum, then value, as a bar takes them: a negative minimum or maximum is
// refused, a maximum below the minimum lowers the minimum to it, and a value outside the
// range is refused (OtherError).
ProgressRange checkedProgressRange(int minimum, int maximum, int value);
