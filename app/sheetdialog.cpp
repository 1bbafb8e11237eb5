/*
 * Runs the dialog that makes an exercise sheet, either from its boxes or from a code typed in. A
 * changed box drops the current sheet and its code; a typed code drops the sheet and sets the
 * boxes to the choices it holds. Both paths end in refresh(), which shows what problem() says and
 * enables the output buttons only when it says nothing. Preview, PDF and printing all go through
 * sheet(), which composes on first need, keeps the result in sheet_ and writes its code in the
 * box, so they give the same sheet until something changes.
 */
#include "app/sheetdialog.h"

#include "app/sheetsettings.h"
#include "app/sheetwindownames.h"
#include "common/windowdescriptor.h"
#include "exercises/draws.h"
#include "exercises/sheetcode.h"
#include "exercises/sheetpages.h"
#include "toolkit/controls.h"
#include "toolkit/messagebox.h"
#include "toolkit/normallook.h"
#include "toolkit/screenfit.h"
#include "toolkit/zoom.h"
#include "toolkit/zoomedcontents.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

using Exercises::Level;
using Exercises::Sheet;
using Exercises::SheetChoices;

namespace {

const QString kPreview = QStringLiteral("Aperçu");
// The ellipsis is a single character at the end: the save dialog's title chops it off.
const QString kSavePdf = QStringLiteral("Enregistrer le PDF…");
const QString kPrint = QStringLiteral("Imprimer…");

// "A, B et C" for three versions.
QString versionLetters(int versions) {
    QStringList letters;
    for (int v = 0; v < versions; ++v)
        letters << QString(Exercises::versionLetter(v));
    // None gives an empty text and one gives "A"; takeLast() below needs a list that is not empty.
    if (letters.size() < 2)
        return letters.join(QString());
    const QString last = letters.takeLast();
    return letters.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

// A file name from the title and the code, without the characters file systems refuse.
QString suggestedName(const Sheet& sheet) {
    QString name = sheet.choices.title + u' ' + sheet.code;
    for (QChar& c : name)
        if (QStringLiteral("/\\\\:*?\"<>|").contains(c))
            c = u' ';
    // Runs of blanks left by the replacements become one: title "Calcul : 4e/5e" with code "K"
    // gives "Calcul 4e 5e K.pdf".
    return name.simplified() + QStringLiteral(".pdf");
}

// Returns the address of the caller's own printer, so that it can be prepared inside a dialog's
// constructor call. The printer must outlive that dialog.
QPrinter* a4Printer(QPrinter& printer, const Sheet& sheet) {
    SheetPages::setUpPages(printer);
    printer.setCreator(QStringLiteral("Mathivo"));
    printer.setDocName(sheet.choices.title);
    return &printer;
}

} // namespace

SheetDialog::SheetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SheetDialog"));
    setWindowTitle(QStringLiteral("Feuille d'exercices"));
    setNormalFont(this, normalFont(9));

    auto* layout = new QVBoxLayout(this);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("SheetChoicesArea"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The first choice has the keyboard, not the area around it.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(buildChoices());
    layout->addWidget(scroll_, 1);

    auto* codeRow = new QHBoxLayout;
    auto* codeCaption = new QLabel(QStringLiteral("Code de la feuille :"), this);
    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("CodeBox"));
    code_->setAccessibleName(QStringLiteral("Code de la feuille"));
    code_->setPlaceholderText(QStringLiteral("donné quand la feuille est faite"));
    codeCaption->setBuddy(code_);
    codeRow->addWidget(codeCaption);
    codeRow->addWidget(code_, 1);
    layout->addLayout(codeRow);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("ProblemLabel"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #c00000"));
    layout->addWidget(problem_);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // In a QDialog a push button is auto-default unless told otherwise, and Enter in a text
        // box would then press one.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    preview_ = button(kPreview, "PreviewButton");
    save_ = button(kSavePdf, "SavePdfButton");
    print_ = button(kPrint, "PrintButton");
    buttons->addStretch(1);
    QPushButton* close = button(QStringLiteral("Fermer"), "CloseButton");
    layout->addLayout(buttons);

    connect(preview_, &QPushButton::clicked, this, &SheetDialog::PreviewButton_Click);
    connect(save_, &QPushButton::clicked, this, &SheetDialog::SavePdfButton_Click);
    connect(print_, &QPushButton::clicked, this, &SheetDialog::PrintButton_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited comes from the user's typing only. With textChanged, the code that sheet() writes
    // would come back here and drop the sheet just made.
    connect(code_, &QLineEdit::textEdited, this, &SheetDialog::CodeBox_TextChanged);

    // Only once every widget exists: setting the title emits textChanged, which runs refresh(),
    // and that uses the problem label and the buttons.
    showChoices(rememberedSheetChoices(), true);
    refresh();

    connect(&Zoom::notifier(), &Zoom::Notifier::changed, this, [this](double, double to) {
        Zoom::showContentsAt(this, to);
        fitInScreen();
    });
    fitInScreen();
}

// Fills rows_ and groups_ as it builds the boxes, and returns a widget without a parent, which the
// scroll area then takes over.
QWidget* SheetDialog::buildChoices() {
    auto* content = new QWidget;
    boxes_ = new QHBoxLayout(content);
    for (const SheetWindowGroup& group : sheetWindowGroups()) {
        auto* box = new QGroupBox(group.caption, content);
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Questions"), box), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Niveau"), box), 0, 2);
        int row = 1;
        for (const QString& window : group.windows) {
            const WindowDescriptor* descriptor = descriptorOf(window);
            const QString title = descriptor ? descriptor->title : window;
            auto* caption = new QLabel(title, box);
            auto* questions = new QSpinBox(box);
            questions->setObjectName(QStringLiteral("Questions") + window);
            questions->setRange(0, Exercises::kMostQuestionsPerWindow);
            questions->setAccessibleName(QStringLiteral("Nombre de questions : ") + title);
            caption->setBuddy(questions);
            auto* level = new QComboBox(box);
            level->setObjectName(QStringLiteral("Level") + window);
            // The items follow kLevels, because choices() uses the current index to look the level
            // up there and showChoices() uses the level's value as an index.
            for (Level l : Exercises::kLevels)
                level->addItem(Exercises::levelName(l));
            level->setAccessibleName(QStringLiteral("Niveau : ") + title);
            // A screen reader names a drop-down box by its choice: the window goes with it.
            level->setAccessibleDescription(QStringLiteral("Niveau des questions : ") + title);
            grid->addWidget(caption, row, 0);
            grid->addWidget(questions, row, 1);
            grid->addWidget(level, row, 2);
            ++row;
            rows_.insert(window, {questions, level});
            // Connected only after the range and the items are set: the first item added to an
            // empty drop-down box changes its index, and choiceChanged() would then use code_,
            // which is not created yet.
            connect(questions, &QSpinBox::valueChanged, this, &SheetDialog::choiceChanged);
            connect(level, &QComboBox::currentIndexChanged, this, &SheetDialog::choiceChanged);
        }
        // The row of column captions is counted too: three windows leave row at 4.
        groups_.push_back({box, row});
    }

    auto* sheetBox = new QGroupBox(QStringLiteral("La feuille"), content);
    auto* form = new QFormLayout(sheetBox);
    auto* versionsRow = new QHBoxLayout;
    versions_ = new QSpinBox(sheetBox);
    versions_->setObjectName(QStringLiteral("VersionsBox"));
    versions_->setRange(1, Exercises::kMostVersions);
    versions_->setAccessibleName(QStringLiteral("Nombre de versions"));
    letters_ = new QLabel(sheetBox);
    letters_->setObjectName(QStringLiteral("VersionLetters"));
    versionsRow->addWidget(versions_);
    versionsRow->addWidget(letters_, 1);
    form->addRow(QStringLiteral("Nombre de versions :"), versionsRow);
    title_ = new QLineEdit(sheetBox);
    title_->setObjectName(QStringLiteral("TitleBox"));
    title_->setAccessibleName(QStringLiteral("Titre de la feuille"));
    form->addRow(QStringLiteral("Titre :"), title_);
    classAndDate_ = new QLineEdit(sheetBox);
    classAndDate_->setObjectName(QStringLiteral("ClassAndDateBox"));
    classAndDate_->setAccessibleName(QStringLiteral("Classe et date"));
    classAndDate_->setPlaceholderText(QStringLiteral("par exemple : 4e B, le 12 mars"));
    form->addRow(QStringLiteral("Classe et date :"), classAndDate_);
    groups_.push_back({sheetBox, form->rowCount()});
    arrange(2);

    connect(versions_, &QSpinBox::valueChanged, this, &SheetDialog::choiceChanged);
    // The title and the line for the class are printed, not part of the code: the sheet stays.
    connect(title_, &QLineEdit::textChanged, this, &SheetDialog::refresh);
    connect(classAndDate_, &QLineEdit::textChanged, this, &SheetDialog::refresh);
    return content;
}

// Can be called again at any time with at least one column. Deleting a layout deletes its items
// but not the widgets they hold, so the boxes survive and are added to the new columns.
void SheetDialog::arrange(int columns) {
    // The boxes stay children of the choices; only the columns holding them are made anew.
    while (QLayoutItem* column = boxes_->takeAt(0))
        delete column;
    std::vector<QVBoxLayout*> stacks;
    std::vector<int> rows(size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        stacks.push_back(new QVBoxLayout);
        boxes_->addLayout(stacks.back(), 1);
    }
    // Each box under the column that holds the fewest rows so far.
    for (const Group& group : groups_) {
        // The first of equal columns wins, so the first box goes left. Boxes of 4, 6 and 3 rows in
        // two columns: the first makes the counts 5 and 0, the second 5 and 7, and the third goes
        // left again, for 9 and 7. The extra row stands for the box's own caption and frame.
        const auto column = size_t(std::min_element(rows.begin(), rows.end()) - rows.begin());
        stacks[column]->addWidget(group.box);
        rows[column] += group.rows + 1;
    }
    // The stretch takes the spare height, so the boxes of a shorter column stay at the top at
    // their own size.
    for (QVBoxLayout* stack : stacks)
        stack->addStretch(1);
    columns_ = columns;
}

// Follows the order of exerciseWindows(), not the map's order by key, and keeps the windows at
// zero questions.
SheetChoices SheetDialog::choices() const {
    SheetChoices choices;
    for (const QString& window : Exercises::exerciseWindows())
        if (const auto row = rows_.find(window); row != rows_.end())
            choices.windows.push_back(
                {window, row->questions->value(), Exercises::kLevels[row->level->currentIndex()]});
    choices.versions = versions_->value();
    choices.title = title_->text();
    choices.classAndDate = classAndDate_->text();
    return choices;
}

void SheetDialog::showChoices(const SheetChoices& choices, bool withTexts) {
    // While the flag is set choiceChanged() returns at once; otherwise the first setValue() would
    // clear the very code being shown. The earlier value is put back at the end instead of a plain
    // false, so a nested call does not end the outer one's protection.
    const bool wasShowingCode = std::exchange(showingCode_, true);
    for (const Exercises::WindowQuestions& w : choices.windows)
        if (const auto row = rows_.find(w.window); row != rows_.end()) {
            row->questions->setValue(w.questions);
            row->level->setCurrentIndex(int(w.level));
        }
    versions_->setValue(choices.versions);
    if (withTexts) {
        title_->setText(choices.title);
        classAndDate_->setText(choices.classAndDate);
    }
    showingCode_ = wasShowingCode;
}

void SheetDialog::setCode(const QString& code) {
    code_->setText(code);
    // setText() does not emit textEdited, so the slot is called by hand.
    CodeBox_TextChanged();
}

void SheetDialog::CodeBox_TextChanged() {
    // Both go before anything is read again: an old exhausted_ would hide what problem() has to
    // say about the new text. A text that is no code leaves the boxes as they were.
    sheet_.reset();
    exhausted_.clear();
    const Exercises::SheetCodeReading reading = Exercises::readSheetCode(code_->text());
    if (reading.id) {
        // The title and the line for the class stay as typed: a code does not hold them.
        showChoices(Exercises::choicesOf(*reading.id), false);
    }
    refresh();
}

void SheetDialog::choiceChanged() {
    if (showingCode_)
        return;
    // Other choices make another sheet: the code no longer names it.
    code_->clear();
    sheet_.reset();
    exhausted_.clear();
    refresh();
}

// Three sources in order of rank: a sheet that ran out of exercises, then the code if the box
// holds more than blanks, and the choices only when there is no code.
QString SheetDialog::problem() const {
    if (!exhausted_.isEmpty())
        return exhausted_;
    if (!code_->text().trimmed().isEmpty())
        return Exercises::readSheetCode(code_->text()).problem;
    return Exercises::choicesProblem(choices());
}

// Call it after the state has changed, never before, since problem() reads the boxes, the code and
// exhausted_ as they are now. One version shows "version A", three show "versions A, B et C".
void SheetDialog::refresh() {
    const int versions = versions_->value();
    letters_->setText((versions > 1 ? QStringLiteral("versions ") : QStringLiteral("version ")) +
                      versionLetters(versions));
    const QString why = problem();
    problem_->setText(why);
    problem_->setVisible(!why.isEmpty());
    for (QPushButton* b : {preview_, save_, print_})
        b->setEnabled(why.isEmpty());
}

// The pointer leads into sheet_, so it holds only until a choice or the code changes. Callers ask
// again instead of keeping it.
const Sheet* SheetDialog::sheet() {
    if (!problem().isEmpty())
        return nullptr;
    if (!sheet_) {
        const Exercises::SheetCodeReading reading = Exercises::readSheetCode(code_->text());
        // A code gives back the sheet it names; without one the choices are drawn with a fresh
        // seed, so the same choices can give another sheet next time.
        Sheet made = reading.id ? Exercises::composeSheet(*reading.id)
                                : Exercises::composeSheet(choices(), Exercises::freshSheetSeed());
        if (made.exhausted) {
            // Kept as state, so problem() goes on returning it and the buttons stay disabled until
            // a choice or the code is changed. sheet_ stays empty.
            exhausted_ = exhaustedMessage(*made.exhausted);
            refresh();
            return nullptr;
        }
        sheet_ = std::move(made);
        code_->setText(sheet_->code);
        refresh();
    }
    // Copied at each call, even for a sheet already made: editing these two texts only runs
    // refresh() and leaves sheet_ with the old ones.
    sheet_->choices.title = title_->text();
    sheet_->choices.classAndDate = classAndDate_->text();
    return &*sheet_;
}

bool SheetDialog::print(QPagedPaintDevice& device) {
    const Sheet* s = sheet();
    return s && SheetPages::paint(*s, device);
}

// False without a message box when there is no sheet, as the dialog already shows the reason; only
// a failed write opens one.
bool SheetDialog::savePdf(const QString& file) {
    const Sheet* s = sheet();
    if (!s)
        return false;
    const WriteOutcome outcome = SheetPages::writePdf(*s, file);
    if (!outcome)
        showMessage(notWrittenMessage(file, outcome.reason));
    return outcome.written;
}

void SheetDialog::PreviewButton_Click() {
    const Sheet* s = sheet();
    if (!s)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(a4Printer(printer, *s), this);
    preview.setObjectName(QStringLiteral("SheetPreview"));
    preview.setWindowTitle(kPreview + QStringLiteral(" : ") + s->choices.title);
    // The preview asks for its pages through this signal, and may ask again when its settings
    // change. print() finds the sheet already made, so every painting shows the same exercises.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { print(*p); });
    // Nine tenths of the area: 1920 by 1080 gives 1728 by 972. With no area known the preview
    // keeps its own size.
    if (const QRect area = availableAreaFor(this); !area.isEmpty())
        preview.resize(area.size() * 9 / 10);
    preview.exec();
}

void SheetDialog::SavePdfButton_Click() {
    const Sheet* s = sheet();
    if (!s)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getSaveFileName(this, kSavePdf.chopped(1),
                                                      QDir(folder).filePath(suggestedName(*s)),
                                                      QStringLiteral("Document PDF (*.pdf)"));
    // An empty name means the user cancelled.
    if (!file.isEmpty())
        savePdf(file);
}

void SheetDialog::PrintButton_Click() {
    const Sheet* s = sheet();
    if (!s)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(a4Printer(printer, *s), this);
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

void SheetDialog::fitIn(const QRect& area) {
    // Side by side when the area is wide enough, else one under the other.
    arrange(2);
    // Two columns are laid out first because their width has to be measured. The 8 leaves room for
    // the frame: in an area 1000 wide, choices that need more than 992 go into one column. An
    // empty area sets no limit.
    if (!area.isEmpty() && wholeSize().width() > area.width() - 8)
        arrange(1);
    QSize whole = wholeSize();
    if (!area.isEmpty()) {
        // The frame the platform adds: known once shown, else a title bar's worth.
        const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(8, 32);
        // Before the dialog is shown, an area of 1024 by 768 allows at most 1016 by 736; what does
        // not fit is reached by scrolling.
        whole = whole.boundedTo(area.size() - frame);
    }
    resize(whole);
    if (!area.isEmpty() && isVisible()) {
        const QSize outer = frameGeometry().size();
        // right() is the last column inside the area, hence the + 1: an area from 0, 1024 wide,
        // with a frame of 600 lets x go from 0 to 424. The inner max keeps the upper bound from
        // falling below the lower one, which std::clamp does not allow, when the dialog is larger
        // than the area.
        move(std::clamp(x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
             std::clamp(y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
}

QSize SheetDialog::wholeSize() {
    // The new columns must be measured before any size hint is read, or the hints could still be
    // those of the previous arrangement.
    scroll_->widget()->adjustSize();
    layout()->activate();
    // The dialog around the whole of the choices, and room for a scroll bar.
    const QSize outside = sizeHint() - scroll_->sizeHint();
    return (outside + scroll_->widget()->sizeHint() +
            QSize(scroll_->verticalScrollBar()->sizeHint().width(), 0))
        .expandedTo(minimumSizeHint());
}

void SheetDialog::fitInScreen() {
    fitIn(availableAreaFor(this));
}

// QDialog's accept, reject and window close all end here, so the choices are kept however the
// dialog is left.
void SheetDialog::done(int result) {
    rememberSheetChoices(choices());
    QDialog::done(result);
}

// The code is read before any dialog is built, so a wrong text leaves nothing to delete. The
// dialog is returned without being shown.
SheetDialog* sheetDialogOfCode(const QString& typed, QWidget* parent) {
    const Exercises::SheetCodeReading reading = Exercises::readSheetCode(typed);
    if (!reading.id) {
        showMessage(reading.problem);
        return nullptr;
    }
    auto* dialog = new SheetDialog(parent);
    dialog->setCode(typed);
    return dialog;
}
