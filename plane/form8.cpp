/*
 * Builds the window where the pupil types four points, and shows the worked lines and the drawn
 * segments for them. The constructor creates the controls and connects the slots; the loaded
 * signal then sets the starting choices and writes the captions. A press of Button1 hands the
 * eight texts to workOutPoints, which answers through three callbacks: one draws a segment and
 * moves its letters, two fill the label arrays. Those arrays are filled in the same order as the
 * arrays of texts, so position alone pairs a text with its label.
 */
#include "plane/form8.h"

#include "common/conversions.h"
#include "plane/plot.h"
#include "plane/plotarea.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/stepbystep.h"
#include "toolkit/zoom.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// The blocks of worked lines: a heading, then its lines top to bottom, the last being the
// result. The AB blocks form the left column, the CD blocks the column beside it, in the order
// their lines are computed.
struct Block {
    // The name given to the heading's label; the visible text is the caption, set later by
    // writeCaptions.
    QString heading;
    QString caption;
    std::vector<int> lines;
};
// Read through its three blocks, a column fills one SegmentLabels array: 4 + 3 + 4 = 11 lines,
// which is kSegmentLineCount. The position counts, not the number: in the AB column the third text
// goes to Label6 and the fifth to Label10.
const std::array<std::array<Block, 3>, 2> kColumns = {{
    {{{QStringLiteral("label100"), QStringLiteral("La longueur AB"), {9, 7, 6, 5}},
      {QStringLiteral("Label101"), QStringLiteral("Les coordonnées du vecteur AB"), {10, 11, 12}},
      {QStringLiteral("Label102"),
       QStringLiteral("Les coordonnées du milieu I de AB"),
       {13, 14, 15, 16}}}},
    {{{QStringLiteral("Label103"), QStringLiteral("La longueur CD"), {20, 21, 22, 23}},
      {QStringLiteral("Label104"), QStringLiteral("Les coordonnées du vecteur CD"), {24, 25, 26}},
      {QStringLiteral("Label105"),
       QStringLiteral("Les coordonnées du milieu J de CD"),
       {27, 28, 29, 30}}}},
}};
const Block kCollinearity{QStringLiteral("Label18"),
                          QStringLiteral("Les vecteurs AB et CD sont-ils colinéaires ? "),
                          {32, 33, 34}};

constexpr int kHeadingIndent = 8;
constexpr int kLetterSize = 13;
// A letter far off the paper is out of sight anyway; keeping it near spares the widget
// geometry from coordinates at the ends of the 32-bit range.
constexpr int kFar = 4 * plot::kAreaSize;

constexpr double kLinePointSize = 10;
constexpr double kStylePointSize = 9;

QLabel* addLine(QWidget* parent, int number) {
    return addLabel(parent, QStringLiteral("Label%1").arg(number), Qt::AlignLeft | Qt::AlignVCenter,
                    normalFont(kLinePointSize));
}

QLabel* addHeading(QWidget* parent, const Block& block) {
    QFont font = normalFont(kLinePointSize, true);
    font.setUnderline(true);
    QLabel* heading = addLabel(parent, block.heading, Qt::AlignLeft | Qt::AlignVCenter, font);
    heading->setIndent(kHeadingIndent);
    setTextColor(heading, Colors::Silver);
    return heading;
}

QListWidget* addColourList(QWidget* parent, const QString& name) {
    auto* list = new QListWidget(parent);
    placeControl(list, name);
    setNormalFont(list, normalFont(kStylePointSize));
    // Row k of the list is entry k of kSegmentColors. drawSegment relies on this to turn the
    // selected row back into a colour, so the list must not be sorted.
    for (const plot::SegmentColor& c : plot::kSegmentColors)
        list->addItem(c.name);
    return list;
}

// Pairs by index and stops at the number of labels, so there must be at least as many texts. Both
// callers pass arrays sized by the same constant.
void writeLines(const auto& labels, const auto& texts) {
    for (size_t i = 0; i < labels.size(); ++i)
        writeWorkedLine(labels[i], texts[i]);
}

} // namespace

Form8::Form8(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    const QFont boxFont = normalFont(kLinePointSize);
    auto box = [&](int number) {
        return addTextBox(this, QStringLiteral("TextBox%1").arg(number), 3, Qt::AlignCenter,
                          boxFont);
    };
    TextBox1 = box(1);
    TextBox2 = box(2);
    TextBox3 = box(3);
    TextBox4 = box(4);
    TextBox5 = box(5);
    TextBox6 = box(6);
    TextBox7 = box(7);
    TextBox8 = box(8);
    const QString points = QStringLiteral("ABCD");
    QLineEdit* const coordinates[] = {TextBox1, TextBox2, TextBox3, TextBox4,
                                      TextBox5, TextBox6, TextBox7, TextBox8};
    // The boxes run x then y, point after point: i = 5 is odd and gives points[2], hence "Ordonnée
    // de C".
    for (int i = 0; i < 8; ++i)
        coordinates[i]->setAccessibleName(
            (i % 2 ? QStringLiteral("Ordonnée de ") : QStringLiteral("Abscisse de ")) +
            points[i / 2]);
    Button1 = addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer et Tracer"),
                        normalFont(11, true));

    for (size_t column = 0; column < kColumns.size(); ++column) {
        SegmentLabels& lines = column == 0 ? abLines_ : cdLines_;
        // Runs on across the blocks of a column. A line added to a block needs kSegmentLineCount
        // raised too, or a twelfth label would be stored past the end of the array.
        size_t next = 0;
        for (const Block& block : kColumns[column]) {
            captions_.emplace_back(addHeading(this, block), block.caption);
            // Starts again at 1 in each block, unlike next: Label10, at index 4, gets "Les
            // coordonnées du vecteur AB, ligne 1".
            int lineNumber = 1;
            for (int number : block.lines) {
                lines[next] = addLine(this, number);
                setResultRole(lines[next++],
                              block.caption + QStringLiteral(", ligne %1").arg(lineNumber++));
            }
            // By now next is one past the block, so next - 1 is its result: index 3, then 6, then
            // 10.
            setTextColor(lines[next - 1], Colors::DarkRed);
        }
    }
    captions_.emplace_back(addHeading(this, kCollinearity), kCollinearity.caption);
    for (size_t i = 0; i < collinearityLines_.size(); ++i) {
        collinearityLines_[i] = addLine(this, kCollinearity.lines[i]);
        setResultRole(collinearityLines_[i], QStringLiteral("Colinéarité, ligne %1").arg(i + 1));
    }
    // The conclusion, with its three products, can run over two lines.
    collinearityLines_.back()->setWordWrap(true);
    collinearityLines_.back()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(collinearityLines_.back(), Colors::DarkRed);
    Button5 = addButton(this, QStringLiteral("Button5"),
                        QStringLiteral("Effacer tous les tracés et les coordonnées"),
                        normalFont(kLinePointSize));

    Panel1 = new PlotArea(this);
    placeControl(Panel1, QStringLiteral("Panel1"));
    Panel1->setAccessibleName(QStringLiteral("Repère où les segments sont tracés"));
    // The letters are children of Panel1, so their places count from the paper's top left corner,
    // as the pixels given to drawSegment do.
    for (size_t i = 0; i < letters_.size(); ++i) {
        // Until a point is drawn, the letters wait at the bottom left of the paper.
        letters_[i] = addLabel(Panel1, QStringLiteral("Label%1").arg(i + 1),
                               QRect(0, plot::kAreaSize - kLetterSize, kLetterSize, kLetterSize),
                               Qt::AlignLeft | Qt::AlignTop, normalFont(8));
        letters_[i]->setAccessibleName(QStringLiteral("Lettre du point ") +
                                       QStringLiteral("ABCD")[int(i)]);
    }

    // The style controls under the paper: two colour lists, then the width, the letters and
    // the erasing of the segments.
    const QFont styleFont = normalFont(kStylePointSize);
    // The captions of the style controls are no part of the solution.
    auto caption = [&](const QString& name, const QString& text) {
        QLabel* label = addLabel(this, name, Qt::AlignLeft | Qt::AlignVCenter, styleFont);
        SolutionLayout::leaveOut(label);
        captions_.emplace_back(label, text);
    };
    caption(QStringLiteral("Label8"), QStringLiteral("Couleur de AB"));
    ListBox1 = addColourList(this, QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Couleur du segment AB"));
    caption(QStringLiteral("Label17"), QStringLiteral("Couleur de DC"));
    ListBox2 = addColourList(this, QStringLiteral("ListBox2"));
    ListBox2->setAccessibleName(QStringLiteral("Couleur du segment CD"));
    caption(QStringLiteral("Label19"), QStringLiteral("Eppaisseur des traits"));
    ComboBox1 = new QComboBox(this);
    placeControl(ComboBox1, QStringLiteral("ComboBox1"));
    ComboBox1->setAccessibleName(QStringLiteral("Épaisseur des traits"));
    setNormalFont(ComboBox1, styleFont);
    // Entry 0 reads 1 and entry 7 reads 8, in step with plot::lineWidthOf, which adds one to the
    // index.
    for (int width = 1; width <= plot::kWidthCount; ++width)
        ComboBox1->addItem(ToText(width));
    caption(QStringLiteral("Label36"), QStringLiteral("Garder A, B, C et D ?"));
    auto radio = [&](const QString& name, const QString& text) {
        auto* button = new QRadioButton(text, this);
        placeControl(button, name);
        setNormalFont(button, styleFont);
        return button;
    };
    RadioButton1 = radio(QStringLiteral("RadioButton1"), QStringLiteral("Oui"));
    RadioButton2 = radio(QStringLiteral("RadioButton2"), QStringLiteral("Non"));
    RadioButton1->setAccessibleName(QStringLiteral("Garder A, B, C et D : oui"));
    RadioButton2->setAccessibleName(QStringLiteral("Garder A, B, C et D : non"));
    Button2 = addButton(this, QStringLiteral("Button2"),
                        QStringLiteral("Effacer seulement les tracés"), styleFont);

    QWidget* order[] = {TextBox1,  TextBox2,     TextBox3,     TextBox4, TextBox5, TextBox6,
                        TextBox7,  TextBox8,     Button1,      Button5,  ListBox1, ListBox2,
                        ComboBox1, RadioButton1, RadioButton2, Button2};
    // Each call only puts the second widget after the first, so the pairs are linked from first to
    // last to form one chain.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    setNoDefaultButton();
    StepByStep::enable(this);

    // The radio buttons must be connected before Form8_Load runs: its setChecked call reaches
    // RadioButton1_CheckedChanged through toggled, and that is what hides the letters at opening.
    connect(this, &ToolWindow::loaded, this, &Form8::Form8_Load);
    connect(Button1, &QPushButton::clicked, this, &Form8::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form8::Button2_Click);
    connect(Button5, &QPushButton::clicked, this, &Form8::Button5_Click);
    connect(RadioButton1, &QRadioButton::toggled, this, &Form8::RadioButton1_CheckedChanged);
    connect(RadioButton2, &QRadioButton::toggled, this, &Form8::RadioButton1_CheckedChanged);
}

void Form8::Form8_Load() {
    ListBox1->setCurrentRow(plot::kBlackEntry);
    ListBox2->setCurrentRow(plot::kBlackEntry);
    // Entry 1 is a width of 2 pixels.
    ComboBox1->setCurrentIndex(1);
    RadioButton2->setChecked(true);
    clearPlainLabels();
    clearPlainTextBoxes();
    // The captions come after the clearing, so that it cannot leave the headings blank.
    writeCaptions();
}

void Form8::writeCaptions() {
    for (const auto& [label, text] : captions_)
        label->setText(text);
}

// The run goes through runWithFixedMessages because a coordinate that is no number, or lies too
// far out, ends compute with an error.
void Form8::Button1_Click() {
    runWithFixedMessages(this, [this] { compute(); });
}

// Reads the boxes anew at each press. AB is handed over before CD, so a bad coordinate in C or D
// leaves AB drawn and its lines written. Nothing is erased first: new segments are laid over those
// of earlier runs.
void Form8::compute() {
    const auto point = [](const QLineEdit* x, const QLineEdit* y) {
        return PointTexts{x->text(), y->text()};
    };
    workOutPoints({point(TextBox1, TextBox2), point(TextBox3, TextBox4), point(TextBox5, TextBox6),
                   point(TextBox7, TextBox8)},
                  {.segment = [this](Segment segment, QPoint from,
                                     QPoint to) { drawSegment(segment, from, to); },
                   .segmentLines =
                       [this](Segment segment, const auto& texts) {
                           writeLines(segment == Segment::AB ? abLines_ : cdLines_, texts);
                       },
                   .collinearityLines =
                       [this](const auto& texts) { writeLines(collinearityLines_, texts); }});
}

// Colour and width are read at the moment of drawing, so a later change in the lists affects only
// the segments drawn after it.
void Form8::drawSegment(Segment segment, QPoint from, QPoint to) {
    const QListWidget* colours = segment == Segment::AB ? ListBox1 : ListBox2;
    const QList<QListWidgetItem*> chosen = colours->selectedItems();
    // Without a selected colour no segment is drawn, yet its letters still move. The width needs
    // no such test, as lineWidthOf turns the index -1 into 1 pixel.
    if (!chosen.isEmpty())
        Panel1->drawSegment(from, to,
                            plot::kSegmentColors[size_t(colours->row(chosen.first()))].color,
                            plot::lineWidthOf(ComboBox1->currentIndex()));
    // A letter's place is a pixel of the paper at its normal size, as the zoom shows it.
    const auto place = [](QLabel* letter, QPoint pixel) {
        // The point's pixel becomes the letter's top left corner, so the letter hangs below and to
        // the right of it. kFar is 4 × 400 = 1600: a pixel at column 50000 is held at 1600, still
        // outside the paper.
        const QPoint normal(std::clamp(pixel.x(), -kFar, kFar), std::clamp(pixel.y(), -kFar, kFar));
        setNormalPlace(letter, QRect(normal, QSize(kLetterSize, kLetterSize)));
    };
    // letters_ holds A, B, C, D in that order, so AB takes 0 and 1, CD 2 and 3.
    const size_t first = segment == Segment::AB ? 0 : 2;
    place(letters_[first], from);
    place(letters_[first + 1], to);
}

// Serves both buttons, so a switch between them calls it twice; it reads only their present state,
// and the last call settles the result. The places are left alone: letters moved while hidden
// appear at the last points worked out.
void Form8::RadioButton1_CheckedChanged() {
    static const std::array<QString, 4> kNames = {QStringLiteral("A"), QStringLiteral("B"),
                                                  QStringLiteral("C"), QStringLiteral("D")};
    for (size_t i = 0; i < letters_.size(); ++i) {
        letters_[i]->setText(RadioButton1->isChecked() ? kNames[i] : QString());
        letters_[i]->setVisible(!RadioButton2->isChecked());
    }
}

// The coordinates, the worked lines and the letters stay.
void Form8::Button2_Click() {
    Panel1->eraseSegments();
}

void Form8::Button5_Click() {
    Solution::clear(this);
    Panel1->eraseSegments();
    // Only the texts go; the letters keep their places and their visibility.
    for (QLabel* letter : letters_)
        letter->clear();
    clearPlainLabels();
    clearPlainTextBoxes();
    writeCaptions();
}
