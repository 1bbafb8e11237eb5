#pragma once

#include <QRect>
#include <QString>
#include <memory>

class QWidget;

// A window larger than the screen's available area (a small screen, a large scale factor)
// would open with its title bar or its far controls out of reach. It opens instead inside a
// scroll area at its normal size, in a frame that fits the area, title bar on screen; a
// window that fits opens as it is.

// The frame holding the window in a scroll area, placed in the available area, or nothing when
// the window fits. The window becomes a plain widget inside the frame while the frame lives,
// and a window of its own again when the frame goes; a dialog that finishes closes the frame.
std::unique_ptr<QWidget> scrolledFrameIfTooLarge(QWidget* window, const QRect& available);

// The available area of the screen the window would open on.
QRect availableAreaFor(const QWidget* window);
