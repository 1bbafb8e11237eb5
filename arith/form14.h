#pragma once

#include "toolkit/toolwindow.h"

class NumberListModel;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;

// The prime numbers: on the left the list of the primes between two bounds, which grows over
// the runs and can be saved to a file; on the right the test of one number.
class Form14 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form14(QWidget* parent = nullptr);

private slots:
    void Button1_Click();
    void Button2_Click();
    void Button5_Click();

private:
    void listPrimes();
    void testNumber();

    QLineEdit* TextBox1;
    QLineEdit* TextBox2;
    QListView* ListBox1;
    NumberListModel* primes_;
    QProgressBar* ProgressBar1;
    QPushButton* Button1;
    QPushButton* Button5;
    QLineEdit* TextBox3;
    QPushButton* Button2;
    QLabel* Label1;
};
