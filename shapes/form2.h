#pragma once

#include "toolkit/toolwindow.h"
#include "shapes/catalogue.h"
#include "shapes/sheetcontainer.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class ShapePicture;

// The shape window: a figure picked from two lists or by the first letters of its name, its
// picture with a, b and c marked, the results worked out at every keystroke and its formula
// sheet beside. There is no compute button: every change recomputes.
class Form2 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Form2_Load();
    void TextBox4_TextChanged();
    void ListBox1_SelectedIndexChanged();
    void ListBox2_SelectedIndexChanged();
    void Button1_Click_1();

private:
    // The compute routine; `trigger` is the control whose event started it.
    void TextBox1_TextChanged(QObject* trigger);
    // What the caption routine of either list does.
    void setCaptionsFrom(FigureList list);
    void loadSheet(const QString& sheet);

    QListWidget* listOf(FigureList list) const;
    static int selectedRow(const QListWidget* list);
    void select(FigureList list, int row);
    void clearSelection(FigureList list);
    BoxTexts boxTexts() const;
    void setSheetActive(bool active);

    QLabel* Label19;
    QListWidget* ListBox1;
    QLabel* Label21;
    QListWidget* ListBox2;
    QGroupBox* GroupBox1;
    QLabel* Label18;
    QLineEdit* TextBox4;
    QLabel* Label20;
    ShapePicture* PictureBox1;
    std::array<QLabel*, 3> inputCaptions_;       // Label7 to Label9
    std::array<QLineEdit*, 3> boxes_;            // TextBox1 to TextBox3
    std::array<QLabel*, kResultCount> captions_; // Label10 to Label15
    std::array<QLabel*, kResultCount> results_;  // Label1 to Label6
    QLabel* Label17;
    QTextEdit* RichTextBox1;
    QPushButton* Button1;

    // Set while a caption routine clears the other list, whose own caption routine then must
    // not clear this one back.
    bool clearingOtherList_ = false;
    SheetContainer::ContainerFile container_;
};
