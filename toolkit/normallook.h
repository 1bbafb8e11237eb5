#pragma once

#include <QFont>
#include <QRect>
#include <optional>

class QWidget;

// How a control looks at the normal size: its place and its font, declared once where the
// window builds it (toolkit/controls.h) or where the window changes them on purpose. A zoom
// shows the control at its normal look times the factor (toolkit/zoom.h), and a computed value
// that does not fit is fitted again from it; nothing is read back from what the control shows.
struct NormalLook {
    // The place at the normal size: in the coordinates of the picture the control lies over
    // when it has its place there, else in its parent's.
    std::optional<QRect> place;
    bool placeInPicture = false;
    std::optional<QFont> font;
    // A computed value is fitted to the control (toolkit/controls.h): a zoom fits it again.
    bool holdsComputedValue = false;
};

// The control's normal look, or nothing for a control that declared none.
const NormalLook* normalLookOf(const QWidget* control);

// Declares the normal font, place or place in the picture, and shows it at the zoom in force.
void setNormalFont(QWidget* control, const QFont& normal);
void setNormalPlace(QWidget* control, const QRect& normal);
void setNormalPlaceInPicture(QWidget* control, const QRect& normal);
void setHoldsComputedValue(QWidget* control, bool holds);

// Shows the control at its normal look times `factor`; what it did not declare stays.
void showNormalLook(QWidget* control, double factor);
