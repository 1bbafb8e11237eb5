#include "arith/steadyprogressbar.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace {

// The colours of the palette's group in use, or nothing when one of its brushes is not a plain
// colour (a gradient, a texture: not worth a key).
QString coloursOf(const QPalette& palette) {
    QString colours;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brush = palette.brush(QPalette::ColorRole(role));
        if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
            return {};
        colours += QString::number(brush.color().rgba(), 16) + u',';
    }
    return colours;
}

// Everything the style reads to draw the bar (the palette by its colours: every window's bar
// has a palette of its own, with the same colours).
QString lookKey(const QStyleOptionProgressBar& o, const QWidget* bar, qreal ratio,
                const QString& colours) {
    return QStringLiteral("mathivo-progress:%1:%2x%3@%4:%5:%6:%7:%8:%9")
        .arg(quintptr(bar->style()))
        .arg(o.rect.width())
        .arg(o.rect.height())
        .arg(ratio)
        .arg(o.minimum)
        .arg(o.maximum)
        .arg(o.progress)
        .arg(int(o.state))
        .arg(colours) +
           QStringLiteral(":%1:%2:%3:%4:%5:%6:%7")
               .arg(int(o.direction))
               .arg(o.textVisible)
               .arg(o.invertedAppearance)
               .arg(o.bottomToTop)
               .arg(int(o.textAlignment))
               .arg(o.text, bar->font().key());
}

} // namespace

void SteadyProgressBar::paintEvent(QPaintEvent* event) {
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const QString colours = coloursOf(option.palette);
    if (option.minimum == option.maximum || colours.isEmpty()) {
        QProgressBar::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QString key = lookKey(option, this, ratio, colours);
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        look = QPixmap((QSizeF(size()) * ratio).toSize());
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
        painter.end();
        QPixmapCache::insert(key, look);
    }
    QPainter(this).drawPixmap(0, 0, look);
}
