#pragma once

#include "arith/diceexperiment.h"
#include "arith/numberlistmodel.h"

#include <memory>

// One list of the dice experiment: the first, second or third draw of every throw, or their
// sum, read from the draws the four lists share (the sums are added up when shown).
class ThrowListModel : public DigitListModel {
    Q_OBJECT
public:
    enum class Column { First, Second, Third, Sum };
    explicit ThrowListModel(Column column, QObject* parent = nullptr);

    // Shows these draws (nothing for none).
    void show(std::shared_ptr<const DiceExperiment::Draws> draws);

protected:
    size_t count() const override;
    int64_t numberAt(size_t row) const override;

private:
    Column column_;
    std::shared_ptr<const DiceExperiment::Draws> draws_;
};
