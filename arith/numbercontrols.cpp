/*
 * Builds the list views and progress bars of a window, each placed by its name and given an
 * accessible name. A list's model becomes a child of its view, so the two are destroyed together.
 * HeldProgress suspends a bar's painting for the length of a scope.
 */
#include "arith/numbercontrols.h"

#include "arith/numberlistmodel.h"
#include "arith/progressrange.h"
#include "arith/steadyprogressbar.h"
#include "arith/uniformlistview.h"
#include "toolkit/controls.h"
#include "toolkit/wholeframe.h"

#include <QProgressBar>

QListView* addNumberListView(QWidget* parent, const QString& name, const QString& accessibleName,
                             QAbstractItemModel* numbers) {
    auto* view = new UniformListView(parent);
    placeControl(view, name);
    // QAbstractItemView::setModel takes no ownership, so without this parent the model made in
    // addNumberList would leak.
    numbers->setParent(view);
    view->setModel(numbers);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setNormalFont(view, normalFont(11));
    keepFrameWhole(view);
    view->setAccessibleName(accessibleName);
    return view;
}

NumberList addNumberList(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* numbers = new NumberListModel;
    return {addNumberListView(parent, name, accessibleName, numbers), numbers};
}

QProgressBar* addProgressBar(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* bar = new SteadyProgressBar(parent);
    placeControl(bar, name);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setAccessibleName(accessibleName);
    return bar;
}

void setProgress(QProgressBar* bar, const ProgressRange& range) {
    // The range goes first because QProgressBar ignores a value outside its current range.
    bar->setRange(range.minimum, range.maximum);
    bar->setValue(range.value);
}

HeldProgress::HeldProgress(QProgressBar* bar) : bar_(bar) {
    bar_->setUpdatesEnabled(false);
}

// Turning updates back on also requests a repaint, so the bar must outlive this object.
HeldProgress::~HeldProgress() {
    bar_->setUpdatesEnabled(true);
}
