#pragma once

#include "toolkit/toolwindow.h"
#include "triangles/generaltriangle.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The resolution of any triangle: three of its six elements give the three others and the
// area, each worked out in a group of four lines.
class Form12 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form12(QWidget* parent = nullptr);

private slots:
    void Form12_Load();
    void Button1_Click();
    void Button3_Click();

private:
    void compute();
    QLabel* line(int group, int line) const;

    // TextBox1 to TextBox6, in the order of the elements: AB, BC, AC, the angles BAC, ABC, ACB.
    std::array<QLineEdit*, kElementCount> boxes_;
    // Group g shows its lines in Label(10(g-1)+1) to Label(10(g-1)+4).
    std::array<std::array<QLabel*, kLinesPerGroup>, kGroupCount> groups_;
    QLabel* Label41; // beneath the groups: the second triangle, when two fit
    QPushButton* Button1;
    QPushButton* Button3;
};
