#pragma once

#include "toolkit/renderedpicture.h"

#include <QIcon>
#include <QWidget>

// A surface that paints one of the embedded pictures under its children, at the picture's size.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    PictureWidget(const QString& picture, QWidget* parent);
    // The picture's size times a zoom factor.
    void setScale(double factor);
    // Starts drawing the picture for the first paint at its size, while the window builds the
    // rest.
    void drawAhead();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RenderedPicture shown_;
};

QIcon programIcon();
