/*
 * Lets the user pick a plane or solid figure and works out its results at each change. The
 * constructor builds and connects the controls, then the load handler selects the first plane
 * entry, and from there signals drive the window. A selection in either list runs the compute
 * routine, which also loads the formula sheet, and then the caption routine, which clears the
 * other list. A dimension box goes straight to the compute routine, while the search box first
 * turns its text into a selection. No field stores the current figure: it is read back from the
 * selected row, which doubles as the catalogue index.
 */
#include "shapes/form2.h"

#include "common/datafolder.h"
#include "shapes/rtfreader.h"
#include "shapes/shapepicture.h"
#include "shapes/sheetcontainer.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/zoom.h"
#include "toolkit/zoomedcontents.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const QString kErrorFirstLine = QStringLiteral("Vérifier vos données");
const QString kErrorTitle = QStringLiteral("Erreur");

// Character limits handed to addTextBox: 20 for each dimension box, 30 for the search box.
constexpr int kBoxTypingLimit = 20;
constexpr int kSearchTypingLimit = 30;

// Adds one item per catalogue entry, in catalogue order and with the separators included, so that
// row n of the list is entry n of the catalogue. The compute and caption routines index the
// catalogue by row, so sorting the list or skipping an entry here would pair a name with another
// figure's formulas.
QListWidget* addList(QWidget* parent, const QString& name, FigureList figures,
                     const QString& accessibleName) {
    auto* list = new QListWidget(parent);
    placeControl(list, name);
    setNormalFont(list, normalFont(10));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAccessibleName(accessibleName);
    for (const Figure& f : Catalogue::entries(figures))
        list->addItem(f.entry);
    return list;
}

} // namespace

// The handlers use the controls without testing for null, so every control must exist before the
// connections at the end are made.
Form2::Form2(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    const QFont headingFont = normalFont(11, true);
    Label19 =
        addLabel(this, QStringLiteral("Label19"), Qt::AlignLeft | Qt::AlignVCenter, headingFont);
    Label19->setText(QStringLiteral("Les Surface planes"));
    ListBox1 = addList(this, QStringLiteral("ListBox1"), FigureList::Plane,
                       QStringLiteral("Liste des surfaces planes"));
    Label21 =
        addLabel(this, QStringLiteral("Label21"), Qt::AlignLeft | Qt::AlignVCenter, headingFont);
    Label21->setText(QStringLiteral("Les Solides"));
    ListBox2 = addList(this, QStringLiteral("ListBox2"), FigureList::Solid,
                       QStringLiteral("Liste des solides"));

    GroupBox1 = new QGroupBox(QStringLiteral("Moteur de recherche"), this);
    placeControl(GroupBox1, QStringLiteral("GroupBox1"));
    setNormalFont(GroupBox1, normalFont(10, true));
    Label18 = addLabel(GroupBox1, QStringLiteral("Label18"), Qt::AlignLeft | Qt::AlignVCenter,
                       normalFont(10));
    Label18->setText(QStringLiteral("Tapez le nom d'une figure :"));
    TextBox4 = addTextBox(GroupBox1, QStringLiteral("TextBox4"), kSearchTypingLimit,
                          Qt::AlignLeft | Qt::AlignVCenter, normalFont(10));
    TextBox4->setAccessibleName(QStringLiteral("Recherche d'une figure par son nom"));

    Label20 = addLabel(this, QStringLiteral("Label20"), Qt::AlignCenter, normalFont(15, true));
    setTextColor(Label20, Colors::DarkRed);

    // The packing command lies under the picture: only Tab reaches it.
    Button1 = addButton(this, QStringLiteral("Button1"), QStringLiteral("Button1"));
    Button1->setFocusPolicy(Qt::TabFocus);
    Button1->setAccessibleName(QStringLiteral("Regrouper les feuilles de formules"));
    // Created after Button1 because Qt stacks a later sibling above an earlier one; with its
    // opaque background the picture then hides the button.
    PictureBox1 = new ShapePicture(this);
    placeControl(PictureBox1, QStringLiteral("PictureBox1"));
    PictureBox1->setAccessibleName(QStringLiteral("Dessin de la figure"));

    const char* boxRoles[] = {"Dimension a", "Dimension b", "Dimension c"};
    // The control names follow the index: i = 0 gives Label7 and TextBox1, i = 2 gives Label9 and
    // TextBox3.
    for (int i = 0; i < 3; ++i) {
        inputCaptions_[size_t(i)] = addLabel(this, QStringLiteral("Label%1").arg(7 + i),
                                             Qt::AlignLeft | Qt::AlignVCenter, normalFont(10));
        inputCaptions_[size_t(i)]->setText(kDefaultInputCaptions[size_t(i)]);
        QLineEdit* box = addTextBox(this, QStringLiteral("TextBox%1").arg(1 + i), kBoxTypingLimit,
                                    Qt::AlignLeft | Qt::AlignVCenter, normalFont(11));
        box->setAccessibleName(QString::fromUtf8(boxRoles[i]));
        boxes_[size_t(i)] = box;
    }
    // Each result pairs a caption with a value: k = 0 makes Label10 and Label1, read out as result
    // 1. The index k is the same in captions_, results_ and the caption table, so the three must
    // keep one order.
    for (int k = 0; k < kResultCount; ++k) {
        QLabel* caption = addLabel(this, QStringLiteral("Label%1").arg(10 + k),
                                   Qt::AlignLeft | Qt::AlignBottom, normalFont(10));
        QLabel* result = addLabel(this, QStringLiteral("Label%1").arg(1 + k),
                                  Qt::AlignLeft | Qt::AlignVCenter, normalFont(10, true));
        setTextColor(result, Colors::DarkRed);
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setResultRole(result, QStringLiteral("Résultat %1").arg(k + 1));
        caption->setAccessibleName(QStringLiteral("Légende du résultat %1").arg(k + 1));
        captions_[size_t(k)] = caption;
        results_[size_t(k)] = result;
        SolutionLayout::addLine(
            this, {SolutionLayout::joined({caption, result}, QStringLiteral("%1 %2"))});
    }
    // The solution names the boxes by their roles; the headings of the lists are no part of it.
    for (QLabel* heading : {Label19, Label21, Label18})
        SolutionLayout::leaveOut(heading);
    for (QLabel* caption : inputCaptions_)
        SolutionLayout::leaveOut(caption);

    Label17 =
        addLabel(this, QStringLiteral("Label17"), Qt::AlignLeft | Qt::AlignVCenter, headingFont);
    Label17->setText(QStringLiteral("Les formules :"));
    SolutionLayout::leaveOut(Label17);
    RichTextBox1 = new QTextEdit(this);
    placeControl(RichTextBox1, QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setAccessibleName(QStringLiteral("Feuille des formules de la figure"));
    setNormalFont(RichTextBox1, normalFont(11));
    // Inactive, the sheet stays as readable as when it scrolls.
    QPalette sheet = RichTextBox1->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::WindowText})
        sheet.setColor(QPalette::Disabled, role, sheet.color(QPalette::Active, role));
    RichTextBox1->setPalette(sheet);

    // Chained while every control still takes focus: Qt leaves a control without focus out of
    // the chain, and the hidden packing command would then come first and hold the focus at
    // opening, where Enter or Space would repack the sheets.
    chainTabOrder(
        {boxes_[0], boxes_[1], boxes_[2], TextBox4, ListBox1, ListBox2, RichTextBox1, Button1});
    setSheetActive(false);
    setNoDefaultButton();

    connect(this, &ToolWindow::loaded, this, &Form2::Form2_Load);
    // Each box passes itself as the trigger. Being neither of the lists, it makes the compute
    // routine recompute without reloading the sheet.
    for (QLineEdit* box : boxes_)
        connect(box, &QLineEdit::textChanged, this, [this, box] { TextBox1_TextChanged(box); });
    connect(TextBox4, &QLineEdit::textChanged, this, &Form2::TextBox4_TextChanged);
    // The compute routine runs first, while the other list may still hold its old selection; the
    // caption routine clears that one afterwards. This is why the compute routine is told which
    // list raised the event.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        TextBox1_TextChanged(ListBox1);
        ListBox1_SelectedIndexChanged();
    });
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
        TextBox1_TextChanged(ListBox2);
        ListBox2_SelectedIndexChanged();
    });
    // Without these filters the focus events of the lists would not reach eventFilter.
    ListBox1->installEventFilter(this);
    ListBox2->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &Form2::Button1_Click_1);
}

// Focus entering a list that holds no selection chooses no figure: the figure selected in the
// other list stays selected, computed and captioned, so that Tab passes through both lists
// without leaving the captions of one figure over the values of another.
bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == ListBox1 && selectedRow(ListBox1) >= 0)
            ListBox1_SelectedIndexChanged();
        else if (watched == ListBox2 && selectedRow(ListBox2) >= 0)
            ListBox2_SelectedIndexChanged();
    }
    // The event is passed on in each case, so the lists still handle their own focus.
    return ToolWindow::eventFilter(watched, event);
}

// Selecting the row raises the selection signal, which computes, loads the sheet and sets the
// captions, so nothing more is called here.
void Form2::Form2_Load() {
    select(FigureList::Plane, 0);
}

QListWidget* Form2::listOf(FigureList list) const {
    return list == FigureList::Plane ? ListBox1 : ListBox2;
}

// Returns -1 when nothing is selected. The current row would not do instead: clearSelection leaves
// the current item in place, so a cleared list would still seem to hold a figure.
int Form2::selectedRow(const QListWidget* list) {
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Goes through the list, so a changed selection runs the compute and caption routines before this
// returns.
void Form2::select(FigureList list, int row) {
    listOf(list)->setCurrentRow(row);
}

void Form2::clearSelection(FigureList list) {
    listOf(list)->clearSelection();
}

BoxTexts Form2::boxTexts() const {
    return {boxes_[0]->text(), boxes_[1]->text(), boxes_[2]->text()};
}

// An inactive sheet takes no focus, so Tab passes over it; the palette set in the constructor
// keeps its text readable.
void Form2::setSheetActive(bool active) {
    RichTextBox1->setEnabled(active);
    RichTextBox1->setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
}

// Finds the current figure, updates picture and heading, then works out the results if the needed
// boxes are filled. A list that has just been cleared raises its signal too; it is turned away at
// once, so that it cannot disturb the sheet of the figure chosen in the other list.
void Form2::TextBox1_TextChanged(QObject* trigger) {
    const bool byList = trigger == ListBox1 || trigger == ListBox2;
    if (byList && selectedRow(static_cast<QListWidget*>(trigger)) < 0)
        return;
    // The list that raised the event holds the new selection; otherwise the one that has one.
    FigureList list = FigureList::Plane;
    // For a text box the solids are asked first and the planes are the fallback. With no selection
    // in either list the row is -1, the figure is null, and the sheet is made inactive before the
    // return.
    if (trigger == ListBox2 || (!byList && selectedRow(ListBox2) >= 0))
        list = FigureList::Solid;
    const int row = selectedRow(listOf(list));
    const Figure* figure = row >= 0 ? &Catalogue::entries(list)[size_t(row)] : nullptr;
    setSheetActive(figure && figure->activeSheet);
    if (!figure || figure->isSeparator())
        return;

    runWithDescribedError(
        this,
        [&] {
            // Picture and heading are set before the boxes are checked, so a figure shows as soon
            // as it is selected, even with its dimensions still to be typed.
            PictureBox1->setPicture(Catalogue::picturePath(Catalogue::pictureNumber(list, row)));
            Label20->setText(figure->heading);
            const BoxTexts boxes = boxTexts();
            if (!hasNeededBoxes(*figure, boxes))
                return;
            // Results are numbered from 1 and the array from 0: result 1 goes to results_[0],
            // which is Label1.
            workOut(*figure, boxes, [this](int result, const QString& text) {
                writeResult(results_[size_t(result - 1)], text);
            });
        },
        kErrorFirstLine, kErrorTitle);

    // Typing in the boxes or in the search box never reloads the sheet.
    if (byList)
        loadSheet(figure->sheet);
}

void Form2::ListBox1_SelectedIndexChanged() {
    setCaptionsFrom(FigureList::Plane);
}

void Form2::ListBox2_SelectedIndexChanged() {
    setCaptionsFrom(FigureList::Solid);
}

// Leaves a single list selected, then writes the captions of its figure, or the default ones when
// it has no selection.
void Form2::setCaptionsFrom(FigureList list) {
    const FigureList other = list == FigureList::Plane ? FigureList::Solid : FigureList::Plane;
    // Clearing the other list raises its signal before clearSelection returns, so this routine is
    // entered again for that list. With the flag set, the inner call does not clear the list just
    // chosen.
    if (!clearingOtherList_) {
        clearingOtherList_ = true;
        clearSelection(other);
        clearingOtherList_ = false;
    }
    // Read after the clearing on purpose: the inner call has written the captions of an empty
    // selection, and the lines below replace them with those of this figure.
    const int row = selectedRow(listOf(list));
    const Figure* figure = row >= 0 ? &Catalogue::entries(list)[size_t(row)] : nullptr;
    // A separator changes nothing.
    if (figure && figure->isSeparator())
        return;
    const std::array<QString, kResultCount>& captions =
        resultCaptions(figure ? figure->captions : Catalogue::captionsWithoutSelection(list));
    for (int k = 0; k < kResultCount; ++k)
        captions_[size_t(k)]->setText(captions[size_t(k)]);
    for (int i = 0; i < 3; ++i)
        inputCaptions_[size_t(i)]->setText(figure ? inputCaption(*figure, i)
                                                  : kDefaultInputCaptions[size_t(i)]);
    // A result without a caption is hidden, so a value left by a former figure does not show
    // beside an empty caption.
    for (int k = 0; k < kResultCount; ++k)
        results_[size_t(k)]->setVisible(!captions[size_t(k)].isEmpty());
}

// When the text matches in both lists, the solid wins: the plane is selected first, then selecting
// the solid clears it through the caption routine. When it matches in neither, the selection stays
// as it was.
void Form2::TextBox4_TextChanged() {
    const QString text = TextBox4->text();
    const int plane = Catalogue::firstMatch(FigureList::Plane, text);
    if (plane >= 0) {
        clearSelection(FigureList::Solid);
        select(FigureList::Plane, plane);
    }
    const int solid = Catalogue::firstMatch(FigureList::Solid, text);
    if (solid >= 0)
        select(FigureList::Solid, solid);
    // Computes once more for whatever is now selected; as the search box is the trigger, the sheet
    // is not loaded again.
    TextBox1_TextChanged(TextBox4);
}

void Form2::loadSheet(const QString& sheet) {
    // The container is kept in memory by container_ and read again only when the file changes, so
    // each selection costs a search and not a file read.
    const std::optional<QString> text =
        container_.findSheet(dataFile(SheetContainer::kContainerFile), sheet);
    // findSheet gives each byte as the character of the same code, so toLatin1 restores the exact
    // bytes. If the sheet is not found or cannot be read, the document keeps its former content.
    if (!text || !RtfReader::read(text->toLatin1(), *RichTextBox1->document()))
        return;
    // Zooming comes after the reading, which replaces the whole content and with it any sizes set
    // before.
    Zoom::zoomDocumentText(*RichTextBox1->document(), Zoom::factor());
    RichTextBox1->moveCursor(QTextCursor::Start);
    RichTextBox1->verticalScrollBar()->setValue(0);
}

// The container lies in the sheet folder itself, which is why packFolder leaves it out of the
// pack. A new size or modification time makes container_ read the new pack at the next selection.
void Form2::Button1_Click_1() {
    SheetContainer::packFolder(dataFile(SheetContainer::kSheetFolder),
                               dataFile(SheetContainer::kContainerFile));
}
