/*
 * Shows one figure picture at a time: setPicture loads it and asks for a repaint, and paintEvent
 * draws it or leaves the white background bare.
 */
#include "shapes/shapepicture.h"

#include <QFile>
#include <QPainter>

ShapePicture::ShapePicture(QWidget* parent) : QWidget(parent), shown_(this) {
    // Opaque, so that nothing under the picture shows through.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ShapePicture::setPicture(const QString& path) {
    // The compute routine calls this at each keystroke, mostly with an unchanged path, which then
    // costs no loading.
    if (path == path_)
        return;
    path_ = path;
    // A missing file is not handed to load.
    drawn_ = QFile::exists(path) && shown_.load(path);
    update();
}

void ShapePicture::paintEvent(QPaintEvent*) {
    if (!isDrawn())
        return;
    QPainter painter(this);
    shown_.paint(painter, rect(), palette().brush(backgroundRole()));
}
