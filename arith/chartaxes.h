#pragma once

class QLocale;
class QValueAxis;

// Axes graduated in round steps (1, 2 or 5 times a power of ten), so that a pupil reads
// 0,02 — 0,04 — 0,06 rather than 0,034 — 0,068, with labels that never overlap.
namespace ChartAxes {

// The smallest round step that is at least the rough step (a positive number).
double roundStep(double rough);

// About this many intervals on a frequency axis.
constexpr int kFrequencyIntervals = 7;
// From low to a round value at or just above high, in round steps, the labels with as many
// decimals as the step needs.
void graduate(QValueAxis* axis, double low, double high, int intervals);

// An axis of whole numbers, already ranged, over a plot about this many pixels wide: ticks on the
// multiples of a round whole step, far enough apart for the widest label to fit whole.
void graduateWholeNumbers(QValueAxis* axis, const QLocale& locale, int plotWidth);

} // namespace ChartAxes
