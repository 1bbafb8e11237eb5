#pragma once
// The end of a window's opening, as the benchmarks of opening measure it: the first paint of
// the window, children included, handed to the platform. Shared by the window benchmark and the
// minimal program it is read against, so that both stop at the same point.

#include "common/processmemory.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace FirstPaint {

// Ends the process once the window's first paint is done: the paint event of the window comes
// first, its children's and the flush follow in the same dispatch, and a zero-delay timer runs
// after it. With `memory`, prints the resident memory at that point first.
class QuitAtFirstPaint : public QObject {
public:
    QuitAtFirstPaint(QWidget* window, bool memory) : window_(window), memory_(memory) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == window_ && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                if (memory_)
                    std::printf("resident_kB=%ld\n", residentKilobytes());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool memory_;
    bool seen_ = false;
};

} // namespace FirstPaint
