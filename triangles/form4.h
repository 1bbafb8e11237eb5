#pragma once

#include "toolkit/toolwindow.h"
#include "triangles/pythagoras.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// Pythagoras' theorem: two sides of triangle ABC right-angled at B give the third, written in
// red into its box, with the working in four lines; the last line is repeated beside the
// sentence of the picture.
class Form4 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);

private slots:
    void Form4_Load();
    void Button1_Click();
    void Button2_Click_1();

private:
    void compute();
    void clearWorking();
    QLineEdit* box(Side side) const;

    QLineEdit* TextBox1;                           // AB
    QLineEdit* TextBox2;                           // BC
    QLineEdit* TextBox3;                           // AC, the hypotenuse
    std::array<QLabel*, kWorkingLineCount> lines_; // Label1 to Label4
    QLabel* Label9;
    QPushButton* Button1;
    QPushButton* Button2;
};
