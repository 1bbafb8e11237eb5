/*
 * Keeps the one zoom percentage shared by every window of the process and announces each change of
 * it. The first read loads it from the settings; later changes go through setPercent or
 * restoreRemembered, which store the new value before they emit changed, so that a slot calling
 * percent() or factor() sees the new zoom. The actions made for a window go through setPercent and
 * follow changed to enable or disable themselves. The size functions turn normal pixels and points
 * into zoomed ones.
 */
#include "toolkit/zoom.h"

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

// A point is 1/72 inch, so a pixel is 0.75 point at 96 dots per inch, the density taken when there
// is no screen.
double pointsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return 72.0 / (screen ? screen->logicalDotsPerInchY() : 96.0);
}

} // namespace

// The first step strictly above: 125 and 130 both give 150, and 200 stays 200.
int stepIn(int percent) {
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    return next == kSteps.end() ? kSteps.back() : *next;
}

// The step before the first one not below `percent`: 150 and 130 both give 125.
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
    // Set before the signal, or a slot that asks for percent() would load again. A first load
    // counts as a change from 100: with 150 remembered it emits changed(1.0, 1.5).
    current() = userChoiceAmong(kSettingKey, {kSteps.begin(), kSteps.end()}, kSteps.front());
    if (*current() != before)
        emit notifier().changed(before / 100.0, *current() / 100.0);
}

void setPercent(int percent) {
    const int step = stepOf(percent);
    // Must come before the choice is stored: on a first call factor() loads the settings, and it
    // fills current() for the dereference below.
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
        // Copied, since `c` refers to an array that is gone when the action is triggered.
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
    // With the window as context the connection ends with it, so bounds never reaches its deleted
    // actions.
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

// Text is drawn at whole pixel sizes. A font at a zoom takes the largest whole pixel size at
// most the zoom times its normal pixels, so that no text grows faster than the place it is
// written in (13 pixels at 125 % are 16, not the 17 that 12.5 points would round to).
int zoomedPixels(double normalPixels, double factor) {
    // The 1e-9 keeps a product that rounding error leaves just under a whole number from losing a
    // pixel.
    return int(std::max(1.0, std::floor(std::round(normalPixels) * factor + 1e-9)));
}

double zoomedPoints(double normalPoints, double factor) {
    if (factor == 1)
        return normalPoints;
    // At 96 dots per inch, 9.75 points are 13 pixels; at 1.25 they become 16 pixels, hence 12
    // points.
    return zoomedPixels(normalPoints / pointsPerPixel(), factor) * pointsPerPixel();
}

double scaledPoints(double points) {
    return zoomedPoints(points, factor());
}

} // namespace Zoom
