#pragma once

#include <QProgressBar>

// A progress bar whose look, once drawn by the style at a size, a value and a state, is copied
// from then on: a bar filled after a listing or an experiment looks the same every time, and
// the style's rounded, shaded outlines cost more than the work they report. A bar of unknown
// length (its range empty) moves on its own and is drawn each time.
class SteadyProgressBar : public QProgressBar {
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};
