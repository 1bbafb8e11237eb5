/*
 * Drives the statistics window as a pupil would, then measures the charts it draws. The fixture
 * types a series or a table, clicks the first button and reads the result back from labels, cells
 * and chart values; a snapshot of all these shows whether a faulty input changed anything. One
 * test goes through the command driver instead and reads its JSON dump. The chart tests need no
 * window: they paint into an image and count pixels of exact colours, from which bar heights and
 * sector shares follow.
 */
#include "tests/support/windowtest.h"

#include "statistics/barchart.h"
#include "statistics/piechart.h"
#include "statistics/seriesreading.h"
#include "toolkit/solutiontext.h"
#include "tools/mathivo-drive/driver.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>

namespace {

// The reference for the checks below: five values with 15 twice, so four distinct columns, a sum
// of 62, a mean of 12,4 and a range of 15 − 9 = 6.
const QString kExample = QStringLiteral("12 ; 15 ; 9 ; 15 ; 11");
const QString kExampleMean =
    QStringLiteral("Moyenne = (9 + 11 + 12 + 15 + 15) / 5 = 62 / 5 = 12,4");

class Form20Test : public WindowTest {
protected:
    Form20Test() : WindowTest(QStringLiteral("Form20")) {}

    QPlainTextEdit* seriesBox() { return control<QPlainTextEdit>(window.get(), "TextBox1"); }
    // Values use boxes 2 to 21 and counts start at box 22, so the two ranges stay apart for up to
    // 20 columns. Box 1 is left to the series.
    QLineEdit* valueBox(int n) { return box(n + 1); }
    QLineEdit* countBox(int n) { return box(n + 21); }
    QLabel* cell(int row, int column) {
        return label(QStringLiteral("Cell%1_%2").arg(row).arg(column));
    }
    BarChart* bars() { return control<BarChart>(window.get(), "PictureBox1"); }
    PieChart* pie() { return control<PieChart>(window.get(), "PictureBox2"); }

    // Does not choose the series mode: after computeTable, click RadioButton1 first, or the table
    // is read instead.
    void computeSeries(const QString& text) {
        seriesBox()->setPlainText(text);
        button(1)->click();
    }
    // Columns of the table typed as "value:count".
    void computeTable(const QStringList& columns) {
        control<QRadioButton>(window.get(), "RadioButton2")->click();
        // Goes through every column and not just the given ones, so that nothing from an earlier
        // table stays behind. value() gives an empty string past the end of the list, which blanks
        // both boxes of an unused column. Only the colon splits, so "15:2,5" gives the count
        // "2,5".
        for (int n = 1; n <= Statistics::kMostTableColumns; ++n) {
            const QStringList parts =
                n <= columns.size() ? columns[n - 1].split(u':') : QStringList();
            valueBox(n)->setText(parts.value(0));
            countBox(n)->setText(parts.value(1));
        }
        button(1)->click();
    }

    // Everything the working shows: its lines, the cells of its table, the charts' values.
    QStringList shownWorking() {
        // The order matters to callers: 5 labels, then 7 × 13 = 91 cells, then one entry for each
        // bar, and last the number of pie sectors.
        QStringList shown;
        for (int n = 1; n <= 5; ++n)
            shown << label(n)->text();
        for (int r = 1; r <= 7; ++r)
            for (int c = 1; c <= 13; ++c)
                shown << cell(r, c)->text();
        for (const ChartItem& v : bars()->values())
            shown << v.value + u'×' + QString::number(v.count);
        shown << QString::number(pie()->values().size());
        return shown;
    }
    QString rowText(int row) {
        QStringList texts;
        // Hidden cells are skipped, but a visible cell without text still adds its separator: the
        // cumulative counts read "1|2|3|5|" because their total is blank.
        for (int c = 1; c <= 13; ++c)
            if (cell(row, c)->isVisibleTo(window.get()))
                texts << cell(row, c)->text();
        return texts.join(u'|');
    }
    // Gives null when the window has no action of that name.
    QAction* action(const char* name) { return window->findChild<QAction*>(name); }
};

TEST_F(Form20Test, WorksOutTheSeriesItsTableAndItsCharts) {
    computeSeries(kExample);
    EXPECT_EQ(label(1)->text(),
              QStringLiteral("Série rangée dans l'ordre croissant : 9 ; 11 ; 12 ; 15 ; 15"));
    EXPECT_EQ(label(2)->text(), QStringLiteral("Effectif total : 5"));
    EXPECT_EQ(label(3)->text(), kExampleMean);
    EXPECT_EQ(label(5)->text(), QStringLiteral("Étendue = 15 − 9 = 6"));
    // The four values and the totals, no more columns.
    EXPECT_EQ(rowText(1), QStringLiteral("9|11|12|15|Total"));
    EXPECT_EQ(rowText(2), QStringLiteral("1|1|1|2|5"));
    EXPECT_EQ(rowText(3), QStringLiteral("1/5|1/5|1/5|2/5|1"));
    EXPECT_EQ(rowText(6), QStringLiteral("1|2|3|5|"));
    // Each angle is 360 × count / 5, so a count of 1 gives 72 and a count of 2 gives 144.
    EXPECT_EQ(rowText(7), QStringLiteral("72|72|72|144|360"));
    // Stops the test here if a value is missing, since the lines below index the fourth one.
    ASSERT_EQ(bars()->values().size(), 4u);
    EXPECT_EQ(bars()->values()[3].value, QStringLiteral("15"));
    EXPECT_EQ(bars()->values()[3].count, 2);
    EXPECT_EQ(pie()->values()[3].angle, QStringLiteral("144°"));
    EXPECT_TRUE(messages().isEmpty());
}

// A text that is no series gets its message, and the last working stays as it was.
TEST_F(Form20Test, AFaultyTextChangesNothingButItsMessage) {
    // A case fills either series or tableColumns; an empty tableColumns means that the series is
    // typed.
    struct Case {
        const char* name;
        QString series;           // typed in the series box, or
        QStringList tableColumns; // the table's columns "value:count"
        QString message;
    };
    const Case cases[] = {
        {"a letter O for a zero",
         QStringLiteral("12 ; 15 ; 9 ; 1O ; 11"),
         {},
         QStringLiteral("La valeur n°4, « 1O », n'est pas un nombre.")},
        {"nothing typed", QStringLiteral(" ;  ; "), {}, Statistics::Messages::kEmptySeries},
        {"a count that is no whole number",
         {},
         {"9:1", "11:1", "15:2,5"},
         QStringLiteral("L'effectif n°3, « 2,5 », n'est pas un nombre entier positif.")},
        {"a value without its count",
         {},
         {"9:1", "11:"},
         Statistics::Messages::valueWithoutCount(2, QStringLiteral("11"))},
    };
    // A good working has to be on show first, otherwise there would be nothing for a faulty text
    // to disturb.
    computeSeries(kExample);
    const QStringList before = shownWorking();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up from one case to the next, and the check below expects exactly one.
        captured().clear();
        if (c.tableColumns.isEmpty()) {
            // Chosen each time, so that a series case works after a table case too.
            control<QRadioButton>(window.get(), "RadioButton1")->click();
            computeSeries(c.series);
        } else {
            computeTable(c.tableColumns);
        }
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(shownWorking(), before);
    }
}

TEST_F(Form20Test, ATableIsReadAsValuesWithTheirCounts) {
    // What the series box holds is not read while the table is chosen.
    seriesBox()->setPlainText(QStringLiteral("pas une série"));
    // The values are typed out of order, and the mean below lists them in increasing order: 9 + 11
    // + 12 + 30 = 62.
    computeTable({"9:1", "15:2", "11:1", "12:1"});
    EXPECT_FALSE(seriesBox()->isVisibleTo(window.get()));
    EXPECT_TRUE(valueBox(20)->isVisibleTo(window.get()));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_EQ(label(2)->text(), QStringLiteral("Effectif total : 5"));
    EXPECT_EQ(label(3)->text(),
              QStringLiteral("Moyenne = (9 × 1 + 11 × 1 + 12 × 1 + 15 × 2) / 5 = 62 / 5 = 12,4"));
    EXPECT_EQ(rowText(2), QStringLiteral("1|1|1|2|5"));

    // Back to the series: its box shows, the table's boxes hide.
    control<QRadioButton>(window.get(), "RadioButton1")->click();
    EXPECT_TRUE(seriesBox()->isVisibleTo(window.get()));
    EXPECT_FALSE(valueBox(1)->isVisibleTo(window.get()));
}

TEST_F(Form20Test, EffacerClearsTheBoxesTheWorkingAndTheCharts) {
    // Both the table and the series are filled before clearing, since each mode has its own boxes
    // and the hidden ones must be emptied as well.
    computeTable({"9:1", "15:2"});
    control<QRadioButton>(window.get(), "RadioButton1")->click();
    seriesBox()->setPlainText(kExample);
    button(1)->click();
    button(2)->click();
    EXPECT_TRUE(seriesBox()->toPlainText().isEmpty());
    for (int n = 1; n <= Statistics::kMostTableColumns; ++n) {
        EXPECT_TRUE(valueBox(n)->text().isEmpty()) << n;
        EXPECT_TRUE(countBox(n)->text().isEmpty()) << n;
    }
    // Takes the 96 labels and cells only. The entry for the pie is a number, "0" once cleared, and
    // would fail as a text that is not empty.
    for (const QString& text : shownWorking().mid(0, 5 + 7 * 13))
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    EXPECT_TRUE(bars()->values().empty());
    EXPECT_TRUE(pie()->values().empty());
    // With no working left, the copied solution comes down to the title of the window.
    EXPECT_EQ(SolutionText::lines(window.get()), QStringList{window->windowTitle()});
}

// A long series shows shortened; the copied solution gives every value, and every column of a
// table too wide for the window.
// Typed at once on opening, the series goes into its box and Enter computes it.
TEST_F(Form20Test, TheSeriesBoxHasTheKeyboardOnOpening) {
    // The keys below go to whichever widget has the focus, so the test stops if that is another
    // one. Return would by default start a new line in a text box of this kind; here it has to
    // compute.
    ASSERT_EQ(QApplication::focusWidget(), seriesBox());
    QTest::keyClicks(QApplication::focusWidget(), kExample);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(label(3)->text(), kExampleMean);
}

TEST_F(Form20Test, TheTextCopyGivesALongSeriesAndItsTableWhole) {
    // Typed from 30 down to 1, then reversed to the order in which the window shows them. The sum
    // is 30 × 31 / 2 = 465, and 465 / 30 = 15,5.
    QStringList values;
    for (int v = 30; v >= 1; --v)
        values << QString::number(v);
    computeSeries(values.join(QStringLiteral(" ; ")));
    std::reverse(values.begin(), values.end());
    const QString wholeSeries = QStringLiteral("Série rangée dans l'ordre croissant : ") +
                                values.join(QStringLiteral(" ; "));
    EXPECT_NE(label(1)->text(), wholeSeries);
    EXPECT_TRUE(label(1)->text().contains(u'…'));
    // As many of the first values as the columns hold, then "…" and the totals.
    const QStringList shownValues = rowText(1).split(u'|');
    // At least two values must show beside "…" and "Total". The subtractions below also rely on a
    // list that is long enough.
    ASSERT_GE(shownValues.size(), 4);
    EXPECT_EQ(shownValues.mid(shownValues.size() - 2), (QStringList{"…", "Total"}));
    EXPECT_EQ(shownValues.mid(0, shownValues.size() - 2), values.mid(0, shownValues.size() - 2));
    // The note under the table has to give the same number of values as the row really shows.
    EXPECT_TRUE(label(8)->text().contains(
        QStringLiteral("seules les %1 premières").arg(shownValues.size() - 2)));

    const QStringList copied = SolutionText::lines(window.get());
    EXPECT_TRUE(copied.contains(wholeSeries)) << copied.join(u'\n').toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("Moyenne = (") + values.join(QStringLiteral(" + ")) +
                                QStringLiteral(") / 30 = 465 / 30 = 15,5")))
        << copied.join(u'\n').toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("Valeur : ") + values.join(QStringLiteral(" ; ")) +
                                QStringLiteral(" ; Total")))
        << copied.join(u'\n').toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("Effectif : ") +
                                QStringList(30, QStringLiteral("1")).join(QStringLiteral(" ; ")) +
                                QStringLiteral(" ; 30")));
    // Read aloud as they show: a screen reader does not spell out every term.
    EXPECT_EQ(SolutionText::lineOf(window.get(), label(3)), label(3)->text());
    EXPECT_EQ(SolutionText::lineOf(window.get(), label(1)), label(1)->text());
}

// Step by step, a row of the table comes whole in one step, and the charts come with the
// angles they draw; the mean, the median and the range conclude.
TEST_F(Form20Test, StepByStepShowsARowOfTheTableAtOnceAndTheResultsLast) {
    // The mode is switched on before computing, so that the working starts with its first step.
    action("StepByStepAction")->trigger();
    computeSeries(kExample);
    QStringList firstShown; // the first control of each step, as it shows
    // The loop ends when no next step is left. The bound of 40 only keeps a button that stays
    // enabled from running the test for ever.
    for (int step = 0; step < 40; ++step) {
        for (int r = 1; r <= 7; ++r) {
            // The example has four distinct values, so columns 1 and 4 are the ends of the value
            // cells. Both empty or both filled means that the row came in one step.
            const bool first = !cell(r, 1)->text().isEmpty(), last = !cell(r, 4)->text().isEmpty();
            EXPECT_EQ(first, last) << "row " << r << " at step " << step;
        }
        // Row 7 holds the angles, and both charts must have values exactly when that row has text.
        EXPECT_EQ(bars()->values().empty(), cell(7, 1)->text().isEmpty()) << step;
        EXPECT_EQ(pie()->values().empty(), cell(7, 1)->text().isEmpty()) << step;
        if (!label(3)->text().isEmpty()) {
            EXPECT_FALSE(cell(7, 1)->text().isEmpty()) << "the mean before the table";
        }
        if (!action("NextStepAction")->isEnabled())
            break;
        action("NextStepAction")->trigger();
    }
    EXPECT_EQ(label(3)->text(), kExampleMean);
    EXPECT_EQ(rowText(7), QStringLiteral("72|72|72|144|360"));
}

// The driver reaches the series box: a column pasted from a spreadsheet, then Enter.
TEST(Form20Driver, APastedColumnIsASeriesAndEnterComputes) {
    QString out, err;
    QTextStream o(&out), e(&err);
    // The pasted text ends with a line break, which must not count as a sixth, empty value. The
    // commands run in the order given, so the dump comes after Enter has computed.
    ASSERT_EQ(
        runDriver({"Form20", "paste", "TextBox1", "12\n15\n9\n15\n11\n", "key", "Return", "dump"},
                  o, e),
        0)
        << err.toStdString();
    QString line1;
    // The dump has one JSON object to a line; the one named Label1 carries the sorted series.
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        if (object.value(QStringLiteral("name")).toString() == QStringLiteral("Label1"))
            line1 = object.value(QStringLiteral("text")).toString();
    }
    EXPECT_EQ(line1, QStringLiteral("Série rangée dans l'ordre croissant : 9 ; 11 ; 12 ; 15 ; 15"));
}

// The charts painted into an image, measured.
constexpr QRgb kBarColor = 0xff1f3f7a;

// Values are named 1, 2, 3 and so on, and the angle stays empty because the painting tests measure
// only the counts.
ChartItems chartOf(const std::vector<long long>& counts) {
    ChartItems items;
    for (std::size_t i = 0; i < counts.size(); ++i)
        items.push_back({QString::number(i + 1), counts[i], QString()});
    return items;
}

// Takes either chart's paint function, as both have the same signature. The white ground and the
// font size in pixels keep the measurements independent of the theme and of the screen's
// resolution.
QImage painted(void (*paint)(QPainter&, const QRect&, const QFont&, const ChartItems&),
               const ChartItems& items, QSize size = {640, 320}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    paint(painter, image.rect(), font, items);
    return image;
}

// The pixels of the bars' colour in each column of the image.
std::vector<int> columnHeights(const QImage& image) {
    // Only an exact match of the colour counts, so pixels blended at an edge are left out.
    std::vector<int> heights;
    for (int x = 0; x < image.width(); ++x) {
        int height = 0;
        for (int y = 0; y < image.height(); ++y)
            height += image.pixel(x, y) == kBarColor;
        heights.push_back(height);
    }
    return heights;
}

// The bars' heights in pixels, left to right: each run of columns of the bars' colour.
std::vector<int> barHeights(const QImage& image) {
    // The first column of a run gives the height, and a column without the colour ends the run: 0,
    // 40, 40, 0, 80 gives 40 and 80. Bars that touch would count as one.
    std::vector<int> heights;
    bool inBar = false;
    for (int height : columnHeights(image)) {
        if (height && !inBar)
            heights.push_back(height);
        inBar = height > 0;
    }
    return heights;
}

TEST(BarChartImage, EachBarIsAsHighAsItsCount) {
    // In the last case the count 1 beside 1000 is worth less than a third of a pixel in an image
    // 320 high. It must still be drawn, or the number of bars found would be 2 instead of 3.
    const std::vector<std::vector<long long>> cases = {
        {1, 2, 4, 8}, {3, 1, 7}, {5, 20, 13, 1, 9, 2}, {1}, {1000, 1, 250}};
    for (const auto& counts : cases) {
        const std::vector<int> heights = barHeights(painted(paintBarChart, chartOf(counts)));
        ASSERT_EQ(heights.size(), counts.size()) << ::testing::PrintToString(heights);
        const long long highest = *std::max_element(counts.begin(), counts.end());
        const int tallest = *std::max_element(heights.begin(), heights.end());
        // Heights are compared with the tallest bar, so the size of the plot does not matter. For
        // 1, 2, 4, 8 and a tallest bar of 240 pixels, 30, 60, 120 and 240 are expected, within one
        // pixel.
        for (std::size_t i = 0; i < counts.size(); ++i)
            EXPECT_NEAR(heights[i], double(tallest) * double(counts[i]) / double(highest), 1.0)
                << "bar " << i << " of " << counts.size();
    }
}

TEST(BarChartImage, TheCountAxisStepsBy125TimesAPowerOfTen) {
    struct Case {
        long long highest;
        int mostIntervals;
        CountAxis axis;
    };
    // The top is a multiple of the step that reaches the highest count. For 23 in at most 2
    // intervals, a step of 10 would need 3, so the step is 20 and the top 40. The number of
    // intervals is a ceiling and not a goal: 7 in 10 takes the step 2 and stops at 8, though a
    // step of 1 would fit. A highest count of 0 still gives an axis from 0 to 1.
    const Case cases[] = {
        {1, 10, {1, 1}},           {2, 10, {1, 2}},        {7, 10, {2, 8}},
        {23, 10, {5, 25}},         {23, 2, {20, 40}},      {2000, 10, {500, 2000}},
        {10000, 3, {5000, 10000}}, {999, 1, {1000, 1000}}, {0, 5, {1, 1}},
    };
    for (const Case& c : cases) {
        const CountAxis axis = countAxis(c.highest, c.mostIntervals);
        EXPECT_EQ(axis.step, c.axis.step) << c.highest << " in " << c.mostIntervals;
        EXPECT_EQ(axis.top, c.axis.top) << c.highest << " in " << c.mostIntervals;
    }
}

TEST(BarChartImage, TenThousandValuesKeepThinBarsAndNameFewOfThem) {
    std::vector<long long> counts(10000, 1);
    counts[5000] = 3;
    const QImage image = painted(paintBarChart, chartOf(counts));
    // The bars, thinner than a pixel, fill the plot; the highest stands out three times as high.
    std::vector<int> heights = columnHeights(image);
    // Drops the columns beside the plot, which have no pixel of the bars' colour and would pull
    // the median down.
    std::erase(heights, 0);
    ASSERT_GT(heights.size(), 400u);
    const int tallest = *std::max_element(heights.begin(), heights.end());
    // Puts the median in the middle place without sorting the rest. Nearly all counts are 1, so
    // the median is the height of a count of 1, and the single 3 must stand three times as high.
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    EXPECT_NEAR(tallest, 3 * heights[heights.size() / 2], 2);
    // At 0.06 for each value, 1000 values span 60, which leaves room for 40. In the second call 80
    // already exceeds 20, so no value is skipped.
    EXPECT_GE(namingStride(0.06, 40), 1000);
    EXPECT_EQ(namingStride(80, 20), 1);
}

// The pie's sectors in proportion to the counts: the pixels of each sector's colour.
TEST(PieChartImage, EachSectorIsInProportionToItsCount) {
    const std::vector<std::vector<long long>> cases = {{1, 1, 2}, {1, 3}, {5, 2, 2, 1}};
    for (const auto& counts : cases) {
        const QImage image = painted(paintPieChart, chartOf(counts), {600, 400});
        std::map<QRgb, long long> pixels;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++pixels[image.pixel(x, y)];
        // From here on painted is a pixel count and hides the function of that name, which has
        // been called just above. Only the sectors' own colours are summed, so outlines, text and
        // ground do not weigh on the shares.
        long long total = 0, painted = 0;
        for (long long c : counts)
            total += c;
        for (std::size_t k = 0; k < counts.size(); ++k)
            painted += pixels[sectorColor(k).rgb()];
        // A sector that was not drawn reads as 0 pixels from the map and fails the comparison. For
        // 5, 2, 2, 1 the shares are 0.5, 0.2, 0.2 and 0.1.
        for (std::size_t k = 0; k < counts.size(); ++k)
            EXPECT_NEAR(double(pixels[sectorColor(k).rgb()]) / double(painted),
                        double(counts[k]) / double(total), 0.02)
                << "sector " << k << " of " << counts.size();
    }
}

// Hundreds of sectors too thin to see are one grey sector of their whole share, beside the
// sectors that show in their colours.
TEST(PieChartImage, SectorsTooThinToSeeAreOneGreySectorOfTheirShare) {
    // The big sector stands at index 100, with 100 thin ones before it and 200 after. It has 300
    // of 600, half the pie, while a thin one gets 360 / 600 = 0.6 degrees.
    std::vector<long long> counts(300, 1);
    counts.insert(counts.begin() + 100, 300);
    const QImage image = painted(paintPieChart, chartOf(counts), {600, 400});
    long long grey = 0, big = 0, others = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            grey += p == groupedSectorColor().rgb();
            big += p == sectorColor(100).rgb();
            // The check covers the first twelve colours and leaves out number 100 % 12 = 4, which
            // is the big sector's own if the colours repeat after twelve.
            for (std::size_t k = 0; k < 12; ++k)
                others += k != 100 % 12 && p == sectorColor(k).rgb();
        }
    // Keeps the division below from dividing by zero when neither colour was painted.
    ASSERT_GT(grey + big, 0);
    EXPECT_NEAR(double(big) / double(grey + big), 0.5, 0.02);
    // No sliver in another sector's colour.
    EXPECT_EQ(others, 0);
}

} // namespace
