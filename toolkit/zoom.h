#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>

class QAction;
class QTextDocument;
class QVariant;
class QWidget;

// The zoom of the tool windows, for a classroom projector or for low vision: one of a few
// steps, the same for every window open or opened later, remembered in the user's settings.
// A window at a zoom is drawn anew at that size: its picture from the SVG, its controls' places
// from the picture, its fonts in points; nothing is a scaled bitmap.
namespace Zoom {

inline constexpr std::array<int, 5> kSteps = {100, 125, 150, 175, 200};
inline const QString kSettingKey = QStringLiteral("View/Zoom");

// The step above and the step below `percent`; the last and the first step stay where they are.
int stepIn(int percent);
int stepOut(int percent);
// A remembered value as a step: one of the steps, anything else the normal size.
int stepOf(const QVariant& remembered);

// The zoom in force (the remembered one until the user changes it).
int percent();
double factor();
// Zooms every window, open or to come, and remembers the choice.
void setPercent(int percent);
// Reads the remembered zoom again.
void restoreRemembered();

// Tells the windows of each change, from one factor to another.
class Notifier : public QObject {
    Q_OBJECT
signals:
    void changed(double from, double to);
};
Notifier& notifier();

// "Agrandir" (Ctrl++), "Réduire" (Ctrl+-) and "Taille normale" (Ctrl+0), owned by `window` and
// active in it (`ZoomInAction`, `ZoomOutAction`, `ZoomResetAction`).
QList<QAction*> createActions(QWidget* window);

// A length or a point size of the normal window at the zoom in force. Fonts are drawn at whole
// pixel sizes: a zoomed font takes the largest whole pixel size at most the zoom times its
// normal one, so that a text that fits its place at the normal size fits it at every zoom.
int scaled(int pixels);
// A place of the normal window at a zoom factor, each of its four numbers rounded.
QRect scaledRect(const QRectF& place, double factor);
double scaledPoints(double points);
double zoomedPoints(double normalPoints, double factor);
int zoomedPixels(double normalPixels, double factor);

} // namespace Zoom
