#pragma once

#include <QUrl>
#include <functional>

// Hands a document, a web address or a "mailto:" address to the desktop, which opens it with
// the program associated with it. Returns at once; false when the desktop refused.
bool openWithShell(const QUrl& url);

// Tests and tools take the requests instead; the sink's answer is the desktop's.
using ShellSink = std::function<bool(const QUrl&)>;
// Returns the sink it replaces.
ShellSink setShellSink(ShellSink sink);
