/*
 * Finds the folder of the program's own files at first need and keeps it in one static string,
 * which setDataFolder replaces and dataFile builds its paths on.
 */
#include "common/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& chosenFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString dataFolderBeside(const QString& binaryFolder) {
    // Installed: <prefix>/bin/mathivo and <prefix>/share/mathivo.
    const QString installed =
        QDir(binaryFolder).absoluteFilePath(QStringLiteral("../share/mathivo"));
    // Without the installed folder, the binary's own folder is the answer, and it is not checked.
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QDir::cleanPath(binaryFolder);
}

QString dataFolder() {
    if (chosenFolder().isEmpty())
        chosenFolder() = dataFolderBeside(QCoreApplication::applicationDirPath());
    return chosenFolder();
}

QString dataFile(const QString& relative) {
    return QDir(dataFolder()).filePath(relative);
}

void setDataFolder(const QString& folder) {
    chosenFolder() = folder;
}
