#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

// The solution of a window as text, for the clipboard: the window's title, the values the
// pupil gave with their captions, then every line the window shows, in the window's reading
// order (toolkit/solutionlayout.h), as shown. A value the computation found and wrote into a
// box is a line of the solution, where it was found, not a value given.
namespace SolutionText {

// The window's solution, one line per line of text.
QStringList lines(QWidget* window);
QString plainText(QWidget* window);
// The same lines, each label in its colour and weight.
QString html(QWidget* window);
// The lines the computation wrote, without the title and the values given (the solution of a
// question that states its data); each marked when it shows a result.
struct Line {
    QString text;
    QString html; // its labels in their colour and weight
    bool result = false;
};
QList<Line> workedLines(QWidget* window);
// The line a label of the window lies on, as it is read aloud: the line the window declared
// with it (each part as it is spoken: a long line the copy gives whole is told as it shows),
// else the label's own text.
QString lineOf(QWidget* window, const QLabel* label);
// Both on the clipboard.
void copy(QWidget* window);

} // namespace SolutionText
