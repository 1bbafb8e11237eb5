/*
 * Passes a URL to the process-wide sink if one is set, else to the desktop; an empty sink restores
 * the latter.
 */
#include "toolkit/shell.h"

#include <QDesktopServices>

#include <utility>

namespace {
ShellSink& sink() {
    static ShellSink s;
    return s;
}
} // namespace

ShellSink setShellSink(ShellSink s) {
    return std::exchange(sink(), std::move(s));
}

bool openWithShell(const QUrl& url) {
    if (sink())
        return sink()(url);
    return QDesktopServices::openUrl(url);
}
