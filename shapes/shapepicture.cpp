/*
 * Paints an SVG picture stretched over the whole widget on white; setPicture loads it and sets the
 * flag that painting checks.
 */
#include "shapes/shapepicture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

ShapePicture::ShapePicture(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    // Opaque, so that nothing under the picture shows through.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ShapePicture::setPicture(const QString& path) {
    // Asking for the same path again keeps the earlier outcome, even a failed load.
    if (path == path_)
        return;
    path_ = path;
    drawn_ = QFile::exists(path) && renderer_->load(path);
    update();
}

void ShapePicture::paintEvent(QPaintEvent*) {
    if (!isDrawn())
        return;
    QPainter painter(this);
    renderer_->render(&painter, QRectF(rect()));
}
