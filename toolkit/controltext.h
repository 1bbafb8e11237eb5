#pragma once

#include <QString>

class QWidget;

// The text of a control, whatever its kind (a label, a box of one line or of several, a
// button): the one place that knows how each kind holds its text.

// The text as the control holds it (a label's rich text as written).
QString controlText(const QWidget* control);
// The text as a pupil reads it: rich text as its words, every line break a blank, no blanks at
// either end. What the solution text copies and what a screen reader says.
QString readableText(const QWidget* control);
// Puts a text into the control.
void setControlText(QWidget* control, const QString& text);
// A control that holds a text the pupil can type (a box).
bool isTextBox(const QWidget* control);
// The name a screen reader gives a control (toolkit/accessibility.h).
QString spokenName(QWidget* control);
