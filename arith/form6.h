#pragma once

#include "arith/gcdsteps.h"
#include "toolkit/toolwindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The greatest common divisor by Euclid's algorithm, laid out division by division in eight
// brackets. Every value goes through the texts of the labels, so what the pupil reads is what
// the next division computes with.
class Form6 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form6(QWidget* parent = nullptr);

    static constexpr int kSteps = GcdSteps::kSteps;

private slots:
    void Form6_Load();
    void TextBox_TextChanged();
    void Button1_Click();

private:
    struct Step {
        QLabel* dividend;
        QLabel* divisor;
        QLabel* remainder;
        QLabel* quotient;
    };

    void compute();
    void resetLook();
    void highlight(QLabel* label);

    QLineEdit* TextBox1;
    QLineEdit* TextBox2;
    QPushButton* Button1;
    std::array<Step, kSteps> steps_;
    QLabel* result_; // Label33
    QLabel* hint_;   // Label34
};
