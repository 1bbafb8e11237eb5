#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <vector>

// Whole numbers shown one per line as their digits. A list of a million numbers is a view over
// the numbers themselves, not a million stored texts, so it fills and scrolls at once.
class NumberListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit NumberListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const std::vector<int64_t>& numbers() const { return numbers_; }
    void append(const std::vector<int64_t>& more);
    void replace(std::vector<int64_t> numbers);
    void clear();

private:
    std::vector<int64_t> numbers_;
};
