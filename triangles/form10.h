#pragma once

#include "toolkit/toolwindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The converse of Thales' theorem: four lengths of one figure, the two ratios to three
// decimals, and whether (MN) and (BC) are parallel.
class Form10 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form10(QWidget* parent = nullptr);

private slots:
    void Form10_Load();
    void Button1_Click();
    void Button2_Click();

private:
    void compute();

    std::array<QLineEdit*, 8> boxes_; // TextBox1 to TextBox8
    std::array<QLabel*, 7> labels_;   // Label1 to Label7
    QPushButton* Button1;
    QPushButton* Button2;
};
