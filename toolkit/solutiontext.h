#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QWidget;

// The solution of a window as text, for the clipboard: the window's title, each filled box with
// its caption, then every visible line of the window in reading order, as shown. A window whose
// lines are made of several labels (a fraction, a division laid out in a bracket) says how they
// read as one line; every other label is a line of its own.
namespace SolutionText {

// A part of a line: one label, or labels read together. Parts are also what step by step
// reveals at once.
struct Piece {
    QList<QLabel*> labels;
    // The part's text from its labels' texts as written (`raw`) and as they are to be shown
    // (`shown`: the same texts, or their HTML with colour and weight).
    std::function<QString(const QStringList& raw, const QStringList& shown)> read;
    // The sign written before the part, when a part comes before it ("+", "=", "×").
    QString before;
};

Piece label(QLabel* label, const QString& before = {});
// "9/6"; a numerator or denominator of more than one term is put in brackets: "(2x2)/(3x5)".
Piece fraction(QLabel* numerator, QLabel* denominator, const QString& before = {});
// The labels' texts put in place of %1, %2… of `format`: "%1 = %2 × %4 + %3".
Piece joined(const QList<QLabel*>& labels, const QString& format, const QString& before = {});

// Declares a line of the window: its parts in reading order. A part whose labels are hidden or
// empty is left out with its sign.
void addLine(QWidget* window, const QList<Piece>& pieces);
// A label that is no part of the solution (a hint, the caption of a list).
void leaveOut(QLabel* label);
bool isLeftOut(const QLabel* label);

// The labels revealed together with this one (itself alone when the window declared no part
// holding it).
QList<QLabel*> pieceOf(QLabel* label);

// The window's solution, one line per line of text.
QStringList lines(QWidget* window);
QString plainText(QWidget* window);
// The same lines, each label in its colour and weight.
QString html(QWidget* window);
// Both on the clipboard.
void copy(QWidget* window);

} // namespace SolutionText
