/*
 * Puts an exercise's data into its window and runs the window's own computation on them while the
 * results are held back. The helpers decide which widgets count as data boxes and treat
 * single-line and multi-line editors alike. In load the order matters: results are held first, old
 * ones cleared, the choice made, the boxes filled, and the button pressed last.
 */
#include "exercises/exerciseloading.h"

#include "toolkit/accessibility.h"
#include "toolkit/controltext.h"
#include "toolkit/solution.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace ExerciseLoading {

bool isTypedBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// The box must satisfy isTypedBox: whatever is not a QLineEdit is taken for a QPlainTextEdit
// without a test.
bool isReadOnlyBox(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isReadOnly();
    return qobject_cast<const QPlainTextEdit*>(box)->isReadOnly();
}

void setReadOnlyBox(QWidget* box, bool readOnly) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setReadOnly(readOnly);
    else
        qobject_cast<QPlainTextEdit*>(box)->setReadOnly(readOnly);
}

QList<QWidget*> windowBoxes(QWidget* window, const QWidget* besides) {
    QList<QWidget*> boxes;
    // The search goes through all descendants, so it also meets the editors Qt builds inside its
    // controls, whose names start with "qt_".
    for (QWidget* b : window->findChildren<QWidget*>())
        if (isTypedBox(b) && !(besides && besides->isAncestorOf(b)) &&
            !b->objectName().startsWith(QStringLiteral("qt_")))
            boxes << b;
    return boxes;
}

void load(QWidget* window, const Exercises::Exercise& e, const QWidget* besides) {
    Solution::Record* record = Solution::Record::of(window);
    // Held before anything is computed, because the click at the end, or the typing itself where
    // there is no button, produces the results.
    record->holdResults(true);
    Solution::clear(window);
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!(besides && besides->isAncestorOf(l)) && isResultLabel(l))
            l->clear();
    for (QWidget* b : windowBoxes(window, besides)) {
        setReadOnlyBox(b, false);
        setControlText(b, QString());
    }
    // A row of a list, or a choice button (the statistics window's series or table).
    if (!e.selection.box.isEmpty()) {
        // For a list the text is a row number; for a choice button it is empty and the name alone
        // says what to check.
        if (auto* list = window->findChild<QListWidget*>(e.selection.box))
            list->setCurrentRow(e.selection.text.toInt());
        else if (auto* choice = window->findChild<QAbstractButton*>(e.selection.box))
            choice->setChecked(true);
    }
    for (const Exercises::BoxText& b : e.boxes)
        if (QWidget* box = window->findChild<QWidget*>(b.box); box && isTypedBox(box))
            setControlText(box, b.text);
    if (!e.compute.isEmpty())
        if (auto* button = window->findChild<QAbstractButton*>(e.compute))
            button->click();
}

} // namespace ExerciseLoading
