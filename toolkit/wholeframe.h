#pragma once

class QFrame;

// At a fractional scale of the screen (QT_SCALE_FACTOR=1.5), a style draws a control's one-pixel
// frame across device pixels that the control does not wholly cover, and loses some of its
// sides. A control given this draws its frame as the style draws it at the screen's usual ratio,
// each pixel made whole device pixels, so that every side shows; at a whole ratio the style
// draws it as ever.
void keepFrameWhole(QFrame* control);
