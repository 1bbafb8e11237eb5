#pragma once

#include "exercises/sheet.h"

#include <QDialog>
#include <QMap>
#include <optional>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QScrollArea;
class QSpinBox;

// "Feuille d'exercices…": a sheet for a class, from the windows that have exercises (grouped
// as the main window's menus offer them), each with a number of questions and a level, in one
// to six versions; or the sheet of a code typed in. The sheet is made when it is first
// previewed, saved or printed, and its code then shows in the code box: the same code makes
// the same sheet again. The choices are remembered when the dialog closes.
class SheetDialog : public QDialog {
    Q_OBJECT
public:
    // With the remembered choices.
    explicit SheetDialog(QWidget* parent = nullptr);

    // The choices the dialog shows (every window with exercises listed).
    Exercises::SheetChoices choices() const;
    // Types a sheet's code into the code box: its choices show, and its sheet is the one made.
    void setCode(const QString& code);
    // The sheet of the dialog, made at the first need; null when the choices or the code make
    // none, or when the sheet ran out of exercises (the dialog then says why).
    const Exercises::Sheet* sheet();
    // What the dialog says about the choices: why they make no sheet, or nothing.
    QString problem() const;

    // The sheet's pages on a printer (or any paged device); false when none is painted.
    bool print(QPagedPaintDevice& device);
    // Writes the sheet as a PDF; a file not written is said in a message box.
    bool savePdf(const QString& file);

    // Fits the dialog in an area of the screen: its choices side by side where the area is
    // wide enough, and scrolling where they do not fit.
    void fitIn(const QRect& area);
    // The columns the choices' boxes are laid out in.
    int columns() const { return columns_; }

    void done(int result) override;

private slots:
    void PreviewButton_Click();
    void SavePdfButton_Click();
    void PrintButton_Click();
    void CodeBox_TextChanged();

private:
    struct WindowRow {
        QSpinBox* questions;
        QComboBox* level;
    };
    QWidget* buildChoices();
    void showChoices(const Exercises::SheetChoices& choices, bool withTexts);
    void choiceChanged();
    void refresh();
    void fitInScreen();
    // The choices' boxes laid out in one or two columns.
    void arrange(int columns);
    // The dialog's size with all of its choices in sight.
    QSize wholeSize();

    struct Group {
        QWidget* box;
        int rows;
    };
    QMap<QString, WindowRow> rows_; // by window class
    std::vector<Group> groups_;     // the menus' boxes, then the sheet's
    QHBoxLayout* boxes_ = nullptr;
    int columns_ = 2;
    QScrollArea* scroll_ = nullptr;
    QSpinBox* versions_ = nullptr;
    QLabel* letters_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* classAndDate_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    std::optional<Exercises::Sheet> sheet_;
    QString exhausted_;        // why the last sheet made has no versions
    bool showingCode_ = false; // the choices are being set from a code
};

// "Ouvrir une feuille…": the sheet dialog of a code as typed, ready to preview, save or print;
// null, with a message box saying why, for a text that is no sheet's code.
SheetDialog* sheetDialogOfCode(const QString& typed, QWidget* parent);
