#pragma once

#include "toolkit/toolwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The square root of a whole number: its factors under the radical, its simplified form and
// its decimal value.
class Form18 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form18(QWidget* parent = nullptr);

private slots:
    void Form18_Load();
    void Button1_Click();

private:
    void simplify();

    QLabel* Label4; // the radical sign before the box
    QLineEdit* TextBox1;
    QPushButton* Button1;
    QLabel* Label6;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
};
