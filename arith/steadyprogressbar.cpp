#include "arith/steadyprogressbar.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace {

// Everything the style reads to draw the bar.
QString lookKey(const QStyleOptionProgressBar& o, const QWidget* bar, qreal ratio) {
    return QStringLiteral("mathivo-progress:%1:%2x%3@%4:%5:%6:%7:%8:%9")
        .arg(quintptr(bar->style()))
        .arg(o.rect.width())
        .arg(o.rect.height())
        .arg(ratio)
        .arg(o.minimum)
        .arg(o.maximum)
        .arg(o.progress)
        .arg(int(o.state))
        .arg(o.palette.cacheKey()) +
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
    if (option.minimum == option.maximum) {
        QProgressBar::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QString key = lookKey(option, this, ratio);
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
