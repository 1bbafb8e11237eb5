/*
 * Opens windows by class name from a replaceable catalogue, or passes their names to a sink when
 * one is set, so that nothing is shown. Catalogue and sink are shared by the whole program without
 * a lock, and until a usable catalogue is set, openWindow returns false.
 */
#include "common/windowopener.h"

#include "common/screenfit.h"

#include <QDialog>
#include <memory>

#include <utility>

namespace {
WindowCatalogue& catalogue() {
    static WindowCatalogue c;
    return c;
}
OpenedWindowSink& sink() {
    static OpenedWindowSink s;
    return s;
}
} // namespace

void setWindowCatalogue(WindowCatalogue c) {
    catalogue() = std::move(c);
}

OpenedWindowSink setOpenedWindowSink(OpenedWindowSink s) {
    return std::exchange(sink(), std::move(s));
}

void showModal(QWidget* window) {
    // Takes ownership: the window is deleted on return, also when the sink got its name and no
    // dialog ran.
    std::unique_ptr<QWidget> owned(window);
    if (sink()) {
        sink()(window->objectName());
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->exec();
}

bool openWindow(const QString& className, QWidget* parent) {
    const WindowCatalogue& c = catalogue();
    if (!c.contains || !c.contains(className))
        return false;
    if (sink()) {
        sink()(className);
        return true;
    }
    std::unique_ptr<QWidget> window(c.create(className, parent));
    auto* dialog = qobject_cast<QDialog*>(window.get());
    if (!dialog)
        return true;
    if (const auto frame = scrolledFrameIfTooLarge(dialog, availableAreaFor(dialog)))
        static_cast<QDialog*>(frame.get())->exec();
    else
        dialog->exec();
    return true;
}
