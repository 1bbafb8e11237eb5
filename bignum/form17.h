#pragma once

#include "toolkit/toolwindow.h"

class QPlainTextEdit;
class QPushButton;

// Operations on whole numbers of up to 80000 digits: A and B typed in two large boxes, one
// button per operation writing the result (and, for the division and the square root, the
// remainder). No default button: Enter belongs to the boxes.
class Form17 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form17(QWidget* parent = nullptr);

private slots:
    void Button1_Click();  // A Vers B
    void Button2_Click();  // B Vers A
    void Button3_Click();  // Inverser A et B
    void Button4_Click();  // Effacer A
    void Button5_Click();  // Effacer B
    void Button6_Click();  // Effacer A et B
    void Button7_Click();  // A + B
    void Button8_Click();  // A - B
    void Button9_Click();  // A X B
    void Button10_Click(); // A / B
    void Button11_Click(); // A ^ B
    void Button12_Click(); // √A
    void Button13_Click(); // A!
    void Button14_Click(); // A Mod B
    void Button15_Click(); // A Xor B
    void Button16_Click(); // A And B
    void Button17_Click(); // A Or B
    void Button18_Click(); // A Not B

private:
    QString a() const;
    QString b() const;
    void writeResult(const QString& text);
    void writeRemainder(const QString& text);
    void logic(const QString& Operator);

    QPlainTextEdit* TextBox1; // A
    QPlainTextEdit* TextBox2; // B
    QPlainTextEdit* TextBox3; // result
    QPlainTextEdit* TextBox4; // remainder
};
