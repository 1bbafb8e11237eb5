#include "exercises/sheetwindows.h"

#include "common/windowdescriptor.h"
#include "exercises/exerciseloading.h"
#include "exercises/exercisemode.h"
#include "toolkit/solution.h"
#include "toolkit/toolwindow.h"

#include <QWidget>

SheetWindows::SheetWindows() = default;
SheetWindows::~SheetWindows() = default;

QWidget* SheetWindows::windowOf(const QString& className) {
    auto found = windows_.find(className);
    if (found != windows_.end())
        return found->second.get();
    const WindowDescriptor* descriptor = descriptorOf(className);
    if (!descriptor || !descriptor->create)
        return nullptr;
    std::unique_ptr<QWidget> window(descriptor->create(nullptr));
    if (!window)
        return nullptr;
    // Never shown: its load handler runs as at its first showing, so that it starts as a
    // pupil would find it.
    if (auto* tool = qobject_cast<ToolWindow*>(window.get()))
        tool->loadUnshown();
    return windows_.emplace(className, std::move(window)).first->second.get();
}

QWidget* SheetWindows::withData(const Exercises::Exercise& exercise) {
    QWidget* window = windowOf(exercise.window);
    // The exercise mode's strip, hidden, keeps its own boxes.
    if (window)
        ExerciseLoading::load(window, exercise,
                              window->findChild<QWidget*>(ExerciseMode::kPanelName));
    return window;
}

QList<SolutionText::Line> SheetWindows::correction(const Exercises::Exercise& exercise) {
    QWidget* window = withData(exercise);
    if (!window)
        return {};
    Solution::Record* record = Solution::Record::of(window);
    record->holdResults(false);
    // Step by step paces what is released: the sheet shows every step.
    record->reveal();
    return SolutionText::workedLines(window);
}
