#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QSvgRenderer;
class QWidget;

// Where a window's controls lie: each control's place is the element of the window's picture
// whose id is the control's object name (an invisible rectangle where nothing is drawn). The
// picture is the one home of the layout, so the drawing and the controls cannot drift apart.
class PictureLayout {
public:
    // Lays the picture over a window at a scale (the zoom): places are the picture's, rounded
    // to whole pixels, then scaled (toolkit/zoom.h), as the zoom scales a control it moves. The
    // picture is the one the window draws, parsed once; it outlives the layout (a child of the
    // window made before it).
    static void attach(QWidget* window, const QSvgRenderer* picture, double scale = 1);
    // The layout that places the children of this widget: its own or that of an ancestor.
    static const PictureLayout* of(const QWidget* widget);

    // The size of the picture's viewBox, the window's size.
    QSize pictureSize() const;
    bool has(const QString& id) const;
    // The element's rectangle in the coordinates of the window the picture lies over; an
    // empty rectangle when the picture has no such element.
    QRect place(const QString& id) const;
    // The same at the picture's own size, before any zoom.
    QRect normalPlace(const QString& id) const;

private:
    PictureLayout(const QSvgRenderer* renderer, double scale)
        : renderer_(renderer), scale_(scale) {}
    const QSvgRenderer* renderer_;
    double scale_;
    friend class PictureLayoutHolder;
};

// The place of the control `name` at the picture's own size, in the picture's coordinates:
// its normal place (toolkit/normallook.h).
QRect normalPlaceInPicture(QWidget* parent, const QString& name);
// Where the widget lies in the window whose picture places it (the widget itself when it holds
// the picture), as it is now.
QPoint offsetInPicture(const QWidget* widget);
