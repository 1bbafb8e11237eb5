#include "common/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& chosenFolder() {
    static QString folder;
    return folder;
}

QString findDataFolder() {
    const QString binary = QCoreApplication::applicationDirPath();
    // Installed: <prefix>/bin/mathivo and <prefix>/share/mathivo.
    const QString installed = QDir(binary).absoluteFilePath(QStringLiteral("../share/mathivo"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return binary;
}
} // namespace

QString dataFolder() {
    if (chosenFolder().isEmpty())
        chosenFolder() = findDataFolder();
    return chosenFolder();
}

QString dataFile(const QString& relative) {
    return QDir(dataFolder()).filePath(relative);
}

void setDataFolder(const QString& folder) {
    chosenFolder() = folder;
}
