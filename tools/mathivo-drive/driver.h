#pragma once

#include <QString>
#include <QStringList>

class QTextStream;
class QWidget;

// The headless driver: opens a window by class name, applies actions in order and prints what
// a pupil would see, one JSON object per line.
//
//   WINDOW [set NAME TEXT | type NAME TEXT | click NAME | key KEY | select NAME INDEX |
//           dump | png FILE | pdf FILE | svg FILE | copy | clipboard | sheetdialog] ...
//
// Message boxes print as {"message", "title", "icon"}, windows that would open as
// {"opened"}, and what would be handed to the desktop as {"shell"}. "click" presses a button or
// triggers an action of the window's menu by its name ("click StepByStepAction"); "dump" shows
// whether a checkable action is checked. "pdf" writes the window's solution page, "svg" its
// drawing, "copy" puts its picture into the clipboard and prints its size, "clipboard" prints
// the clipboard's text and HTML ({"clipboard", "html"}). "sheetdialog" opens the main window's
// exercise-sheet dialog, and the actions after it act on the dialog ("pdf" writes its sheet).
// "type" sends a line feed as Return and a tab as Tab; a control character no key types is
// refused. Exit status: 0, or 2 for an unknown window, control or action or a refused
// character, 1 when a file is not written.
int runDriver(const QStringList& arguments, QTextStream& out, QTextStream& err);

// One control as a JSON line (the keys of "dump").
QString describeControl(const QWidget* control, const QWidget* window);
