/*
 * Runs the window where a pupil types a series or a table of counts and reads its statistics.
 * compute() passes the typed text to the engine in Statistics, which answers through callbacks
 * that write the labels, the table and the charts. The table's texts are kept whole in wholeRows_,
 * which the copied solution reads and from which writeCharts takes its angles, so the table has to
 * be written before the charts. wholeLines_ keeps the lines shown shortened, and clearWorking
 * empties both before a new working is written.
 */
#include "statistics/form20.h"

#include "statistics/barchart.h"
#include "statistics/piechart.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/messagebox.h"
#include "toolkit/picturelayout.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/stepbystep.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kLinePointSize = 10;
constexpr double kCellPointSize = 9;
constexpr double kChartPointSize = 9;
// A value has at most 12 digits before the comma and 6 after, and its sign; a count is at
// most 10 000, written with a group separator or not.
constexpr int kValueLength = 20;
constexpr int kCountLength = 7;

// The captions of the table's rows, as the picture writes them beside the cells.
const std::array<QString, Form20::kTableRows> kRowCaptions = {
    QStringLiteral("Valeur"),
    QStringLiteral("Effectif"),
    QStringLiteral("Fréquence"),
    QStringLiteral("Fréquence (décimale)"),
    QStringLiteral("Fréquence en %"),
    QStringLiteral("Effectif cumulé croissant"),
    QStringLiteral("Angle (fréquence × 360°)"),
};

// The texts of one column, row by row.
std::array<QString, Form20::kTableRows> cellsOf(const Statistics::TableColumn& c) {
    // The order is that of kRowCaptions, and the value has to stay first and the angle last: row 0
    // has its own font and decides which column lines are painted, and writeCharts reads the last
    // row.
    return {c.value, c.count, c.fraction, c.decimal, c.percent, c.cumulative, c.angle};
}

// The cell that stands for the columns the table has no room for.
const QString kCutColumn = QStringLiteral("…");

// The html of a line read whole in place of the shortened text it shows (its colour and
// weight kept).
QString readWhole(const QString& raw, const QString& shown, const QString& whole) {
    if (whole == raw)
        return shown;
    if (shown == raw)
        return whole;
    // The html holds the text escaped, so both sides are escaped for the replacement; a raw text
    // with an ampersand would not be found otherwise.
    return QString(shown).replace(raw.toHtmlEscaped(), whole.toHtmlEscaped());
}

} // namespace

Form20::Form20(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    RadioButton1 = new QRadioButton(QStringLiteral("Série"), this);
    placeControl(RadioButton1, QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Tableau"), this);
    placeControl(RadioButton2, QStringLiteral("RadioButton2"));
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        setNormalFont(r, normalFont(10, true));
    RadioButton1->setChecked(true);
    RadioButton1->setAccessibleName(QStringLiteral("Donner une série de valeurs"));
    RadioButton2->setAccessibleName(QStringLiteral("Donner un tableau des valeurs et effectifs"));

    // A multi-line box: a column pasted from a spreadsheet keeps one value a line.
    TextBox1 = new QPlainTextEdit(this);
    placeControl(TextBox1, QStringLiteral("TextBox1"));
    setNormalFont(TextBox1, normalFont(11));
    TextBox1->setTabChangesFocus(true);
    TextBox1->setAccessibleName(QStringLiteral("Série"));
    TextBox1->installEventFilter(this);

    const QFont boxFont = normalFont(10);
    for (int i = 0; i < kTableInputColumns; ++i) {
        valueBoxes_[size_t(i)] = addTextBox(this, QStringLiteral("TextBox%1").arg(i + 2),
                                            kValueLength, Qt::AlignCenter, boxFont);
        countBoxes_[size_t(i)] = addTextBox(this, QStringLiteral("TextBox%1").arg(i + 22),
                                            kCountLength, Qt::AlignCenter, boxFont);
        valueBoxes_[size_t(i)]->setAccessibleName(QStringLiteral("Valeur n°%1").arg(i + 1));
        countBoxes_[size_t(i)]->setAccessibleName(QStringLiteral("Effectif n°%1").arg(i + 1));
    }

    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), normalFont(11));
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("Effacer"), normalFont(11));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const std::array<QString, 5> roles = {
        QStringLiteral("Série rangée"), QStringLiteral("Effectif total"), QStringLiteral("Moyenne"),
        QStringLiteral("Médiane"), QStringLiteral("Étendue")};
    for (int i = 0; i < 5; ++i) {
        lines_[size_t(i)] = addLabel(this, QStringLiteral("Label%1").arg(i + 1), left,
                                     normalFont(kLinePointSize, i >= 2));
        setResultRole(lines_[size_t(i)], roles[size_t(i)]);
    }
    // The series, the mean and the median's reason may take more than one row.
    for (int i : {0, 2, 3})
        lines_[size_t(i)]->setWordWrap(true);
    for (int i = 2; i < 5; ++i)
        setTextColor(lines_[size_t(i)], Colors::DarkRed);

    // The cells of the table of values: their places are laid out by each computation, as
    // many columns as the widest text leaves room for.
    for (int r = 0; r < kTableRows; ++r)
        for (int c = 0; c < kTableColumns; ++c) {
            // Each cell is made once and kept, since the solution's lines below hold pointers to
            // it; layOutTable only moves it and shows or hides it.
            QLabel* cell = addLabel(this, QStringLiteral("Cell%1_%2").arg(r + 1).arg(c + 1),
                                    QRect(), Qt::AlignCenter, normalFont(kCellPointSize, r == 0));
            setResultRole(cell, kRowCaptions[size_t(r)]);
            cells_[size_t(r)][size_t(c)] = cell;
        }
    layOutTable(0, 0);
    Label8 = addLabel(this, QStringLiteral("Label8"), left, normalFont(9));
    setResultRole(Label8, QStringLiteral("Tableau"));

    PictureBox1 = new BarChart(this);
    placeControl(PictureBox1, QStringLiteral("PictureBox1"));
    PictureBox2 = new PieChart(this);
    placeControl(PictureBox2, QStringLiteral("PictureBox2"));
    PictureBox1->setAccessibleName(QStringLiteral("Diagramme en bâtons"));
    PictureBox2->setAccessibleName(QStringLiteral("Diagramme circulaire"));
    for (QWidget* chart : {static_cast<QWidget*>(PictureBox1), static_cast<QWidget*>(PictureBox2)})
        setNormalFont(chart, normalFont(kChartPointSize));

    // The long lines read whole in the copied solution; each row of the table is one line.
    for (QLabel* line : {lines_[0], lines_[2]}) {
        // Looked up when the solution is read, not now, so it follows whatever the label shows at
        // that moment.
        const auto whole = [this, line](const QStringList& raw, const QStringList& shown) {
            return readWhole(raw[0], shown[0], wholeLineOf(line, raw[0]));
        };
        // Told as it shows: ten thousand terms would take a screen reader minutes.
        const auto aloud = [](const QStringList& raw) { return raw[0]; };
        SolutionLayout::addLine(this, {SolutionLayout::Piece{{line}, whole, {}, aloud}});
    }
    for (int r = 0; r < kTableRows; ++r) {
        // The labels' own texts are ignored: wholeRows_ also has the columns that the window cuts.
        const auto whole = [this, r](const QStringList&, const QStringList&) {
            return kRowCaptions[size_t(r)] + QStringLiteral(" : ") +
                   wholeRows_[size_t(r)].join(QStringLiteral(" ; ")).toHtmlEscaped();
        };
        const QList<QLabel*> row(cells_[size_t(r)].begin(), cells_[size_t(r)].end());
        SolutionLayout::addLine(this, {SolutionLayout::Piece{row, whole, {}}});
    }
    // The note says that the table is cut, which is untrue of the copy.
    SolutionLayout::leaveOut(Label8);
    StepByStep::enable(this);

    QList<QWidget*> chain = {RadioButton1, RadioButton2, TextBox1};
    for (int i = 0; i < kTableInputColumns; ++i)
        chain << valueBoxes_[size_t(i)] << countBoxes_[size_t(i)];
    chain << Button1 << Button2;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    setDefaultButton(Button1);

    // The lines between the table's columns follow what the record shows of it.
    const Solution::Record* record = Solution::Record::of(this);
    // The form paints those lines itself, so a change in the cells' visibility has to repaint the
    // form too; qOverload picks update() without arguments among its overloads.
    connect(record, &Solution::Record::ended, this, qOverload<>(&QWidget::update));
    connect(record, &Solution::Record::revealed, this, qOverload<>(&QWidget::update));
    connect(record, &Solution::Record::dropped, this, qOverload<>(&QWidget::update));

    connect(this, &ToolWindow::loaded, this, &Form20::Form20_Load);
    connect(Button1, &QPushButton::clicked, this, &Form20::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form20::Button2_Click);
    // One button's signal is enough, as the two exclude each other and a switch either way toggles
    // RadioButton1. It was checked before this connection, hence the direct call that sets the
    // first state.
    connect(RadioButton1, &QRadioButton::toggled, this, &Form20::RadioButton_CheckedChanged);
    RadioButton_CheckedChanged();
}

void Form20::Form20_Load() {
    clearWorking();
    clearPlainTextBoxes();
    // The series is what the pupil types first, before any choice of a table.
    TextBox1->setFocus(Qt::OtherFocusReason);
}

// Enter computes, as in every box of the windows; Shift+Enter breaks the line.
bool Form20::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the key before the text box does, and returning true keeps the box from also
    // breaking the line. The keypad sends Key_Enter, the main key Key_Return.
    if (watched == TextBox1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                TextBox1->insertPlainText(QStringLiteral("\n"));
            else
                Button1->click();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

// Draws a line down the right side of each column whose cell in row 0 is visible and has a text,
// as far as the foot of the last row. QRect::right() is the last pixel inside the cell, so the
// line at right() + 1 falls just outside it.
void Form20::paintEvent(QPaintEvent* event) {
    ToolWindow::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x9f, 0xb3, 0xd6), 1));
    const QLabel* last = cells_[kTableRows - 1][0];
    // Only once the row of values shows: a table held back (step by step, an exercise) says
    // nothing of its columns.
    for (const QLabel* cell : cells_[0])
        if (cell->isVisible() && !cell->text().isEmpty())
            painter.drawLine(cell->geometry().topRight() + QPoint(1, 1),
                             QPoint(cell->geometry().right() + 1, last->geometry().bottom() - 1));
}

// Hides the boxes of the other mode without emptying them, so switching back finds the text as it
// was typed.
void Form20::RadioButton_CheckedChanged() {
    const bool table = RadioButton2->isChecked();
    TextBox1->setVisible(!table);
    for (int i = 0; i < kTableInputColumns; ++i) {
        valueBoxes_[size_t(i)]->setVisible(table);
        countBoxes_[size_t(i)]->setVisible(table);
    }
}

void Form20::Button1_Click() {
    runWithFixedMessages(
        this, [this] { compute(); }, kOverflowMessageLong);
}

void Form20::Button2_Click() {
    Solution::clear(this);
    TextBox1->clear();
    for (int i = 0; i < kTableInputColumns; ++i) {
        valueBoxes_[size_t(i)]->clear();
        countBoxes_[size_t(i)]->clear();
    }
    clearWorking();
}

// Empties the results and leaves the input alone. wholeRows_ has to be empty before writeTable,
// which appends to it, and the final update() wipes the column lines, painted by the form and not
// by the cells.
void Form20::clearWorking() {
    for (QLabel* line : lines_)
        line->clear();
    for (auto& row : cells_)
        for (QLabel* cell : row)
            cell->clear();
    Label8->clear();
    PictureBox1->setValues({});
    PictureBox2->setValues({});
    wholeLines_.clear();
    for (QStringList& row : wholeRows_)
        row.clear();
    update();
}

// Remembers the whole text only when it was shortened, along with the shown text that lets
// wholeLineOf recognise it. `result` chooses how the label is written, as a result or as a line of
// working.
void Form20::writeLongLine(QLabel* label, const Statistics::LongLine& line, bool result) {
    if (line.whole != line.shown)
        wholeLines_.insert(label, {line.shown, line.whole});
    if (result)
        writeResult(label, line.shown);
    else
        writeWorkedLine(label, line.shown);
}

QString Form20::wholeLineOf(const QLabel* label, const QString& shown) const {
    const auto it = wholeLines_.constFind(label);
    return it != wholeLines_.constEnd() && it->first == shown ? it->second : shown;
}

// Places all the cells, even those it hides, in the area named TableOfValues. A width of zero or
// less means equal shares of the area for kTableColumns columns. Row heights are whole pixels, so
// a remainder of up to 6 pixels stays free at the bottom.
void Form20::layOutTable(int columnCount, double columnWidth) {
    const QRect area = normalPlaceInPicture(this, QStringLiteral("TableOfValues"));
    const double width = columnWidth > 0 ? columnWidth : double(area.width()) / kTableColumns;
    const int rowHeight = area.height() / kTableRows;
    for (int r = 0; r < kTableRows; ++r)
        for (int c = 0; c < kTableColumns; ++c) {
            QLabel* cell = cells_[size_t(r)][size_t(c)];
            // Both edges are rounded from the exact width, not added up from rounded ones, so
            // columns touch and errors do not pile up: at 50.4 pixels the edges are 0, 50, 101 and
            // 151.
            const int x = area.left() + int(std::lround(width * c));
            const int next = area.left() + int(std::lround(width * (c + 1)));
            setNormalPlace(cell, QRect(x, area.top() + r * rowHeight, next - x, rowHeight));
            cell->setVisible(c < columnCount);
        }
}

// Turns the engine's columns into rows, totals last, then shows as many columns as fit. wholeRows_
// gets everything even when the labels get a part.
void Form20::writeTable(const std::vector<Statistics::TableColumn>& columns,
                        const Statistics::TableColumn& total) {
    for (const Statistics::TableColumn& column : columns) {
        const auto texts = cellsOf(column);
        for (int r = 0; r < kTableRows; ++r)
            wholeRows_[size_t(r)] << texts[size_t(r)];
    }
    const auto totals = cellsOf(total);
    for (int r = 0; r < kTableRows; ++r)
        wholeRows_[size_t(r)] << totals[size_t(r)];

    // The columns as wide as the widest text needs, as many as fit; when they do not all fit,
    // the first values, "…" and the totals.
    const QRect area = normalPlaceInPicture(this, QStringLiteral("TableOfValues"));
    double widest = 0;
    for (int r = 0; r < kTableRows; ++r) {
        // The same font as the constructor gave the cells of this row; a change in one place only
        // would make the measured widths wrong.
        const QFontMetricsF metrics(normalFont(kCellPointSize, r == 0));
        for (const QString& text : wholeRows_[size_t(r)])
            widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    const double width = std::max(double(area.width()) / kTableColumns, widest + 8);
    // At least 3 columns, for the first value, the "…" and the totals. With an area of 650 and a
    // widest text of 92, width is 100 and 6 columns fit; ten values want 11 with the totals, so
    // the table is cut to 4 values, "…" and the totals.
    const int fitting = std::clamp(int(area.width() / width), 3, kTableColumns);
    const int wanted = int(columns.size()) + 1;
    const int shownColumns = std::min(wanted, fitting);
    const bool cut = wanted > fitting;
    // The fitting columns share the leftover room: in that example each takes 650 / 6, about 108
    // pixels, not 100.
    layOutTable(shownColumns, std::max(width, double(area.width()) / fitting));

    for (int r = 0; r < kTableRows; ++r) {
        const QStringList& whole = wholeRows_[size_t(r)];
        QStringList shown;
        if (cut) {
            shown = whole.mid(0, shownColumns - 2);
            shown << kCutColumn << whole.back();
        } else {
            shown = whole;
        }
        for (int c = 0; c < shownColumns; ++c)
            writeWorkedLine(cells_[size_t(r)][size_t(c)], shown[c]);
    }
    if (cut) {
        const int first = shownColumns - 2;
        const QString shownPart =
            first == 1 ? QStringLiteral("seule la première est montrée ici")
                       : QStringLiteral("seules les %1 premières sont montrées ici").arg(first);
        const QString note = QStringLiteral("Le tableau a %1 valeurs : %2 ; la copie de la "
                                            "solution (texte) le donne en entier.")
                                 .arg(columns.size())
                                 .arg(shownPart);
        writeLook(Label8, [note](QWidget* w) { static_cast<QLabel*>(w)->setText(note); });
    }
}

// Needs wholeRows_ filled by writeTable for the same series, with one column per value in the
// order of `values`: angle i goes to value i, and the total at the row's end is not reached.
// Without a table the angle would be just the degree sign.
void Form20::writeCharts(const std::vector<Statistics::ChartValue>& values) {
    ChartItems drawn;
    drawn.reserve(values.size());
    // The angle as the table's last row writes it.
    const QStringList& angles = wholeRows_[kTableRows - 1];
    for (std::size_t i = 0; i < values.size(); ++i)
        drawn.push_back({values[i].valueText, values[i].count,
                         (qsizetype(i) < angles.size() ? angles[qsizetype(i)] : QString()) +
                             QStringLiteral("°")});
    // Both charts get the same items, and each function holds its own copy, so it can run after
    // writeCharts has returned.
    writeLook(PictureBox1, [drawn](QWidget* w) { static_cast<BarChart*>(w)->setValues(drawn); });
    writeLook(PictureBox2, [drawn](QWidget* w) { static_cast<PieChart*>(w)->setValues(drawn); });
}

void Form20::compute() {
    // A text that is no series changes nothing but the message: the last working stays until
    // the first text of the new one.
    bool cleared = false;
    // Each callback that writes a result calls this first, but only the first call clears, so
    // later results do not wipe earlier ones. The copies of `fresh` share one flag by reference, a
    // local of compute(), so the callbacks must not be run after compute() returns.
    const auto fresh = [this, &cleared] {
        if (!cleared)
            clearWorking();
        cleared = true;
    };
    // C++ wants designated initialisers in the order the struct declares its members. `message`
    // does not call fresh(), so a message alone leaves the last working in place.
    const Statistics::WorkingOutput output{
        .sortedSeries =
            [this, fresh](const Statistics::LongLine& line) {
                fresh();
                writeLongLine(lines_[0], line, false);
            },
        .totalCount =
            [this, fresh](const QString& text) {
                fresh();
                writeWorkedLine(lines_[1], text);
            },
        .mean =
            [this, fresh](const Statistics::LongLine& line) {
                fresh();
                writeLongLine(lines_[2], line, true);
            },
        .median =
            [this, fresh](const QString& text) {
                fresh();
                writeResult(lines_[3], text);
            },
        .range =
            [this, fresh](const QString& text) {
                fresh();
                writeResult(lines_[4], text);
            },
        .table =
            [this, fresh](const std::vector<Statistics::TableColumn>& columns,
                          const Statistics::TableColumn& total) {
                fresh();
                writeTable(columns, total);
            },
        .charts =
            [this, fresh](const std::vector<Statistics::ChartValue>& values) {
                fresh();
                writeCharts(values);
            },
        .message = [](const QString& text) { showMessage(text); },
    };
    if (RadioButton2->isChecked()) {
        QStringList values, counts;
        // Blank boxes are passed too, which keeps each value and its count at the same index.
        for (int i = 0; i < kTableInputColumns; ++i) {
            values << valueBoxes_[size_t(i)]->text();
            counts << countBoxes_[size_t(i)]->text();
        }
        Statistics::workOutTable(values, counts, output);
    } else {
        Statistics::workOutSeries(TextBox1->toPlainText(), output);
    }
}
