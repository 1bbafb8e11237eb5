#include "toolkit/windowopener.h"

#include "common/windowdescriptor.h"
#include "toolkit/screenfit.h"
#include "toolkit/toolwindow.h"
#include "toolkit/zoom.h"

#include <QDialog>
#include <memory>

#include <utility>

namespace {
OpenedWindowSink& sink() {
    static OpenedWindowSink s;
    return s;
}
} // namespace

OpenedWindowSink setOpenedWindowSink(OpenedWindowSink s) {
    return std::exchange(sink(), std::move(s));
}

void showModal(QWidget* window) {
    std::unique_ptr<QWidget> owned(window);
    if (sink()) {
        sink()(window->objectName());
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->exec();
}

bool openWindow(const QString& className, QWidget* parent) {
    const WindowDescriptor* descriptor = descriptorOf(className);
    if (!descriptor || !descriptor->create)
        return false;
    if (sink()) {
        sink()(className);
        return true;
    }
    std::unique_ptr<QWidget> window(descriptor->create(parent));
    auto* dialog = qobject_cast<QDialog*>(window.get());
    if (!dialog)
        return true;
    // A window that a zoom makes larger than the screen goes on in the scroll frame, and one
    // that a zoom makes fit again goes on alone, as it would have opened at that zoom; what the
    // pupil typed stays.
    for (bool again = true; again;) {
        again = false;
        const auto frame = scrolledFrameIfTooLarge(dialog, availableAreaFor(dialog));
        if (frame) {
            // Zoomed until it fits, the window goes on alone.
            again = static_cast<QDialog*>(frame.get())->exec() == kWindowFitsAgain;
            continue;
        }
        const auto outgrown = [&] {
            if (!fitsIn(dialog, availableAreaFor(dialog))) {
                again = true;
                dialog->hide(); // ends its modal run
            }
        };
        const QMetaObject::Connection zoomed =
            QObject::connect(&Zoom::notifier(), &Zoom::Notifier::changed, dialog, outgrown);
        // A window that grows by itself (the exercises' strip) likewise.
        QMetaObject::Connection grown;
        if (auto* tool = qobject_cast<ToolWindow*>(dialog))
            grown = QObject::connect(tool, &ToolWindow::resizedByItself, dialog, outgrown);
        dialog->exec();
        QObject::disconnect(zoomed);
        QObject::disconnect(grown);
    }
    return true;
}
