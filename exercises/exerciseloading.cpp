#include "exercises/exerciseloading.h"

#include "toolkit/accessibility.h"
#include "toolkit/solution.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace ExerciseLoading {

QList<QLineEdit*> windowBoxes(QWidget* window, const QWidget* besides) {
    QList<QLineEdit*> boxes;
    for (QLineEdit* b : window->findChildren<QLineEdit*>())
        if (!(besides && besides->isAncestorOf(b)) &&
            !b->objectName().startsWith(QStringLiteral("qt_")))
            boxes << b;
    return boxes;
}

void load(QWidget* window, const Exercises::Exercise& e, const QWidget* besides) {
    Solution::Record* record = Solution::Record::of(window);
    record->holdResults(true);
    Solution::clear(window);
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!(besides && besides->isAncestorOf(l)) && isResultLabel(l))
            l->clear();
    for (QLineEdit* b : windowBoxes(window, besides)) {
        b->setReadOnly(false);
        b->clear();
    }
    if (!e.selection.box.isEmpty())
        if (auto* list = window->findChild<QListWidget*>(e.selection.box))
            list->setCurrentRow(e.selection.text.toInt());
    for (const Exercises::BoxText& b : e.boxes)
        if (auto* box = window->findChild<QLineEdit*>(b.box))
            box->setText(b.text);
    if (!e.compute.isEmpty())
        if (auto* button = window->findChild<QAbstractButton*>(e.compute))
            button->click();
}

} // namespace ExerciseLoading
