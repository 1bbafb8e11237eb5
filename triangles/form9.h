#pragma once

#include "toolkit/toolwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The converse of Pythagoras' theorem: from its three sides, is triangle ABC right-angled at
// A? The window shows the three squares, the sum AB² + AC², how it compares with BC² and the
// conclusion.
class Form9 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form9(QWidget* parent = nullptr);

private slots:
    void Form9_Load();
    void Button1_Click();
    void Button2_Click();

private:
    void compute();

    QLineEdit* TextBox1; // AB
    QLineEdit* TextBox2; // AC
    QLineEdit* TextBox3; // BC
    QLabel* Label1;      // AB²
    QLabel* Label2;      // AC²
    QLabel* Label9;      // AB² + AC²
    QLabel* Label3;      // BC²
    QLabel* Label4;      // the comparison
    QLabel* Label5;      // the conclusion
    QPushButton* Button1;
    QPushButton* Button2;
};
