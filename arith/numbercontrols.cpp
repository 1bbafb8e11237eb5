#include "arith/numbercontrols.h"

#include "arith/numberlistmodel.h"
#include "arith/progressrange.h"
#include "common/controls.h"

#include <QListView>
#include <QProgressBar>

NumberList addNumberList(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* view = new QListView(parent);
    placeControl(view, name);
    auto* numbers = new NumberListModel(view);
    view->setModel(numbers);
    // Every line has the height of the first, so that no line is measured on its own.
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFont(windowFont(11));
    view->setAccessibleName(accessibleName);
    return {view, numbers};
}

QProgressBar* addProgressBar(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* bar = new QProgressBar(parent);
    placeControl(bar, name);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setAccessibleName(accessibleName);
    return bar;
}

void setProgress(QProgressBar* bar, const ProgressRange& range) {
    bar->setRange(range.minimum, range.maximum);
    bar->setValue(range.value);
}
