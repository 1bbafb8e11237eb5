#pragma once

#include "toolkit/toolwindow.h"
#include "triangles/thalesrules.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// Thales' theorem: three or four lengths of one of the two figures give the missing ones, in
// red, with the formulas that gave them and the proportion filled with the typed values.
class Form5 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);

private slots:
    void Form5_Load();
    void Button1_Click();
    void Button3_Click();

private:
    void compute();
    void showLengthNames();
    QLineEdit* box(ThalesFigure figure, Length length) const;

    // Boxes by figure, in the order of the lengths (AM, AB, AN, AC, MN, BC).
    std::array<QLineEdit*, kLengthCount> first_;
    std::array<QLineEdit*, kLengthCount> second_;
    std::array<QLabel*, kLengthCount> cells_; // Label1 to Label6
    std::array<QLabel*, 3> resultLines_;      // Label12, Label13, Label14
    QPushButton* Button1;
    QPushButton* Button3;
};
