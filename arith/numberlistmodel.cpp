/*
 * Serves whole numbers to a view and turns one into text only when the view asks for its row. The
 * changes to the owned vector are wrapped in Qt's begin and end notifications, so attached views
 * stay in step with it.
 */
#include "arith/numberlistmodel.h"

#include "common/conversions.h"

#include <utility>

int DigitListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(count());
}

QVariant DigitListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= count())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return ToText(numberAt(size_t(index.row())));
}

NumberListModel::NumberListModel(QObject* parent) : DigitListModel(parent) {}

void NumberListModel::append(const std::vector<int64_t>& more) {
    if (more.empty())
        return;
    const int first = int(numbers_.size());
    // Qt takes the last row inclusively: adding 2 numbers to 3 announces rows 3 to 4. An empty run
    // would put last before first, hence the early return.
    beginInsertRows(QModelIndex(), first, first + int(more.size()) - 1);
    numbers_.insert(numbers_.end(), more.begin(), more.end());
    endInsertRows();
}

void NumberListModel::append(std::vector<int64_t>&& more) {
    // Moving would discard numbers already held, so the vector is taken over only when the list is
    // empty.
    if (!numbers_.empty() || more.empty()) {
        append(std::as_const(more));
        return;
    }
    beginInsertRows(QModelIndex(), 0, int(more.size()) - 1);
    numbers_ = std::move(more);
    endInsertRows();
}

void NumberListModel::replace(std::vector<int64_t> numbers) {
    beginResetModel();
    numbers_ = std::move(numbers);
    endResetModel();
}

void NumberListModel::clear() {
    replace({});
}
