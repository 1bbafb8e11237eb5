/*
 * Drives the Form19 window through its boxes, buttons and keys, and checks the experiment it runs:
 * three dice thrown a chosen number of times, each die in its own list, the sums in a fourth, and
 * the means in labels. The tests start a run with experiment() and read the window back with
 * list() and means(), while captured() tells which messages, silent failures and windows came out
 * of it. Two kinds of bad input are kept apart: an empty box or a zero count leaves the lists
 * empty, whereas a number past its limit leaves the earlier run in place. The same draws then feed
 * the distribution chart.
 */
#include "tests/support/windowtest.h"

#include "arith/distributionwindow.h"
#include "arith/form19.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QListView>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class Form19Test : public WindowTest {
protected:
    Form19Test() : WindowTest(QStringLiteral("Form19")) {}

    // The tests read the results as soon as this returns, so the whole run has to finish inside
    // click().
    void experiment(const QString& count, const QString& range) {
        box(1)->setText(count);
        box(2)->setText(range);
        button(1)->click();
    }
    // The numbers of ListBox1 to ListBox4, as shown.
    std::vector<int64_t> list(int n) {
        // Reads the model and not the painted rows, so rows scrolled out of sight are included.
        // The numbers are 64-bit because three dice of 2147483646 add up to 6442450938, which 32
        // bits cannot hold.
        const QAbstractItemModel* model =
            control<QListView>(window.get(), QStringLiteral("ListBox%1").arg(n))->model();
        std::vector<int64_t> numbers;
        for (int row = 0; row < model->rowCount(); ++row)
            numbers.push_back(model->index(row, 0).data().toString().toLongLong());
        return numbers;
    }
    QStringList means() {
        // The mean of the sums comes first, from label 4, then the means of the three dice.
        // Expected lists must follow this order, as in "3", "1", "1", "1".
        return {label(4)->text(), label(1)->text(), label(2)->text(), label(3)->text()};
    }
};

TEST_F(Form19Test, OpensWithTheButtonFocusedAndNothingShown) {
    EXPECT_TRUE(button(1)->hasFocus());
    EXPECT_EQ(means(), QStringList(4, QString()));
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(list(n).empty()) << n;
}

TEST_F(Form19Test, TabGoesFromTheButtonThroughTheFirstListToTheBoxesThenTheOtherLists) {
    QStringList visited;
    // Seven controls take the focus, and the eighth turn shows that Tab comes back to the start.
    // The second button is still disabled before a run, so Tab passes it by.
    for (int i = 0; i < 8; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << i;
        visited << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QStringList({"Button1", "ListBox1", "TextBox1", "TextBox2", "ListBox2",
                                    "ListBox3", "ListBox4", "Button1"}));
}

TEST_F(Form19Test, TenThrowsOfSixFaces) {
    experiment(QStringLiteral("10"), QStringLiteral("6"));
    double totals[4] = {};
    for (int n = 1; n <= 4; ++n) {
        const std::vector<int64_t> numbers = list(n);
        ASSERT_EQ(numbers.size(), 10u) << n;
        for (size_t i = 0; i < numbers.size(); ++i) {
            totals[n - 1] += double(numbers[i]);
            // The fourth list holds sums, which go up to 18, so the bounds of a single die do not
            // apply to it.
            if (n < 4) {
                EXPECT_GE(numbers[i], 1);
                EXPECT_LE(numbers[i], 6);
            }
        }
    }
    const std::vector<int64_t> sums = list(4);
    for (size_t i = 0; i < sums.size(); ++i)
        EXPECT_EQ(sums[i], list(1)[i] + list(2)[i] + list(3)[i]) << i;
    // Tenths of whole totals: at most one decimal, with the comma.
    const QStringList shown = means();
    // Put in the order of means(), sums first. Exact comparison holds because a whole total
    // divided by 10, such as 37 / 10, and the text 3.7 both give the double nearest to that value.
    const double expected[4] = {totals[3] / 10, totals[0] / 10, totals[1] / 10, totals[2] / 10};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(QString(shown[i]).replace(u',', u'.').toDouble(), expected[i]) << i;
    const auto* bar = control<QProgressBar>(window.get(), QStringLiteral("ProgressBar1"));
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(Form19Test, RangesOfOneOrZeroThrowOnlyOnes) {
    for (const char* range : {"1", "0"}) {
        experiment(QStringLiteral("25"), QString::fromUtf8(range));
        EXPECT_EQ(means(), QStringList({"3", "1", "1", "1"})) << range;
    }
}

TEST_F(Form19Test, ARangeOfTwoAndAHalfDrawsOneToThree) {
    // With 300 throws, it is very unlikely that 1 or 3 fails to come up. The lists must not be
    // empty, since the smallest and largest elements are dereferenced.
    experiment(QStringLiteral("300"), QStringLiteral("2,5"));
    const std::vector<int64_t> first = list(1);
    EXPECT_EQ(*std::min_element(first.begin(), first.end()), 1);
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), 3);
}

TEST_F(Form19Test, ACountWithDecimalsIsRounded) {
    // 2,5 gives two throws, where rounding halves up would give three.
    experiment(QStringLiteral("2,5"), QStringLiteral("6"));
    EXPECT_EQ(list(4).size(), 2u);
    EXPECT_FALSE(label(4)->text().isEmpty());
}

TEST_F(Form19Test, ACountOfZeroEmptiesTheListsSilently) {
    // A good run fills the lists first, so that finding them empty afterwards is the work of the
    // zero count.
    experiment(QStringLiteral("5"), QStringLiteral("6"));
    captured().silentFailuresExpected = true;
    experiment(QStringLiteral("0"), QStringLiteral("6"));
    EXPECT_EQ(captured().silentFailures.size(), 1);
    EXPECT_TRUE(captured().messages.empty());
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(list(n).empty()) << n;
}

TEST_F(Form19Test, AnEmptyBoxSaysSoAfterTheListsAreEmptied) {
    for (const auto& [count, range] : {std::pair{"", "6"}, {"5", ""}}) {
        // Each pass fills the lists again, since the pass before left them empty, and clears the
        // capture so that the single message counted comes from the empty box.
        experiment(QStringLiteral("5"), QStringLiteral("6"));
        captured().clear();
        experiment(QString::fromUtf8(count), QString::fromUtf8(range));
        ASSERT_EQ(captured().messages.size(), 1u);
        EXPECT_EQ(captured().messages[0].text, QStringLiteral("Vérifier le contenu de vos cases"));
        for (int n = 1; n <= 4; ++n)
            EXPECT_TRUE(list(n).empty()) << n;
    }
}

// The bar is held from painting while the dice are thrown, and paints again however the
// experiment ends: with its throws, or refused on the range after the bar has stepped.
TEST_F(Form19Test, TheBarPaintsAgainHoweverTheExperimentEnds) {
    auto* bar = control<QProgressBar>(window.get(), QStringLiteral("ProgressBar1"));
    for (const auto& [count, range] : {std::pair{"5", "6"}, {"5", ""}, {"5", "-3"}, {"", "6"}}) {
        captured().clear();
        // How each run fails is not the matter here, so silent failures are accepted along with
        // messages.
        captured().silentFailuresExpected = true;
        experiment(QString::fromUtf8(count), QString::fromUtf8(range));
        // A bar left with updates disabled would stay frozen on screen during later runs as well.
        EXPECT_TRUE(bar->updatesEnabled()) << count << " " << range;
    }
}

TEST_F(Form19Test, TypingEmptiesTheMeansAndKeepsTheLists) {
    experiment(QStringLiteral("10"), QStringLiteral("6"));
    // The key goes to the end of the text, so 10 becomes 107. The lists still hold ten rows, which
    // shows that typing starts no new run.
    QTest::keyClick(box(1), Qt::Key_7);
    EXPECT_EQ(box(1)->text(), QStringLiteral("107"));
    EXPECT_EQ(means(), QStringList(4, QString()));
    EXPECT_EQ(list(4).size(), 10u);
    EXPECT_TRUE(captured().opened.isEmpty());
}

TEST_F(Form19Test, CtrlF3OpensTheCalculatorOnceAndKeepsTheLists) {
    experiment(QStringLiteral("10"), QStringLiteral("6"));
    // The shortcut is sent to a text box, so it must work while a box has the focus. It empties
    // the means as typing does.
    QTest::keyClick(box(2), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(captured().opened, QStringList{QStringLiteral("Form16")});
    EXPECT_EQ(means(), QStringList(4, QString()));
    EXPECT_EQ(list(1).size(), 10u);
    EXPECT_TRUE(window->isVisible());
}

} // namespace

namespace {

TEST_F(Form19Test, TheDistributionOpensOnceAnExperimentHasRunAndCountsTheListedSums) {
    EXPECT_FALSE(button(2)->isEnabled());
    experiment(QStringLiteral("500"), QStringLiteral("4"));
    ASSERT_TRUE(button(2)->isEnabled());
    button(2)->click();
    EXPECT_EQ(captured().opened, QStringList{QStringLiteral("DistributionWindow")});

    // The chart's bars are the frequencies of the sums the fourth list shows.
    DistributionWindow chart(static_cast<Form19*>(window.get())->draws(), 4);
    // The click is captured by name, so the chart examined is one built here from the form's
    // draws. The bars must be the chart's first series, or the cast gives null.
    const auto* bars = qobject_cast<QBarSeries*>(
        chart.findChild<QChartView*>(QStringLiteral("ChartView1"))->chart()->series().front());
    const QBarSet* set = bars->barSets().front();
    ASSERT_EQ(set->count(), 10); // sums 3 to 12
    for (int sum = 3; sum <= 12; ++sum) {
        const auto shown = list(4);
        const double count = double(std::count(shown.begin(), shown.end(), sum));
        // The bar of a sum sits at index sum - 3, since 3 is the lowest sum of three dice. Both
        // sides come from the same throws, so the comparison holds whatever the dice gave.
        EXPECT_DOUBLE_EQ(set->at(sum - 3), count / 500) << sum;
    }
}

} // namespace

namespace {

TEST_F(Form19Test, ACountPastSixDigitsOrARangePastThirtyTwoBitsIsRefusedBeforeTheListsChange) {
    // 1000000 and 2147483647 are each one past the highest value accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"1E7", "6"}, {"1E9", "6"}, {"1000000", "6"}, {"10", "2147483647"}, {"10", "1E10"}};
    for (const auto& [count, range] : cases) {
        experiment(QStringLiteral("5"), QStringLiteral("6"));
        captured().clear();
        experiment(QString::fromUtf8(count), QString::fromUtf8(range));
        ASSERT_EQ(captured().messages.size(), 1u) << count << " " << range;
        // The message must name the limit of the box at fault: a range of 6 is valid, so in those
        // cases the count is to blame.
        const QString limit = QString::fromUtf8(range) == QStringLiteral("6")
                                  ? QStringLiteral("999999")
                                  : QStringLiteral("2147483646");
        EXPECT_TRUE(captured().messages[0].text.contains(limit)) << count << " " << range;
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(list(n).size(), 5u) << count << " " << range << " " << n;
        EXPECT_FALSE(label(4)->text().isEmpty()) << count; // the means of the five throws stay
    }
}

TEST_F(Form19Test, TheChartOpensAtTheLargestRanges) {
    for (const char* range : {"2E9", "2147483646"}) {
        // Without this, the window opened in the first pass would still be listed in the second.
        captured().clear();
        experiment(QStringLiteral("10"), QString::fromUtf8(range));
        ASSERT_EQ(list(4).size(), 10u) << range;
        button(2)->click();
        EXPECT_EQ(captured().opened, QStringList{QStringLiteral("DistributionWindow")}) << range;
        EXPECT_TRUE(captured().messages.empty()) << range;
    }
}

TEST_F(Form19Test, TheWholeExperimentIsListedToItsLastThrow) {
    experiment(QStringLiteral("999999"), QStringLiteral("6"));
    auto* sums = control<QListView>(window.get(), QStringLiteral("ListBox4"));
    const QAbstractItemModel* model = sums->model();
    ASSERT_EQ(model->rowCount(), 999999);
    const QModelIndex last = model->index(999998, 0);
    // Scrolling may leave layout work pending, so the events are processed before positions are
    // read. The last row must then lie in the viewport and be found again from its own position,
    // even among nearly a million rows.
    sums->scrollTo(last);
    QApplication::processEvents();
    EXPECT_TRUE(sums->viewport()->rect().contains(sums->visualRect(last).center()));
    EXPECT_EQ(sums->indexAt(sums->visualRect(last).center()), last);
    const DiceExperiment::Draws& draws = static_cast<Form19*>(window.get())->draws();
    EXPECT_EQ(last.data().toString(), QString::number(draws.sum(999998)));
    const auto* bar = control<QProgressBar>(window.get(), QStringLiteral("ProgressBar1"));
    EXPECT_EQ(bar->value(), bar->maximum());
}

} // namespace
