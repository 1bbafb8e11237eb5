#pragma once

class QWidget;
class QString;

// What a screen reader says of the controls. A result label speaks its role as its name (its
// accessible name, set where the control is declared) and its current text as its
// description; a label without a role speaks its text. Installed once, before any window.
void installAccessibility();

// The name a screen reader gives a control.
QString spokenName(QWidget* control);
