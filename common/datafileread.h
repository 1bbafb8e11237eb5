#pragma once

#include <QByteArray>
#include <QString>

// Reading the program's own files (definitions, formula sheets): only a regular file is opened,
// without blocking, and never read past its size limit, so that a device, a pipe or a folder
// put in its place ends at once and reads as a missing file.

enum class DataFileProblem {
    None,
    Missing,    // absent, or not a regular file
    TooLarge,   // more bytes than the limit
    Unreadable, // a regular file that could not be opened or read
};

struct DataFileBytes {
    QByteArray bytes;
    DataFileProblem problem = DataFileProblem::None;
    bool ok() const { return problem == DataFileProblem::None; }
};

DataFileBytes readDataFile(const QString& path, qint64 limit);

// The same test without reading, for a file another reader opens by name (the settings): what
// readDataFile would find wrong with it, without the read errors.
DataFileProblem dataFileProblem(const QString& path, qint64 limit);
