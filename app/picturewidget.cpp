/*
 * Shows an SVG picture as a widget's background, at a fixed size equal to the picture's view box
 * times the zoom factor. Preparing ahead and painting both go through shown_ with the same
 * background brush, and programIcon() uses the same renderer to make the icon's bitmaps.
 */
#include "app/picturewidget.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

PictureWidget::PictureWidget(const QString& picture, QWidget* parent)
    : QWidget(parent), shown_(picture, this) {
    // The white is set in the palette, from which both drawAhead() and paintEvent() take their
    // brush.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setScale(1);
}

void PictureWidget::setScale(double factor) {
    const QSizeF normal = shown_.drawing().viewBoxF().size();
    // Width and height are rounded separately to whole pixels.
    setFixedSize(qRound(normal.width() * factor), qRound(normal.height() * factor));
}

// Call it after setScale(), as it uses the current size.
void PictureWidget::drawAhead() {
    shown_.prepare(size(), devicePixelRatioF(), palette().brush(backgroundRole()), font());
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    shown_.paint(painter, rect(), palette().brush(backgroundRole()));
}

QIcon programIcon() {
    // Serves as the picture's parent object during this function only; the icon keeps its own
    // pixmaps and needs neither afterwards.
    QObject owner;
    RenderedPicture picture(QStringLiteral(":/pictures/mathivo-icon.svg"), &owner);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(
            picture.image(QSize(size, size), 1, QBrush(Qt::transparent), QFont())));
    return icon;
}
