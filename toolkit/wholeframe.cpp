/*
 * Repaints a QFrame's border when the painting scale is fractional, so that its lines stay sharp.
 * An event filter takes over the frame's paint event, has the style draw the border into an image
 * at scale 1, then enlarges that image without smoothing.
 */
#include "toolkit/wholeframe.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace {

// The option QFrame draws its frame with.
QStyleOptionFrame frameOption(const QFrame* frame) {
    QStyleOptionFrame option;
    option.initFrom(frame);
    option.rect = frame->frameRect();
    option.frameShape = frame->frameShape();
    option.lineWidth = frame->lineWidth();
    option.midLineWidth = frame->midLineWidth();
    // A styled panel's thickness comes from the style, which frameWidth() reflects.
    if (frame->frameShape() == QFrame::StyledPanel)
        option.lineWidth = frame->frameWidth();
    if (frame->frameShadow() == QFrame::Sunken)
        option.state |= QStyle::State_Sunken;
    else if (frame->frameShadow() == QFrame::Raised)
        option.state |= QStyle::State_Raised;
    return option;
}

class WholeFrame : public QObject {
public:
    explicit WholeFrame(QFrame* frame) : QObject(frame), frame_(frame) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != frame_ || event->type() != QEvent::Paint)
            return false;
        // The ratio of what is painted on: the screen's, or a picture's the window is drawn into.
        QPainter painter(frame_);
        const qreal ratio = painter.deviceTransform().m22();
        // At 2 the frame paints itself as usual; 1.25 has floor 1, so the filter goes on.
        if (ratio == std::floor(ratio))
            return false;
        QImage drawn(frame_->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            const QStyleOptionFrame option = frameOption(frame_);
            frame_->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, frame_);
        }
        // Smoothing would blend the lines with their surroundings; at 1.5 a one-pixel line takes
        // one or two device pixels, in full colour.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(frame_->rect(), drawn);
        // The control's own paintEvent does not run after this, so nothing it would add to the
        // border is drawn.
        return true;
    }

private:
    QFrame* frame_;
};

} // namespace

void keepFrameWhole(QFrame* control) {
    // The control is the filter's parent and deletes it.
    control->installEventFilter(new WholeFrame(control));
}
