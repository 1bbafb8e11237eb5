#pragma once

#include "toolkit/toolwindow.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
struct CalculatorKey;

// The calculator: keys write pieces of an expression, "Calculer" evaluates it with the
// script language and shows the value rounded to 12 decimals.
class Form16 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form16(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Button51_Click();

private:
    void press(const CalculatorKey& key);

    QLineEdit* TextBox1;
    QTextEdit* TextBox2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPushButton* Button51;
    QPushButton* Button58;
};
