#pragma once

#include "exercises/exercise.h"

#include <QList>

class QWidget;

// An exercise put into its window: the data in the boxes as a pupil would type them, the row
// chosen in a list, the window's own computation run on them with every result held back in
// its record (toolkit/solution.h), so that the window shows the data only. The exercise mode
// and the sheet's pages load exercises so.
namespace ExerciseLoading {

// The boxes an exercise fills: of one line, or of several where a series is pasted.
bool isTypedBox(const QWidget* widget);
bool isReadOnlyBox(const QWidget* box);
void setReadOnlyBox(QWidget* box, bool readOnly);

// The window's own boxes, without those of `besides` (a strip of the mode's own) and those Qt
// builds inside other controls.
QList<QWidget*> windowBoxes(QWidget* window, const QWidget* besides = nullptr);

// Nothing of a last computation shows beside the new data; the boxes are left editable.
void load(QWidget* window, const Exercises::Exercise& exercise, const QWidget* besides = nullptr);

} // namespace ExerciseLoading
