#pragma once

#include "toolkit/toolwindow.h"
#include "plane/pointcalculations.h"

#include <array>
#include <utility>
#include <vector>

class PlotArea;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Four points of the plane: the lengths AB and CD, their vectors, their midpoints I and J and
// the collinearity of the vectors, worked out line by line, with the segments drawn on squared
// paper in the colours and width chosen beside it.
class Form8 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form8(QWidget* parent = nullptr);

private slots:
    void Form8_Load();
    void Button1_Click();
    void Button2_Click();
    void Button5_Click();
    void RadioButton1_CheckedChanged();

private:
    using SegmentLabels = std::array<QLabel*, kSegmentLineCount>;

    void compute();
    // In the colour of its list and the chosen width, its two letters moved to its ends.
    void drawSegment(Segment segment, QPoint from, QPoint to);
    void writeCaptions();

    QLineEdit* TextBox1;
    QLineEdit* TextBox2;
    QLineEdit* TextBox3;
    QLineEdit* TextBox4;
    QLineEdit* TextBox5;
    QLineEdit* TextBox6;
    QLineEdit* TextBox7;
    QLineEdit* TextBox8;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button5;
    PlotArea* Panel1;
    std::array<QLabel*, 4> letters_; // Label1 to Label4: A, B, C, D
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QComboBox* ComboBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    SegmentLabels abLines_;
    SegmentLabels cdLines_;
    std::array<QLabel*, kCollinearityLineCount> collinearityLines_;
    // Headings and the style captions, written at opening and after the full clear.
    std::vector<std::pair<QLabel*, QString>> captions_;
};
