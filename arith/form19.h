#pragma once

#include "toolkit/toolwindow.h"

#include "arith/diceexperiment.h"

#include <array>
#include <memory>

class ThrowListModel;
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

    // The draws the lists show (none before an experiment, or after one that failed).
    const DiceExperiment::Draws& draws() const { return *draws_; }

protected:
    // The window sees every key before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Form19_Load();
    void Button1_Click();
    void Button2_Click();

private:
    void experiment();
    // Every list shows these draws.
    void showDraws(std::shared_ptr<const DiceExperiment::Draws> draws);

    QLineEdit* TextBox1;
    QLineEdit* TextBox2;
    QPushButton* Button1;
    QPushButton* Button2; // "Voir la répartition"
    int highestFace_ = 0; // of the last experiment
    std::array<QListView*, 4> lists_;
    std::array<ThrowListModel*, 4> models_;
    std::shared_ptr<const DiceExperiment::Draws> draws_;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QProgressBar* ProgressBar1;
};
