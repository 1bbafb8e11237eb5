/*
 * Draws and navigates a one-column list whose lines share one height, so places are computed from
 * row numbers and nothing is stored per line. The vertical scroll bar counts lines: its value is
 * the first shown row, from which painting, hit testing and selection all start. A layout drops
 * the cached line height, then updateGeometries measures it again and sets the scroll range.
 * Several overrides call QAbstractItemView directly, passing over the QListView step that would
 * work on laid-out items.
 */
#include "arith/uniformlistview.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

UniformListView::UniformListView(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerItem);
    // Each line is exactly as wide as the viewport, so there is nothing to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int UniformListView::rows() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

// A row outside the list gives an invalid index, which is how indexAt answers for a point below
// the last line.
QModelIndex UniformListView::indexOfRow(int row) const {
    return model() && row >= 0 && row < rows() ? model()->index(row, 0, rootIndex())
                                               : QModelIndex();
}

int UniformListView::lineHeight() const {
    // The first line is measured for all of them, and the result is kept until the next layout.
    if (lineHeight_ > 0)
        return lineHeight_;
    const QModelIndex first = indexOfRow(0);
    if (first.isValid() && itemDelegate()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        lineHeight_ = itemDelegate()->sizeHint(option, first).height();
    }
    // An empty list has no line to measure. The font height is returned without being cached, so
    // the first real line still gets measured, and it is at least 1 because callers divide by it.
    if (lineHeight_ <= 0)
        return std::max(1, fontMetrics().height());
    return lineHeight_;
}

int UniformListView::firstShownRow() const {
    return verticalScrollBar()->value();
}

int UniformListView::linesShown() const {
    // Whole lines only: 105 pixels with lines of 20 give 5. The minimum of 1 keeps page moves
    // advancing in a very low viewport.
    return std::max(1, viewport()->height() / lineHeight());
}

QRect UniformListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    const int h = lineHeight();
    // Rows scrolled off the top get a negative place: row 3 with row 5 first and a height of 20
    // starts at -40.
    return QRect(0, (index.row() - firstShownRow()) * h, viewport()->width(), h);
}

QModelIndex UniformListView::indexAt(const QPoint& point) const {
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    return indexOfRow(firstShownRow() + point.y() / lineHeight());
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.parent() != rootIndex())
        return;
    // The scroll range of lines just shown may still wait for the layout.
    executeDelayedItemsLayout();
    const int row = index.row();
    const int first = firstShownRow();
    const int shown = linesShown();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(row);
        break;
    case PositionAtBottom:
        // With 10 lines shown, row 25 is at the bottom when row 16 is first. For row 3 the result
        // is -6, which the scroll bar clamps to 0.
        bar->setValue(row - shown + 1);
        break;
    case PositionAtCenter:
        bar->setValue(row - shown / 2);
        break;
    case EnsureVisible:
        if (row < first)
            bar->setValue(row);
        else if (row >= first + shown)
            bar->setValue(row - shown + 1);
        break;
    }
}

void UniformListView::doItemsLayout() {
    // The places of the lines need no layout: only the height of a line and the scroll range.
    lineHeight_ = 0;
    // This call leads to updateGeometries, which asks for the line height, so the cache has to be
    // cleared beforehand.
    QAbstractItemView::doItemsLayout();
}

void UniformListView::reset() {
    QListView::reset();
    verticalScrollBar()->setValue(0);
}

void UniformListView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    const int shown = linesShown();
    bar->setSingleStep(1);
    bar->setPageStep(shown);
    // The highest value puts the last line at the bottom: 100 rows with 10 shown scroll from 0 to
    // 90.
    bar->setRange(0, std::max(0, rows() - shown));
    QAbstractItemView::updateGeometries();
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rows();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return indexOfRow(0);
    int row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= linesShown();
        break;
    case MovePageDown:
        row += linesShown();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Moves past either end stop at the end: a page of 10 down from row 95 of 100 lands on row 99.
    return indexOfRow(std::clamp(row, 0, count - 1));
}

int UniformListView::horizontalOffset() const {
    return 0;
}

int UniformListView::verticalOffset() const {
    // In pixels, unlike the scroll bar's value, which is in lines.
    return firstShownRow() * lineHeight();
}

bool UniformListView::isIndexHidden(const QModelIndex&) const {
    return false;
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int count = rows();
    if (count == 0 || !selectionModel())
        return;
    const QRect r = rect.normalized();
    const int h = lineHeight();
    const int top = firstShownRow() + std::max(0, r.top()) / h;
    const int bottom = firstShownRow() + std::max(0, r.bottom()) / h;
    // A rectangle wholly below the last line leaves the selection as it was; one that only ends
    // there is cut at the last row.
    if (top >= count)
        return;
    selectionModel()->select(
        QItemSelection(indexOfRow(top), indexOfRow(std::min(bottom, count - 1))), command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int first = firstShownRow();
    // One row beyond the whole lines, to take in a line cut by the bottom edge.
    const int last = first + linesShown();
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.left() > 0)
            continue;
        // Cutting each range to the rows on screen makes a selection of a million lines cost one
        // rectangle.
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        if (top <= bottom)
            region += QRect(0, (top - first) * lineHeight(), viewport()->width(),
                            (bottom - top + 1) * lineHeight());
    }
    return region;
}

void UniformListView::scrollContentsBy(int, int dy) {
    // dy is in scroll bar units, here lines and not pixels, so the viewport is repainted instead
    // of being shifted by dy.
    if (dy != 0)
        viewport()->update();
}

void UniformListView::paintEvent(QPaintEvent* event) {
    const int count = rows();
    if (count == 0 || !itemDelegate())
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int h = lineHeight();
    // Only lines touching the area to repaint are drawn: pixels 45 to 85 with a height of 20 need
    // the third to the fifth shown line.
    const int first = firstShownRow() + std::max(0, event->rect().top()) / h;
    const int last = std::min(count - 1, firstShownRow() + event->rect().bottom() / h);
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus();
    const QStyle::State base = option.state;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = indexOfRow(row);
        option.rect = visualRect(index);
        // The state starts afresh for each line, or one selected line would mark those drawn after
        // it.
        option.state = base;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focused && index == current)
            option.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, option, index);
    }
}

void UniformListView::announce(const QModelIndex& index, int event) const {
    if (!QAccessible::isActive() || !index.isValid())
        return;
    QAccessibleEvent e(const_cast<UniformListView*>(this), QAccessible::Event(event));
    e.setChild(index.row());
    QAccessible::updateAccessibility(&e);
}

void UniformListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Announced only while the list has the focus, so that a change made from elsewhere does not
    // pull a screen reader to it.
    if (hasFocus())
        announce(current, QAccessible::Focus);
    // Past the plain list view, whose own bookkeeping needs the places this view never lays.
    QAbstractItemView::currentChanged(current, previous);
}

void UniformListView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    // The first line of each, as the plain list view tells it (a range is not spelled out line by
    // line: it may hold a million).
    announce(selected.value(0).topLeft(), QAccessible::SelectionAdd);
    // When nothing was deselected, value(0) gives an empty range whose corner is an invalid index,
    // and announce ignores it.
    announce(deselected.value(0).topLeft(), QAccessible::SelectionRemove);
    QAbstractItemView::selectionChanged(selected, deselected);
}
