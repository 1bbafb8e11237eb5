/*
 * Places the lines of a list by multiplying and dividing row numbers by one line height, with the
 * scroll bar's value as the number of the first row shown. Rectangles, hit tests, selection and
 * painting all derive from these two numbers. A layout clears the cached height, and the base
 * class then calls updateGeometries(), which measures it again and sets the scroll range. Filling
 * or growing the list runs that layout at once through layOutNow(), so later reads find the new
 * range.
 */
#include "arith/uniformlistview.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cmath>

UniformListView::UniformListView(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(true);
    // Makes the bar count rows, which firstShownRow() relies on; in pixels every place would be
    // wrong.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int UniformListView::rows() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

// An out-of-range row gives an invalid index, so callers such as indexAt() need no bounds check of
// their own.
QModelIndex UniformListView::indexOfRow(int row) const {
    return model() && row >= 0 && row < rows() ? model()->index(row, 0, rootIndex())
                                               : QModelIndex();
}

// Never less than 1, so callers divide by it freely.
int UniformListView::lineHeight() const {
    if (lineHeight_ > 0)
        return lineHeight_;
    const QModelIndex first = indexOfRow(0);
    // The delegate measures row 0 with the view's own font and style options, and that height then
    // holds for all rows.
    if (first.isValid() && itemDelegate()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        lineHeight_ = itemDelegate()->sizeHint(option, first).height();
    }
    // With no row to measure, the font height stands in but is not cached, so the first real line
    // is still measured once it arrives.
    if (lineHeight_ <= 0)
        return std::max(1, fontMetrics().height());
    return lineHeight_;
}

int UniformListView::firstShownRow() const {
    return verticalScrollBar()->value();
}

// A viewport 105 pixels high with lines of 20 gives 5: the sixth, cut off line is not counted.
int UniformListView::linesShown() const {
    return std::max(1, viewport()->height() / lineHeight());
}

QRect UniformListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    const int h = lineHeight();
    // With row 10 first and lines of 20 pixels, row 12 starts at y = 40; rows scrolled off above
    // get a negative y.
    return QRect(0, (index.row() - firstShownRow()) * h, viewport()->width(), h);
}

QModelIndex UniformListView::indexAt(const QPoint& point) const {
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    // The inverse of visualRect(): with row 10 first and lines of 20 pixels, y = 47 is row 12.
    // Below the last line the result is invalid.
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
    // The targets may fall below 0 or past the end of the range, since setValue() clamps them.
    switch (hint) {
    case PositionAtTop:
        bar->setValue(row);
        break;
    case PositionAtBottom:
        bar->setValue(row - shown + 1);
        break;
    case PositionAtCenter:
        bar->setValue(row - shown / 2);
        break;
    case EnsureVisible:
        // Moves as little as it can: with rows 10 to 14 shown, row 17 sets the bar to 13 and
        // becomes the last whole line, while row 12 moves nothing.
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
    // Skips QListView's version, which would place the items itself. The base version calls
    // updateGeometries(), so the height must be cleared before this call.
    QAbstractItemView::doItemsLayout();
}

void UniformListView::reset() {
    QListView::reset();
    // 0 lies in every range set by updateGeometries(), so it can be set before the new range is
    // known.
    verticalScrollBar()->setValue(0);
    layOutNow();
}

void UniformListView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    const int shown = linesShown();
    bar->setSingleStep(1);
    bar->setPageStep(shown);
    // The highest value puts the last row on the last whole line: 100 rows with 5 shown give 0 to
    // 95. A list that fits gets 0 to 0, with nothing to scroll.
    bar->setRange(0, std::max(0, rows() - shown));
    QAbstractItemView::updateGeometries();
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rows();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    // Without a current line, any movement key starts at the first.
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
    // Steps past either end stop there: a page of 5 down from row 97 of 100 gives 102, hence row
    // 99. Left and right keep the row.
    return indexOfRow(std::clamp(row, 0, count - 1));
}

int UniformListView::horizontalOffset() const {
    return 0;
}

// In pixels, although the bar counts rows: row 10 first with lines of 20 gives 200.
int UniformListView::verticalOffset() const {
    return firstShownRow() * lineHeight();
}

// Placement counts every row, so a hidden one would still take up its height.
bool UniformListView::isIndexHidden(const QModelIndex&) const {
    return false;
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int count = rows();
    if (count == 0 || !selectionModel())
        return;
    // A rectangle dragged upwards or leftwards can have negative sizes; normalized() puts its top
    // above its bottom.
    const QRect r = rect.normalized();
    const int h = lineHeight();
    // With row 10 first and lines of 20 pixels, y from 15 to 47 covers rows 10 to 12. Parts above
    // the viewport count as its first line.
    const int top = firstShownRow() + std::max(0, r.top()) / h;
    const int bottom = firstShownRow() + std::max(0, r.bottom()) / h;
    if (top >= count)
        return;
    // One range from top to bottom, whatever the number of rows, with the bottom held to the last
    // row.
    selectionModel()->select(
        QItemSelection(indexOfRow(top), indexOfRow(std::min(bottom, count - 1))), command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int first = firstShownRow();
    // One row more than the whole lines, to take in a line cut off at the bottom edge.
    const int last = first + linesShown();
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.left() > 0)
            continue;
        const int top = std::max(range.top(), first);
        // Clipping to the shown rows keeps the region small even when a range spans the entire
        // list.
        const int bottom = std::min(range.bottom(), last);
        if (top <= bottom)
            region += QRect(0, (top - first) * lineHeight(), viewport()->width(),
                            (bottom - top + 1) * lineHeight());
    }
    return region;
}

// The bar moves by rows, so dy is a number of rows and not of pixels; the viewport is repainted
// instead of shifted.
void UniformListView::scrollContentsBy(int, int dy) {
    if (dy != 0)
        viewport()->update();
}

std::optional<Qt::Alignment> UniformListView::plainTextAlignment(const QModelIndex& index) const {
    // One multiData() call fetches all six roles. The alignment must stay last, because the loop
    // below rejects the line on valid data in any role before it.
    std::array<QModelRoleData, 6> roles{QModelRoleData(Qt::DecorationRole),
                                        QModelRoleData(Qt::CheckStateRole),
                                        QModelRoleData(Qt::BackgroundRole),
                                        QModelRoleData(Qt::ForegroundRole),
                                        QModelRoleData(Qt::FontRole),
                                        QModelRoleData(Qt::TextAlignmentRole)};
    model()->multiData(index, roles);
    for (size_t i = 0; i + 1 < roles.size(); ++i)
        if (roles[i].data().isValid())
            return std::nullopt;
    const QVariant alignment = roles.back().data();
    // The delegate's own when the model gives none.
    return alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
}

namespace {
// A line's text as the style's item delegate places it in `textRect` (the line less the style's
// margins): aligned within its width to 1/64 of a pixel as a text layout aligns a line, its
// top on the whole pixel at or above where its height, centred or at the bottom, would start.
void paintPlainLine(QPainter& painter, const QRect& textRect, const QString& text,
                    Qt::Alignment align, qreal advance, const QFontMetricsF& metrics) {
    // For a width of 100 and an advance of 37.3 the spare is 4013 sixty-fourths; centred, the text
    // starts 2006 of them in, about 31.34 pixels.
    const int spare64 = int(std::lround((qreal(textRect.width()) - advance) * 64));
    int offset64 = 0;
    if (align & Qt::AlignRight)
        offset64 = spare64;
    else if (align & Qt::AlignHCenter)
        offset64 = spare64 / 2;
    // Height 20 with ascent 12 and descent 3 leaves 5; centred, 2.5 rounds down to 2. Text taller
    // than the line gives a negative spare, and floor then moves it up.
    const qreal spare = textRect.height() - (metrics.ascent() + metrics.descent());
    int top = textRect.top();
    if (align & Qt::AlignBottom)
        top += int(std::floor(spare));
    else if (align & Qt::AlignVCenter)
        top += int(std::floor(spare / 2));
    // drawText() takes the baseline, hence the ascent added to the top.
    painter.drawText(QPointF(textRect.x() + qreal(offset64) / 64, top + metrics.ascent()), text);
}
} // namespace

void UniformListView::paintEvent(QPaintEvent* event) {
    const int count = rows();
    if (count == 0 || !itemDelegate())
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int h = lineHeight();
    // Only the rows that the event's rectangle touches are painted.
    const int first = firstShownRow() + std::max(0, event->rect().top()) / h;
    const int last = std::min(count - 1, firstShownRow() + event->rect().bottom() / h);
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus();
    // Kept to restart each row's state from; otherwise the selected or focus flag of one row would
    // carry over to the next.
    const QStyle::State base = option.state;
    // The plain lines in the colour and font the delegate gives text, in the place the style
    // gives the first plain line's text, one line lower each.
    QPalette::ColorGroup group =
        (base & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(base & QStyle::State_Active))
        group = QPalette::Inactive;
    // Set once for all plain lines, so a delegate painting a row between them must leave the
    // painter's pen and font as it found them.
    painter.setPen(option.palette.color(group, QPalette::Text));
    painter.setFont(option.font);
    const QFontMetricsF metrics(option.font);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const bool alternate = alternatingRowColors();
    std::optional<QRect> firstTextRect;
    int firstTextRow = 0;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = indexOfRow(row);
        option.rect = visualRect(index);
        option.state = base;
        const bool selected = selectionModel() && selectionModel()->isSelected(index);
        const bool focusLine = focused && index == current;
        // Alternating colours need a background drawn behind the text, so those lists go through
        // the delegate for every row.
        const std::optional<Qt::Alignment> plain =
            selected || focusLine || alternate ? std::nullopt : plainTextAlignment(index);
        if (plain) {
            const QString text = index.data(Qt::DisplayRole).toString();
            // The style is asked once per paint; later plain lines have the same width and height,
            // so their rectangle is this one moved down by whole lines.
            if (!firstTextRect) {
                QStyleOptionViewItem line = option;
                line.text = text;
                line.features |= QStyleOptionViewItem::HasDisplay;
                line.displayAlignment = *plain;
                firstTextRect = style()
                                    ->subElementRect(QStyle::SE_ItemViewItemText, &line, this)
                                    .adjusted(margin, 0, -margin, 0);
                firstTextRow = row;
            }
            const qreal advance = metrics.horizontalAdvance(text);
            // Wider than the line the delegate elides it; over lines it lays it out.
            if (advance <= firstTextRect->width() && !text.contains(QLatin1Char('\n'))) {
                // visualAlignment() swaps left and right in right-to-left layouts;
                // paintPlainLine() itself knows nothing of the direction.
                paintPlainLine(painter, firstTextRect->translated(0, (row - firstTextRow) * h),
                               text, QStyle::visualAlignment(layoutDirection(), *plain), advance,
                               metrics);
                continue;
            }
        }
        if (selected)
            option.state |= QStyle::State_Selected;
        if (focusLine)
            option.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, option, index);
    }
}

void UniformListView::layOutNow() {
    // The layout comes first because it sets the range by which the bar is shown or hidden.
    executeDelayedItemsLayout();
    // The scroll area shows or hides its bar on a later pass of the event loop when the range
    // changes; it does so now on a layout request.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
}

void UniformListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    // Unlike reset(), growing the list does not send it back to the top.
    QListView::rowsInserted(parent, start, end);
    if (parent == rootIndex())
        layOutNow();
}

void UniformListView::announce(const QModelIndex& index, int event) const {
    // Leaves before building an event when no assistive tool listens.
    if (!QAccessible::isActive() || !index.isValid())
        return;
    QAccessibleEvent e(const_cast<UniformListView*>(this), QAccessible::Event(event));
    e.setChild(index.row());
    QAccessible::updateAccessibility(&e);
}

void UniformListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Without keyboard focus a change of current line is not announced as a focus move.
    if (hasFocus())
        announce(current, QAccessible::Focus);
    // Past the plain list view, whose own bookkeeping needs the places this view never lays.
    QAbstractItemView::currentChanged(current, previous);
}

// An empty selection yields a default range with an invalid corner, which announce() ignores.
void UniformListView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    // The first line of each, as the plain list view tells it (a range is not spelled out line by
    // line: it may hold a million).
    announce(selected.value(0).topLeft(), QAccessible::SelectionAdd);
    announce(deselected.value(0).topLeft(), QAccessible::SelectionRemove);
    QAbstractItemView::selectionChanged(selected, deselected);
}
