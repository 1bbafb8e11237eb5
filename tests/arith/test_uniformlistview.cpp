/*
 * Drives a UniformListView with real key presses and clicks over a list of 100000 numbers and
 * checks the current row, the selection and the scroll position. The fixture fills a
 * NumberListModel, attaches it and shows the view before each test. The tests then change the view
 * or the model and read the result back through visualRect, indexAt and the scroll bar, whose
 * value is the row at the top.
 */
#include "arith/numberlistmodel.h"
#include "arith/uniformlistview.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// A list of a hundred thousand numbers, eleven lines high or so.
class UniformListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<int64_t> numbers(100000);
        // Row r holds r + 1, so the last row, 99999, reads 100000.
        std::iota(numbers.begin(), numbers.end(), int64_t(1));
        // The view is the parent and deletes the model with itself.
        auto* model = new NumberListModel(&view);
        model->replace(std::move(numbers));
        view.setModel(model);
        view.resize(120, 200);
        view.show();
        view.setFocus();
        // Showing and resizing are handled through events; the tests need the final viewport size
        // and scroll range.
        QApplication::processEvents();
    }
    int row() const { return view.currentIndex().row(); }
    // True when the whole line lies inside the viewport and a hit test at its centre leads back to
    // the same index, so that visualRect and indexAt must agree.
    bool shown(const QModelIndex& index) {
        const QRect line = view.visualRect(index);
        return view.viewport()->rect().contains(line) && view.indexAt(line.center()) == index;
    }

    UniformListView view;
};

TEST_F(UniformListViewTest, KeysMoveLineByLinePageByPageAndToEitherEnd) {
    QTest::keyClick(&view, Qt::Key_Down);
    // The first key press may start from no current row, so later rows are measured from wherever
    // it lands.
    const int first = row();
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(row(), first + 1);
    const int page = view.verticalScrollBar()->pageStep();
    EXPECT_GT(page, 5);
    QTest::keyClick(&view, Qt::Key_PageDown);
    // The scroll bar counts in rows, so its page step is also the distance that Page Down moves.
    EXPECT_EQ(row(), first + 1 + page);
    EXPECT_TRUE(shown(view.currentIndex()));
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(row(), 99999);
    EXPECT_TRUE(shown(view.currentIndex()));
    EXPECT_EQ(view.currentIndex().data().toString(), QStringLiteral("100000"));
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(row(), 99999);
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST_F(UniformListViewTest, AClickSelectsTheLineUnderThePointerWhereverTheListIsScrolled) {
    view.verticalScrollBar()->setValue(54321);
    QApplication::processEvents();
    const QModelIndex third = view.model()->index(54323, 0);
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(third).center());
    EXPECT_EQ(view.currentIndex(), third);
    EXPECT_TRUE(view.selectionModel()->isSelected(third));
    EXPECT_EQ(view.selectionModel()->selectedIndexes(), QModelIndexList{third});
}

TEST_F(UniformListViewTest, LinesAppendedAreReachedAtOnce) {
    auto* model = static_cast<NumberListModel*>(view.model());
    model->append({7, 8, 9});
    const QModelIndex last = model->index(100002, 0);
    // No events are processed after the append: the view must already know the three new rows,
    // 100000 to 100002, to scroll to the last.
    view.scrollTo(last);
    EXPECT_TRUE(shown(last));
    EXPECT_EQ(last.data().toString(), QStringLiteral("9"));
}

TEST_F(UniformListViewTest, AListFilledAnewShowsItsFirstLines) {
    QTest::keyClick(&view, Qt::Key_End);
    ASSERT_GT(view.verticalScrollBar()->value(), 0);
    // The new list is as long as the old one, so the return to the top cannot come from a shorter
    // scroll range.
    static_cast<NumberListModel*>(view.model())->replace(std::vector<int64_t>(100000, 4));
    QApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.indexAt(QPoint(5, 2)).row(), 0);
}

} // namespace
