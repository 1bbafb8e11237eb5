#pragma once

#include "common/toolwindow.h"

#include <array>
#include <cstdint>
#include <vector>

class NumberListModel;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;

// The dice experiment: three draws from 1 to a chosen value, thrown a chosen number of times,
// every draw and every sum listed, with their means. Ctrl+F3 opens the calculator.
class Form19 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form19(QWidget* parent = nullptr);

    // The sums of the last experiment, kept for whatever shows their spread.
    const std::vector<int64_t>& drawnSums() const;

protected:
    // The window sees every key before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Form19_Load();
    void Button1_Click();
    void Button2_Click();

private:
    void experiment();

    QLineEdit* TextBox1;
    QLineEdit* TextBox2;
    QPushButton* Button1;
    QPushButton* Button2; // "Voir la répartition"
    int highestFace_ = 0; // of the last experiment
    std::array<QListView*, 4> lists_;
    std::array<NumberListModel*, 4> models_;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QProgressBar* ProgressBar1;
};
