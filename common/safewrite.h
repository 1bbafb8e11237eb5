#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Writes a file so that a failure never costs the old one: the content goes to a temporary file
// beside the target, which replaces the target only once all of it is written, flushed and on
// disk. On any failure the temporary file is removed and the target is left as it was.
// A symbolic link is written through: its target is the file replaced, the link stays.
// `write` fills the device and returns false when it could not produce its content.

// What became of a write: done, or why not (a French phrase, for `notWrittenMessage`).
struct WriteOutcome {
    bool written = false;
    QString reason; // empty when written
    explicit operator bool() const { return written; }
};

WriteOutcome writeSafely(const QString& path, const std::function<bool(QIODevice&)>& write);

// "Le fichier <path> n'a pas pu être écrit : <reason>."
QString notWrittenMessage(const QString& path, const QString& reason);
