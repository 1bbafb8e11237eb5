#pragma once

#include <QRect>
#include <QString>
#include <memory>

class QMainWindow;
class QWidget;

// A window larger than the screen's available area (a small screen, a large scale factor)
// would open with its title bar or its far controls out of reach. It opens instead inside a
// scroll area at its normal size, in a frame that fits the area, title bar on screen; a
// window that fits opens as it is. The window inside keeps the keyboard (its first box has the
// cursor, Escape does what it does without the frame), a computation scrolls what it wrote into
// view, and a window drawn at another zoom resizes its frame.

// Whether the window, with the frame the platform adds, fits the area (an unknown area: yes).
bool fitsIn(const QWidget* window, const QRect& available);

// The frame holding the window in a scroll area, placed in the available area, or nothing when
// the window fits. The window becomes a plain widget inside the frame while the frame lives,
// and a window of its own again when the frame goes; a dialog that finishes closes the frame,
// and a window drawn at a zoom where it fits the area ends the frame's run with
// kWindowFitsAgain (it then goes on alone).
inline constexpr int kWindowFitsAgain = 2;
std::unique_ptr<QWidget> scrolledFrameIfTooLarge(QWidget* window, const QRect& available);

// A main window at its whole size, or, when that is larger than the area, with its menu bar
// and status bar on screen and its body alone scrolling, in a scroll area that takes its
// place (and gives it back once the window fits again). True when the body scrolls.
bool fitMainWindow(QMainWindow* window, const QRect& available);

// The available area of the screen the window would open on.
QRect availableAreaFor(const QWidget* window);
