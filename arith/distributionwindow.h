#pragma once

#include "toolkit/toolwindow.h"

class QLabel;
class QChartView;
namespace DiceExperiment {
struct Draws;
}

// "Répartition des sommes": the sums of the dice experiment as a bar chart of their observed
// frequencies, under the line of their exact probabilities. At most a few hundred bars, so it
// opens at once whatever the range.
class DistributionWindow : public ToolWindow {
    Q_OBJECT
public:
    DistributionWindow(const DiceExperiment::Draws& draws, int range, QWidget* parent = nullptr);

private:
    QChartView* ChartView1;
    QLabel* Label1;
};
