#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <cstdint>
#include <vector>

// Whole numbers shown one per line as their digits, each text made when its line is shown: a
// list of a million numbers holds the numbers, not a million texts.
class DigitListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    virtual size_t count() const = 0;
    virtual int64_t numberAt(size_t row) const = 0;
};

// A list that owns its numbers and grows run after run.
class NumberListModel : public DigitListModel {
    Q_OBJECT
public:
    explicit NumberListModel(QObject* parent = nullptr);

    const std::vector<int64_t>& numbers() const { return numbers_; }
    void append(const std::vector<int64_t>& more);
    // The same, taking the numbers over when the list is empty.
    void append(std::vector<int64_t>&& more);
    void replace(std::vector<int64_t> numbers);
    void clear();

protected:
    size_t count() const override { return numbers_.size(); }
    int64_t numberAt(size_t row) const override { return numbers_[row]; }

private:
    std::vector<int64_t> numbers_;
};
