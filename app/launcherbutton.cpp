/*
 * Draws the button in two passes, first the style's button without text and then the wrapped
 * caption, and lets plain Enter click it.
 */
#include "app/launcherbutton.h"

#include "toolkit/zoom.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

LauncherButton::LauncherButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void LauncherButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the option's copy is cleared; text() still holds the caption for the second pass.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // The margins follow the zoom, so the caption keeps its proportions inside the button.
    const int across = Zoom::scaled(8), down = Zoom::scaled(4);
    const QRect textArea = rect().adjusted(across, down, -across, -down);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, text());
}

void LauncherButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // click() emits clicked as a mouse press does, and does nothing on a disabled button.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
