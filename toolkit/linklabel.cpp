/*
 * Makes a plain-text label act as a link by handling mouse and keys itself and emitting
 * linkActivated. A click takes two events: the press notes the left button in pressed_, and the
 * release checks it. Keys activate at once.
 */
#include "toolkit/linklabel.h"

#include "toolkit/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextColor(this, Colors::Green);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The driver and the tests find links by these flags.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Set at each press, so a right press while the left button is down cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
    if (pressed_)
        setFocus(Qt::MouseFocusReason);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A release outside the label activates nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal, since a slot may open a dialog or delete the label; no member is
    // used after it.
    pressed_ = false;
    if (click)
        emit linkActivated(text());
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit linkActivated(text());
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The dotted frame that shows where Tab has brought the keyboard.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
