/*
 * Drives a list view with simulated keys, clicks and model changes, and checks the current row,
 * the scroll bar and the painted pixels. The fixture shows a view over a long number model and
 * lets events run, so each test starts from a laid-out window. The scroll bar is expected to count
 * lines, not pixels, which lets the tests compare its values with row numbers. The last part
 * paints the same numbers twice, once by the list itself and once through the item delegate, and
 * demands equal images.
 */
#include "arith/numberlistmodel.h"
#include "arith/uniformlistview.h"

#include <QApplication>
#include <QIdentityProxyModel>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// A list of a hundred thousand numbers, eleven lines high or so.
class UniformListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Row r holds r + 1, so the last row, 99999, reads "100000"; the End key test relies on
        // this.
        std::vector<int64_t> numbers(100000);
        std::iota(numbers.begin(), numbers.end(), int64_t(1));
        // The view is the model's parent and deletes it on destruction; setModel takes no
        // ownership.
        auto* model = new NumberListModel(&view);
        model->replace(std::move(numbers));
        view.setModel(model);
        view.resize(120, 200);
        view.show();
        view.setFocus();
        QApplication::processEvents();
    }
    int row() const { return view.currentIndex().row(); }
    // The line must lie wholly inside the viewport, and the point at its centre must map back to
    // the same index, so visualRect and indexAt are checked against each other.
    bool shown(const QModelIndex& index) {
        const QRect line = view.visualRect(index);
        return view.viewport()->rect().contains(line) && view.indexAt(line.center()) == index;
    }

    UniformListView view;
};

TEST_F(UniformListViewTest, KeysMoveLineByLinePageByPageAndToEitherEnd) {
    QTest::keyClick(&view, Qt::Key_Down);
    // Where the first Down lands depends on whether a row was current before, so later rows are
    // counted from here.
    const int first = row();
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(row(), first + 1);
    // A page is measured in lines: with a pageStep of 11, Page Down must move the current row by
    // exactly 11.
    const int page = view.verticalScrollBar()->pageStep();
    EXPECT_GT(page, 5);
    QTest::keyClick(&view, Qt::Key_PageDown);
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
    // A value of 54321 puts that row at the top, so row 54323 is the third line in view.
    view.verticalScrollBar()->setValue(54321);
    QApplication::processEvents();
    const QModelIndex third = view.model()->index(54323, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(third).center());
    EXPECT_EQ(view.currentIndex(), third);
    EXPECT_TRUE(view.selectionModel()->isSelected(third));
    EXPECT_EQ(view.selectionModel()->selectedIndexes(), QModelIndexList{third});
}

TEST_F(UniformListViewTest, LinesAppendedAreReachedAtOnce) {
    auto* model = static_cast<NumberListModel*>(view.model());
    model->append({7, 8, 9});
    // 100000 rows and three more end at row 100002, which holds the 9.
    const QModelIndex last = model->index(100002, 0);
    view.scrollTo(last);
    EXPECT_TRUE(shown(last));
    EXPECT_EQ(last.data().toString(), QStringLiteral("9"));
}

TEST_F(UniformListViewTest, AListFilledAnewShowsItsFirstLines) {
    QTest::keyClick(&view, Qt::Key_End);
    // Without a scrolled list to start from, the zero expected below would prove nothing.
    ASSERT_GT(view.verticalScrollBar()->value(), 0);
    static_cast<NumberListModel*>(view.model())->replace(std::vector<int64_t>(100000, 4));
    QApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.indexAt(QPoint(5, 2)).row(), 0);
}

TEST_F(UniformListViewTest, AListFilledOrGrownHasItsScrollBarAtOnce) {
    UniformListView list;
    auto* model = new NumberListModel(&list);
    list.setModel(model);
    list.resize(120, 200);
    list.show();
    QApplication::processEvents();
    ASSERT_FALSE(list.verticalScrollBar()->isVisible());
    model->append(std::vector<int64_t>(1000, 5));
    // Before the event loop runs again: the window paints the list once, as it is now.
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    // The maximum is the top row that still fills the last page: with a page of 11 lines, 1000 -
    // 11 = 989.
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 1000 - list.verticalScrollBar()->pageStep());
    model->replace(std::vector<int64_t>(3, 5));
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
}

// The numbers of a list in an alignment of their own, coloured by the model in the colour the
// list gives text or left to the list: the first goes through the item delegate.
class AlignedLines : public QIdentityProxyModel {
public:
    AlignedLines(Qt::Alignment alignment, QColor textColour, QObject* parent)
        : QIdentityProxyModel(parent), alignment_(alignment), textColour_(textColour) {}
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole)
            return int(alignment_);
        // An invalid colour falls through to the source model, which leaves the text colour to the
        // list.
        if (role == Qt::ForegroundRole && textColour_.isValid())
            return QBrush(textColour_);
        return QIdentityProxyModel::data(index, role);
    }

private:
    Qt::Alignment alignment_;
    QColor textColour_;
};

QImage linesAsPainted(qreal pointSize, Qt::Alignment alignment, bool throughDelegate) {
    UniformListView list;
    QFont font = list.font();
    font.setPointSizeF(pointSize);
    list.setFont(font);
    auto* numbers = new NumberListModel(&list);
    // Widths from one digit to more than the line holds (elided).
    numbers->replace({2, 3, 17, 997, 1, 65537, 7919, 104729, 31, 1234567890123456789});
    // Both ways use the same text colour; only whether the model supplies it differs, so a
    // difference in the images comes from the painting path.
    const QColor colour = throughDelegate ? list.palette().color(QPalette::Text) : QColor();
    auto* lines = new AlignedLines(alignment, colour, numbers);
    lines->setSourceModel(numbers);
    list.setModel(lines);
    list.resize(111, 300);
    list.show();
    QApplication::processEvents();
    // Grabbing the viewport leaves the frame and scroll bars out of the comparison.
    return list.viewport()->grab().toImage();
}

TEST(UniformListViewLooks, PlainLinesLookAsTheItemDelegatePaintsThem) {
    const Qt::Alignment alignments[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                        Qt::AlignRight | Qt::AlignVCenter,
                                        Qt::AlignHCenter | Qt::AlignTop,
                                        Qt::AlignRight | Qt::AlignBottom};
    // Eleven sizes by five alignments make 55 pairs of images, fractional point sizes among them.
    for (const qreal size : {7.5, 8.0, 9.0, 10.0, 11.0, 12.0, 13.75, 14.5, 16.5, 19.0, 22.0})
        for (const Qt::Alignment alignment : alignments) {
            const QImage plain = linesAsPainted(size, alignment, false);
            const QImage delegate = linesAsPainted(size, alignment, true);
            EXPECT_TRUE(plain == delegate) << "at " << size << " pt, alignment " << int(alignment);
        }
}

} // namespace
