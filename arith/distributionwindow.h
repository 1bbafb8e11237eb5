#pragma once

#include "common/toolwindow.h"

#include <cstdint>
#include <vector>

class QLabel;
class QChartView;

// "Répartition des sommes": the sums of the dice experiment as a bar chart of their observed
// frequencies, under the line of their exact probabilities.
class DistributionWindow : public ToolWindow {
    Q_OBJECT
public:
    DistributionWindow(const std::vector<int64_t>& sums, int range, QWidget* parent = nullptr);

private:
    QChartView* ChartView1;
    QLabel* Label1;
};
