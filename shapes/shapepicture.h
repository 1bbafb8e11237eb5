#pragma once

#include "toolkit/renderedpicture.h"

#include <QWidget>

// The picture box of the shape window: one of the figure pictures embedded in the program,
// or a blank square when the picture is not there.
class ShapePicture : public QWidget {
    Q_OBJECT
public:
    explicit ShapePicture(QWidget* parent);

    void setPicture(const QString& path);
    // The picture asked for, and whether it is there to be drawn.
    QString picture() const { return path_; }
    bool isDrawn() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RenderedPicture shown_;
    QString path_;
    bool drawn_ = false;
};
