#pragma once

#include "arith/lcmsteps.h"
#include "toolkit/toolwindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The least common multiple with the school formula PPCM(a;b) = a x b / PGCD(a;b), written
// with the names of the terms and then with their values.
class Form7 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form7(QWidget* parent = nullptr);

private slots:
    void Form7_Load();
    void TextBox_TextChanged();
    void Button1_Click();

private:
    QLineEdit* TextBox1;
    QLineEdit* TextBox2;
    QPushButton* Button1;
    // Label1 to Label7, in the order of LcmSteps::Text.
    std::array<QLabel*, LcmSteps::kTextCount> labels_;
};
