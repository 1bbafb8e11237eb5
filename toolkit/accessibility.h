#pragma once

#include "toolkit/controltext.h" // spokenName

class QAccessibleEvent;
class QLabel;
class QWidget;
class QString;

// What a screen reader says of the controls. Installed once, before any window.
//
// A label reads what it shows through a text interface. A label without a role speaks its
// text as its name; a result label (below) speaks its role as its name and its text as its
// description and value, and every new text it is given is announced as a text change, from
// the label's own text change: whatever writes the label, nothing more is needed. Once the
// computation that wrote it is done, the window's results are also told as a notification,
// which a screen reader speaks wherever the focus is: the line of the last result, then the
// other lines showing results, each read as the solution reads it (toolkit/solutiontext.h).
void installAccessibility();

// Makes `label` a result label named by `role` (its accessible name stays empty, so that the
// label reports each change of its text).
void setResultRole(QLabel* label, const QString& role);
bool isResultLabel(const QLabel* label);

// Every event handed on to the platform's bridge, what a screen reader is told, is first given
// to `listener` (none: to nobody). For the tests that note it.
void listenToBridge(void (*listener)(QAccessibleEvent*));

// What a screen reader reads of a label: its text as plain text, line breaks as blanks.
QString spokenText(const QLabel* label);
