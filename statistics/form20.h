#pragma once

#include "statistics/seriesworking.h"
#include "toolkit/toolwindow.h"

#include <QHash>
#include <array>

class BarChart;
class PieChart;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The statistics of a series: typed as values ("12 ; 15 ; 9", or a column pasted from a
// spreadsheet) or as a table of values and their counts; the series in order, its count, mean,
// median and range worked out, its table of frequencies, a bar chart and a pie chart.
class Form20 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form20(QWidget* parent = nullptr);

    static constexpr int kTableInputColumns = Statistics::kMostTableColumns;
    // The rows of the table of values: value, count, frequency as a fraction and as a decimal,
    // in percent, cumulative count, angle.
    static constexpr int kTableRows = 7;
    // The table's columns at most: the distinct values, then the totals.
    static constexpr int kTableColumns = 13;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The lines between the columns the table of values shows, over the picture's rows.
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Form20_Load();
    void Button1_Click();
    void Button2_Click();
    void RadioButton_CheckedChanged();

private:
    void compute();
    void clearWorking();
    // A line that the label may show shortened; the copied solution reads it whole.
    void writeLongLine(QLabel* label, const Statistics::LongLine& line, bool result);
    QString wholeLineOf(const QLabel* label, const QString& shown) const;
    void writeTable(const std::vector<Statistics::TableColumn>& columns,
                    const Statistics::TableColumn& total);
    void layOutTable(int columnCount, double columnWidth);
    void writeCharts(const std::vector<Statistics::ChartValue>& values);

    QRadioButton* RadioButton1;                             // "Série"
    QRadioButton* RadioButton2;                             // "Tableau"
    QPlainTextEdit* TextBox1;                               // the series
    std::array<QLineEdit*, kTableInputColumns> valueBoxes_; // TextBox2 to TextBox21
    std::array<QLineEdit*, kTableInputColumns> countBoxes_; // TextBox22 to TextBox41
    QPushButton* Button1;
    QPushButton* Button2;
    std::array<QLabel*, 5> lines_; // Label1 to Label5: series, count, mean, median, range
    // Cell<r>_<c>: row r of the table of values, column c.
    std::array<std::array<QLabel*, kTableColumns>, kTableRows> cells_;
    QLabel* Label8; // under the table, when it shows part of its columns
    BarChart* PictureBox1;
    PieChart* PictureBox2;

    // The whole texts of the lines shown shortened, by label, with the text the label shows.
    QHash<const QLabel*, std::pair<QString, QString>> wholeLines_;
    // The table's rows whole, for the copied solution.
    std::array<QStringList, kTableRows> wholeRows_;
};
