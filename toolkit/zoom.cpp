#include "toolkit/zoom.h"

#include "toolkit/controls.h"
#include "common/settings.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace Zoom {

namespace {

std::optional<int>& current() {
    static std::optional<int> percent;
    return percent;
}

// What a control looked like at the normal size, kept beside what the zoom last made of it: a
// place or a font the window changed since (a result that widened its label) is taken as the
// window left it.
const char* const kNormalPlace = "mathivoZoomNormalPlace";
const char* const kZoomedPlace = "mathivoZoomedPlace";
const char* const kNormalFontSize = "mathivoZoomNormalFontSize";
const char* const kZoomedFont = "mathivoZoomedFont";

void rescalePlace(QWidget* w, double from, double to) {
    const QVariant zoomed = w->property(kZoomedPlace);
    QRectF base;
    if (zoomed.isValid() && zoomed.toRect() == w->geometry()) {
        base = w->property(kNormalPlace).toRectF();
    } else {
        const QRectF g = w->geometry();
        base = QRectF(g.x() / from, g.y() / from, g.width() / from, g.height() / from);
        // A place in whole pixels of the normal window (the picture's, rounded) stays so.
        const QRect whole(qRound(base.x()), qRound(base.y()), qRound(base.width()),
                          qRound(base.height()));
        if (scaledRect(whole, from) == w->geometry())
            base = whole;
    }
    const QRect place = scaledRect(base, to);
    if (w->minimumSize() == w->maximumSize())
        w->setFixedSize(place.size());
    w->setGeometry(place);
    w->setProperty(kNormalPlace, base);
    w->setProperty(kZoomedPlace, w->geometry());
}

double pointsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return 72.0 / (screen ? screen->logicalDotsPerInchY() : 96.0);
}

// Text is drawn at whole pixel sizes. A font at a zoom takes the largest whole pixel size at
// most the zoom times its normal pixels, so that no text grows faster than the place it is
// written in (13 pixels at 125 % are 16, not the 17 that 12.5 points would round to).
double zoomedPixels(double normalPixels, double factor) {
    return std::max(1.0, std::floor(std::round(normalPixels) * factor + 1e-9));
}

// The normal size of a font the window set at a zoom, when the zoom did not set it itself.
double normalPointsOf(double points, double factor) {
    const double pixels = std::round(points / pointsPerPixel());
    const double normal = std::ceil(pixels / factor - 1e-9);
    return zoomedPixels(normal, factor) == pixels ? normal * pointsPerPixel() : points / factor;
}

void rescaleFont(QWidget* w, double from, double to) {
    QFont font = w->font();
    const QVariant zoomed = w->property(kZoomedFont);
    const bool byZoom = zoomed.isValid() && zoomed.value<QFont>() == font;
    const bool inPoints = font.pointSizeF() > 0;
    double normal = byZoom ? w->property(kNormalFontSize).toDouble() : 0;
    if (inPoints) {
        if (!byZoom)
            normal = from == 1 ? font.pointSizeF() : normalPointsOf(font.pointSizeF(), from);
        font.setPointSizeF(zoomedPoints(normal, to));
    } else {
        if (!byZoom)
            normal = font.pixelSize() / from;
        font.setPixelSize(int(zoomedPixels(normal, to)));
    }
    w->setFont(font);
    w->setProperty(kNormalFontSize, normal);
    w->setProperty(kZoomedFont, w->font());
}

// A control of the window: named by it, not one of the parts Qt builds inside a control, and
// placed by the program, not by a layout.
bool placedByProgram(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    // A scroll area's viewport places what it shows itself.
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")) &&
           parent && !parent->layout() && !parent->objectName().startsWith(QStringLiteral("qt_"));
}

void rescaleTree(QWidget* widget, double from, double to) {
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Another window (a dialog opened from this one, a menu) scales on its own.
        if (!w || w->isWindow())
            continue;
        const bool computed = restoreComputedLook(w);
        if (w->testAttribute(Qt::WA_SetFont))
            rescaleFont(w, from, to);
        if (placedByProgram(w))
            rescalePlace(w, from, to);
        if (computed)
            refitComputed(w);
        if (auto* text = qobject_cast<QTextEdit*>(w)) {
            QTextDocument& document = *text->document();
            QFont base = document.defaultFont();
            if (base.pointSizeF() > 0)
                base.setPointSizeF(base.pointSizeF() * to / from);
            document.setDefaultFont(base);
            scaleDocumentText(document, to / from);
        }
        rescaleTree(w, from, to);
    }
}

} // namespace

int stepIn(int percent) {
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    return next == kSteps.end() ? kSteps.back() : *next;
}

int stepOut(int percent) {
    const auto next = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
    return next == kSteps.begin() ? kSteps.front() : *std::prev(next);
}

int stepOf(const QVariant& remembered) {
    bool ok = false;
    const int percent = remembered.toString().trimmed().toInt(&ok);
    return ok && std::find(kSteps.begin(), kSteps.end(), percent) != kSteps.end() ? percent
                                                                                  : kSteps.front();
}

int percent() {
    if (!current())
        restoreRemembered();
    return *current();
}

double factor() {
    return percent() / 100.0;
}

void restoreRemembered() {
    const int before = current().value_or(kSteps.front());
    current() = userChoiceAmong(kSettingKey, {kSteps.begin(), kSteps.end()}, kSteps.front());
    if (*current() != before)
        emit notifier().changed(before / 100.0, *current() / 100.0);
}

void setPercent(int percent) {
    const int step = stepOf(percent);
    const double from = factor();
    rememberUserChoice(kSettingKey, step);
    if (step == *current())
        return;
    current() = step;
    emit notifier().changed(from, factor());
}

Notifier& notifier() {
    static Notifier n;
    return n;
}

QList<QAction*> createActions(QWidget* window) {
    struct Command {
        QString text;
        const char* name;
        QList<QKeySequence> keys;
        int (*next)(int);
    };
    const std::array<Command, 3> commands = {{
        {QStringLiteral("Agrandir"),
         "ZoomInAction",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         stepIn},
        {QStringLiteral("Réduire"),
         "ZoomOutAction",
         {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         stepOut},
        {QStringLiteral("Taille normale"),
         "ZoomResetAction",
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [](int) { return kSteps.front(); }},
    }};
    QList<QAction*> actions;
    for (const Command& c : commands) {
        auto* action = new QAction(c.text, window);
        action->setObjectName(QString::fromLatin1(c.name));
        action->setShortcuts(c.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const auto next = c.next;
        QObject::connect(action, &QAction::triggered, window,
                         [next] { setPercent(next(percent())); });
        actions << action;
    }
    // A step past the last or the first is offered by no entry.
    const auto bounds = [in = actions[0], out = actions[1]] {
        in->setEnabled(percent() < kSteps.back());
        out->setEnabled(percent() > kSteps.front());
    };
    bounds();
    QObject::connect(&notifier(), &Notifier::changed, window, bounds);
    window->addActions(actions);
    return actions;
}

QRect scaledRect(const QRectF& r, double factor) {
    return QRect(qRound(r.x() * factor), qRound(r.y() * factor), qRound(r.width() * factor),
                 qRound(r.height() * factor));
}

int scaled(int pixels) {
    return qRound(pixels * factor());
}

double zoomedPoints(double normalPoints, double factor) {
    if (factor == 1)
        return normalPoints;
    return zoomedPixels(normalPoints / pointsPerPixel(), factor) * pointsPerPixel();
}

double scaledPoints(double points) {
    return zoomedPoints(points, factor());
}

void rescaleContents(QWidget* root, double from, double to) {
    if (from == to || from <= 0 || to <= 0)
        return;
    if (root->testAttribute(Qt::WA_SetFont))
        rescaleFont(root, from, to);
    rescaleTree(root, from, to);
}

void scaleDocumentText(QTextDocument& document, double ratio) {
    if (ratio == 1)
        return;
    // The sizes are gathered first: changing a format splits and merges the fragments.
    std::vector<std::tuple<int, int, double>> sized;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.hasProperty(QTextFormat::FontPointSize))
                sized.emplace_back(fragment.position(), fragment.length(), format.fontPointSize());
        }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& [position, length, points] : sized) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontPointSize(points * ratio);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

} // namespace Zoom
