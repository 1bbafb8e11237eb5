#pragma once

#include <QString>

class NumberListModel;
class QAbstractItemModel;
class QListView;
class QProgressBar;
class QWidget;
struct ProgressRange;

// The controls of the windows that list many numbers, placed over the window's picture.

struct NumberList {
    QListView* view;
    NumberListModel* numbers;
};
// A list of whole numbers, one per line, centred, over the model given (the list takes it); it
// shows a million lines at once.
QListView* addNumberListView(QWidget* parent, const QString& name, const QString& accessibleName,
                             QAbstractItemModel* numbers);
// The same over a list of its own that the window fills.
NumberList addNumberList(QWidget* parent, const QString& name, const QString& accessibleName);

// A progress bar without text, empty until a computation sets it.
QProgressBar* addProgressBar(QWidget* parent, const QString& name, const QString& accessibleName);
void setProgress(QProgressBar* bar, const ProgressRange& range);

// Holds a bar's painting while a computation that runs at once steps it: QProgressBar paints
// itself at once at its ends and at each visible step, and the window paints it again when the
// computation is done; the bar shows its last value then, once.
class HeldProgress {
public:
    explicit HeldProgress(QProgressBar* bar);
    ~HeldProgress();
    HeldProgress(const HeldProgress&) = delete;
    HeldProgress& operator=(const HeldProgress&) = delete;

private:
    QProgressBar* bar_;
};
