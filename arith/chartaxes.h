#pragma once

class QLocale;
class QValueAxis;

// The dice chart's axes graduated in round steps (common/roundstep.h), with labels that never
// overlap.
namespace ChartAxes {

// About this many intervals on a frequency axis.
constexpr int kFrequencyIntervals = 7;
// From low to a round value at or just above high, in round steps, the labels with as many
// decimals as the step needs.
void graduate(QValueAxis* axis, double low, double high, int intervals);

// An axis of whole numbers, already ranged, over a plot about this many pixels wide: ticks on the
// multiples of a round whole step, far enough apart for the widest label to fit whole.
void graduateWholeNumbers(QValueAxis* axis, const QLocale& locale, int plotWidth);

} // namespace ChartAxes
