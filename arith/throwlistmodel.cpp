/*
 * Serves one column of a shared set of draws: show() swaps the set within a model reset, then
 * count() and numberAt() read it on demand.
 */
#include "arith/throwlistmodel.h"

ThrowListModel::ThrowListModel(Column column, QObject* parent)
    : DigitListModel(parent), column_(column) {}

void ThrowListModel::show(std::shared_ptr<const DiceExperiment::Draws> draws) {
    beginResetModel();
    draws_ = std::move(draws);
    endResetModel();
}

size_t ThrowListModel::count() const {
    return draws_ ? draws_->throws() : 0;
}

// Needs row below count(), which is 0 without draws.
int64_t ThrowListModel::numberAt(size_t row) const {
    switch (column_) {
    case Column::First:
        return draws_->first(row);
    case Column::Second:
        return draws_->second(row);
    case Column::Third:
        return draws_->third(row);
    case Column::Sum:
        break;
    }
    return int64_t(draws_->sum(row));
}
