#pragma once

#include "toolkit/toolwindow.h"
#include "triangles/righttrigonometry.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// Right-triangle trigonometry: two of the sides and acute angles of triangle ABC right-angled
// at B give the others by their cosine, sine and tangent, in two columns of three lines, and
// the third angle below them.
class Form13 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form13(QWidget* parent = nullptr);

private slots:
    void Form13_Load();
    void Button1_Click();
    void Button3_Click();

private:
    // TextBox1 to TextBox5, in the order of the elements: AB, BC, AC (the hypotenuse), the
    // angles BAC and ACB.
    std::array<QLineEdit*, kRightElementCount> boxes_;
    std::array<QLabel*, 6> lines_; // Label1 to Label6: two columns of three
    QLabel* Label7;                // the third angle
    QPushButton* Button1;
    QPushButton* Button3;
};
