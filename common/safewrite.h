#pragma once

#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// Writes a file so that a failure never costs the old one: the content goes to a temporary file
// beside the target, which replaces the target only once all of it is written, flushed and on
// disk. On any failure the temporary file is removed and the target is left as it was.
// `write` fills the device and returns false when it could not produce its content.
// Returns why the file was not written (a French phrase, for `notWrittenMessage`), or nothing
// when it was.
std::optional<QString> writeSafely(const QString& path,
                                   const std::function<bool(QIODevice&)>& write);

// "Le fichier <path> n'a pas pu être écrit : <reason>."
QString notWrittenMessage(const QString& path, const QString& reason);
