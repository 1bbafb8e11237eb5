#include "exercises/sheetfigure.h"

#include "common/windowdescriptor.h"
#include "toolkit/picturepart.h"
#include "toolkit/controls.h"
#include "toolkit/picturelayout.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString kFigure = QStringLiteral("Figure");
// The coordinate plane's points lie on a grid of its own (its plot needs a computation).
const QString kPlane = QStringLiteral("Form8");
constexpr double kPlaneSide = 300; // picture pixels

QRectF fitted(const QSizeF& size, const QRectF& target) {
    const QSizeF s = size.scaled(target.size(), Qt::KeepAspectRatio);
    return QRectF(target.center() - QPointF(s.width() / 2, s.height() / 2), s);
}

// The window's own place of its figure, at the zoom it was built at.
QRect placeOf(QWidget* window) {
    const PictureLayout* layout = PictureLayout::of(window);
    return layout && layout->has(kFigure) ? layout->place(kFigure) : QRect();
}

// A box as the data written on paper: its text alone, where the box lies.
void paintBoxText(QPainter& painter, const QLineEdit* box) {
    if (box->text().isEmpty())
        return;
    // Its size in the window's pixels, as the picture's: points would be the page's.
    QFont font = box->font();
    if (font.pointSizeF() > 0)
        font.setPixelSize(std::max(1, qRound(font.pointSizeF() * box->logicalDpiY() / 72)));
    painter.setFont(font);
    painter.setPen(textColor(box));
    const Qt::Alignment horizontal = box->alignment() & Qt::AlignHorizontal_Mask;
    painter.drawText(box->geometry(), int(horizontal | Qt::AlignVCenter), box->text());
}

struct PlanePoint {
    QChar letter;
    double x = 0, y = 0;
};

// The points the exercise gives: TextBox1 and TextBox2 hold A's coordinates, up to D's in
// TextBox7 and TextBox8.
std::vector<PlanePoint> planePoints(const Exercises::Exercise& e) {
    std::optional<double> coordinates[4][2];
    for (const Exercises::BoxText& b : e.boxes) {
        bool ok = false;
        const int n = b.box.mid(7).toInt(&ok) - 1;
        if (!b.box.startsWith(QStringLiteral("TextBox")) || !ok || n < 0 || n >= 8)
            continue;
        bool read = false;
        const double v = QString(b.text).replace(u',', u'.').toDouble(&read);
        if (read)
            coordinates[n / 2][n % 2] = v;
    }
    std::vector<PlanePoint> points;
    for (int i = 0; i < 4; ++i)
        if (coordinates[i][0] && coordinates[i][1])
            points.push_back({QChar(u'A' + i), *coordinates[i][0], *coordinates[i][1]});
    return points;
}

// Squared paper around the points and the origin, one square a unit, the axes, and each point
// as a cross with its name.
void paintPlane(QPainter& painter, const Exercises::Exercise& e, const QRectF& target) {
    const std::vector<PlanePoint> points = planePoints(e);
    double low = 0, high = 0;
    for (const PlanePoint& p : points)
        low = std::min({low, p.x, p.y}), high = std::max({high, p.x, p.y});
    low = std::floor(low) - 1;
    high = std::ceil(high) + 1;
    const int units = int(high - low);
    const QRectF area = fitted(QSizeF(1, 1), target);
    const double step = area.width() / units;
    const auto at = [&](double x, double y) {
        return QPointF(area.left() + (x - low) * step, area.bottom() - (y - low) * step);
    };
    // The numbers keep one size, readable on paper, whatever the grid's range; a label every
    // 1, 2, 5… units, so that they never touch.
    const double f = area.width() / 30;
    int labelEvery = 1;
    for (int every : {1, 2, 5, 10, 20, 50}) {
        labelEvery = every;
        if (every * step >= 2.4 * f)
            break;
    }
    const double tick = std::max(step / 6, f / 4);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 210, 225), step / 30));
    for (int i = 0; i <= units; ++i) {
        painter.drawLine(at(low + i, low), at(low + i, high));
        painter.drawLine(at(low, low + i), at(high, low + i));
    }
    painter.setPen(QPen(Qt::black, std::max(step / 14, f / 12)));
    painter.drawLine(at(low, 0), at(high, 0));
    painter.drawLine(at(0, low), at(0, high));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(std::max(1, int(f)));
    painter.setFont(small);
    for (int i = int(low) + 1; i < int(high); ++i) {
        if (i == 0 || i % labelEvery != 0)
            continue;
        const QPointF ox = at(i, 0), oy = at(0, i);
        painter.drawLine(ox - QPointF(0, tick), ox + QPointF(0, tick));
        painter.drawLine(oy - QPointF(tick, 0), oy + QPointF(tick, 0));
        painter.drawText(QRectF(ox.x() - 2 * f, ox.y() + tick, 4 * f, 1.3 * f),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(i));
        painter.drawText(QRectF(oy.x() - tick - 4.2 * f, oy.y() - 0.65 * f, 4 * f, 1.3 * f),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(i));
    }
    painter.drawText(QRectF(at(0, 0).x() - 2.2 * f, at(0, 0).y() + tick, 2 * f, 1.3 * f),
                     Qt::AlignRight | Qt::AlignTop, QStringLiteral("0"));

    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setBold(true);
    bold.setPixelSize(std::max(1, int(std::max(step * 0.6, area.width() / 28))));
    painter.setFont(bold);
    const double arm = std::max(step / 4, area.width() / 90);
    painter.setPen(QPen(QColor(176, 48, 48), arm / 2.5));
    for (const PlanePoint& p : points) {
        const QPointF c = at(p.x, p.y);
        painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
        painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
        painter.drawText(QRectF(c.x() + arm, c.y() - 4 * arm, 6 * arm, 3.5 * arm),
                         Qt::AlignLeft | Qt::AlignBottom, QString(p.letter));
    }
    painter.restore();
}

} // namespace

struct SheetFigures::Picture {
    QSvgRenderer drawing;
    std::vector<PictureText> texts;
};

SheetFigures::SheetFigures() = default;
SheetFigures::~SheetFigures() = default;

SheetFigures::Picture& SheetFigures::pictureOf(QWidget* window) {
    auto found = pictures_.find(window->objectName());
    if (found != pictures_.end())
        return *found->second;
    const WindowDescriptor* descriptor = descriptorOf(window->objectName());
    QFile file(descriptor ? descriptor->picture : QString());
    const PictureLayout* layout = PictureLayout::of(window);
    auto picture = std::make_unique<Picture>();
    if (layout && file.open(QIODevice::ReadOnly)) {
        PicturePart part = pictureWithin(file.readAll(), layout->normalPlace(kFigure));
        picture->drawing.load(part.drawing);
        picture->texts = std::move(part.texts);
    }
    return *pictures_.emplace(window->objectName(), std::move(picture)).first->second;
}

void SheetFigures::paintWindowPart(QPainter& painter, QWidget* window, const QRectF& target) {
    const PictureLayout* layout = PictureLayout::of(window);
    const QRect place = layout->place(kFigure);
    const QRectF to = fitted(place.size(), target);
    painter.save();
    painter.translate(to.topLeft());
    painter.scale(to.width() / place.width(), to.height() / place.height());
    painter.translate(-place.topLeft());
    painter.setClipRect(place, Qt::IntersectClip);
    // The picture's part, at the window's zoom, then what lies on it: the drawings and labels
    // as they paint themselves, the boxes as their text; no button, no list.
    if (Picture& picture = pictureOf(window); picture.drawing.isValid()) {
        const double zoom = double(place.width()) / layout->normalPlace(kFigure).width();
        picture.drawing.render(&painter, QRectF(QPointF(), QSizeF(layout->pictureSize()) * zoom));
        painter.save();
        painter.scale(zoom, zoom);
        paintTexts(painter, picture.texts);
        painter.restore();
    }
    for (QObject* o : window->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || !child->isVisibleTo(window) ||
            !child->geometry().intersects(place))
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(child))
            paintBoxText(painter, box);
        else if (!qobject_cast<QAbstractButton*>(child) && !qobject_cast<QAbstractItemView*>(child))
            child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
    }
    painter.restore();
}

QSizeF SheetFigures::normalSize(QWidget* window, const Exercises::Exercise& exercise) const {
    if (exercise.window == kPlane)
        return planePoints(exercise).empty() ? QSizeF() : QSizeF(kPlaneSide, kPlaneSide);
    const QRect place = placeOf(window);
    // The place is the zoom's: the figure's own size is the picture's.
    const PictureLayout* layout = PictureLayout::of(window);
    return place.isEmpty() ? QSizeF() : QSizeF(layout->normalPlace(kFigure).size());
}

void SheetFigures::paint(QPainter& painter, QWidget* window, const Exercises::Exercise& exercise,
                         const QRectF& target) {
    if (exercise.window == kPlane) {
        paintPlane(painter, exercise, target);
        return;
    }
    if (!placeOf(window).isEmpty())
        paintWindowPart(painter, window, target);
}
