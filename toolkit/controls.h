#pragma once

#include "toolkit/normallook.h"
#include "toolkit/solution.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Named colours of the windows.
namespace Colors {
inline const QColor Black(0, 0, 0);
inline const QColor Red(255, 0, 0);
inline const QColor DarkRed(139, 0, 0);
inline const QColor Maroon(128, 0, 0);
inline const QColor Silver(192, 192, 192);
inline const QColor LightYellow(255, 255, 224);
inline const QColor Blue(0, 0, 255);
inline const QColor Green(0, 128, 0);
inline const QColor Purple(128, 0, 128);
} // namespace Colors

// The text colour of a label, box or button.
QColor textColor(const QWidget* control);
void setTextColor(QWidget* control, const QColor& color);
// What clear buttons do to a box a computation painted red.
void resetTextColor(QWidget* control);

// The font of the windows at the normal size, as controls declare it (toolkit/normallook.h),
// and the same at the zoom in force (toolkit/zoom.h).
QFont normalFont(double pointSize, bool bold = false);
QFont windowFont(double pointSize, bool bold = false);

// A plain label or text box is exactly that class, not a kind derived from it.
bool isPlainLabel(const QWidget* control);
bool isPlainTextBox(const QWidget* control);

// The length limit of a box holds for what the pupil types or pastes, not for what a
// computation writes: a longer result shows whole, and the pupil can still shorten it. A paste
// past the limit keeps its first characters up to it; onCut, when given, hears of each cut.
void setTypingLimit(QLineEdit* box, int limit, std::function<void()> onCut = {});
int typingLimit(const QLineEdit* box);
// Writes a computed value into a box or a label, whole: where it does not fit, the control's
// font shrinks (down to a readable size) until it does, and past that the control widens about
// its centre. A box takes its normal look back at its next change (typing, clearing, another
// value); a label at its next computed value. In a box the value is a value found by the
// computation under way, in a label a worked line (toolkit/solution.h).
// A box may also take back a value of the data, put in order by the computation (`Given`).
void writeComputed(QLineEdit* box, const QString& text,
                   Solution::Kind kind = Solution::Kind::Computed);
void writeComputed(QLabel* label, const QString& text);
// After a zoom: a computed value is fitted again from the control's normal look.
void refitComputed(QWidget* control);

// Builders for controls over a window's picture; each gets its designer name as object name.
// Without a rectangle, the control takes its place from the element of the window's picture
// whose id is that name (toolkit/picturelayout.h): the usual way. A rectangle, at the normal
// size in the parent's coordinates, is for controls laid out by a table of their own (a regular
// grid). The font is the one at the normal size (normalFont); both are the control's normal
// look, shown at the zoom in force.
QLabel* addLabel(QWidget* parent, const QString& name,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                 const QFont& font = normalFont(9));
QLineEdit* addTextBox(QWidget* parent, const QString& name, int typingLimit,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                      const QFont& font = normalFont(10));
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QFont& font = normalFont(9));
// Any other control: its object name and its place in the picture, as its normal place.
void placeControl(QWidget* control, const QString& name);

QLabel* addLabel(QWidget* parent, const QString& name, const QRect& place,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                 const QFont& font = normalFont(9));
QLineEdit* addTextBox(QWidget* parent, const QString& name, const QRect& place, int typingLimit,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                      const QFont& font = normalFont(10));
QPushButton* addButton(QWidget* parent, const QString& name, const QRect& place,
                       const QString& caption, const QFont& font = normalFont(9));
