#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QWidget;

// How a window's solution reads, declared once by the window: the lines made of several labels
// (a fraction, a division laid out in a bracket), the labels that are no part of it, and the
// reading order where it is not the order of writing. Every other label is a line of its own.
// The solution text reads lines from it, step by step reveals a part of a line at once.
namespace SolutionLayout {

// A part of a line: one label, or labels read together.
struct Piece {
    QList<QLabel*> labels;
    // The part's text from its labels' texts as written (`raw`) and as they are to be shown
    // (`shown`: the same texts, or their HTML with colour and weight).
    std::function<QString(const QStringList& raw, const QStringList& shown)> read;
    // The sign written before the part, when a part comes before it ("+", "=", "×").
    QString before;
    // How the part is read aloud, where that differs from `read` (a long series the copy gives
    // whole is told as it shows, shortened); from the labels' texts as written.
    std::function<QString(const QStringList& raw)> spoken = {};
};

Piece label(QLabel* label, const QString& before = {});
// "9/6"; a numerator or denominator of more than one term is put in brackets: "(2x2)/(3x5)".
Piece fraction(QLabel* numerator, QLabel* denominator, const QString& before = {});
// The labels' texts put in place of %1, %2… of `format`: "%1 = %2 × %4 + %3".
Piece joined(const QList<QLabel*>& labels, const QString& format, const QString& before = {});

// Declares a line of the window: its parts in reading order.
void addLine(QWidget* window, const QList<Piece>& pieces);
const std::vector<QList<Piece>>& lines(const QWidget* window);

// A label that is no part of the solution (a hint, the caption of a list).
void leaveOut(QLabel* label);
bool isLeftOut(const QLabel* label);

// The order in which the window's solution reads, where it is not the order of writing: its
// controls from the first to the last.
void setReadingOrder(QWidget* window, const QList<QWidget*>& controls);
// A control's place in it, or -1 (the window declares none, or the control is not in it).
qsizetype readingRank(const QWidget* control);

// The labels read together with this one (itself alone when the window declared no part
// holding it).
QList<QLabel*> pieceOf(QLabel* label);
// The labels of the line that holds this one (itself alone when the window declared no line
// holding it).
QList<const QLabel*> lineOf(const QLabel* label);

} // namespace SolutionLayout
