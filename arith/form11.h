#pragma once

#include "arith/fractionrows.h"
#include "toolkit/toolwindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The four operations on two fractions, each worked out on its row as a pupil writes it, and
// the reduction of one fraction by its greatest common divisor.
class Form11 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form11(QWidget* parent = nullptr);

private slots:
    void Form11_Load();
    void Button1_Click();
    void Button2_Click();

private:
    void declareRows();
    Fractions::Writer writer();

    QLineEdit* TextBox1; // a
    QLineEdit* TextBox2; // b
    QLineEdit* TextBox3; // c
    QLineEdit* TextBox4; // d
    QLineEdit* TextBox5; // n
    QLineEdit* TextBox6; // m
    QPushButton* Button1;
    QPushButton* Button2;
    // Label1 to Label16: the copies of a, b, c and d at the head of each of the four rows.
    std::array<std::array<QLabel*, 4>, 4> copies_;
    // S1 to S8, D1 to D8, P1 to P4, Q1 to Q6, R1 to R6, in the order of Fractions::Cell.
    std::array<QLabel*, Fractions::kCellCount> cells_;
};
