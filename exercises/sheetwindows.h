#pragma once

#include "exercises/exercise.h"
#include "toolkit/solutiontext.h"

#include <QList>
#include <QString>
#include <map>
#include <memory>

class QWidget;

// The windows a sheet's exercises come from, hidden, one per window class for the whole sheet
// and loaded again for each exercise: with its results held back for the exercise's figure,
// then revealed for its correction.
class SheetWindows {
public:
    SheetWindows();
    ~SheetWindows();
    SheetWindows(const SheetWindows&) = delete;
    SheetWindows& operator=(const SheetWindows&) = delete;

    // The exercise's window with its data and nothing of its solution; null when the program
    // has no such window.
    QWidget* withData(const Exercises::Exercise& exercise);
    // The window's worked solution of the exercise, as the window writes it; empty when the
    // program has no such window.
    QList<SolutionText::Line> correction(const Exercises::Exercise& exercise);

    // The window of a class as it is now; null when the program has no such window.
    QWidget* windowOf(const QString& className);

private:
    std::map<QString, std::unique_ptr<QWidget>> windows_;
};
