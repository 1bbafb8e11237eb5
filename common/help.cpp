#include "common/help.h"

#include "common/messagebox.h"
#include "common/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {
QString& configured() {
    static QString document = kHelpDocument;
    return document;
}
} // namespace

void openHelpDocument(const QString& relativePath) {
    const QFileInfo file(QDir::current(), relativePath);
    if (!file.isFile() || !openWithShell(QUrl::fromLocalFile(file.absoluteFilePath())))
        showMessage(kHelpMissingMessage);
}

void readHelpConfiguration() {
    const QSettings settings(kSettingsFile, QSettings::IniFormat);
    const QString value = settings.value(kHelpNamespaceKey).toString().trimmed();
    configured() = value.isEmpty() ? kHelpDocument : value;
}

QString configuredHelpDocument() {
    return configured();
}

void showContextHelp() {
    // A compiled help file opens at its first page; the keyword "aide" names that page.
    openHelpDocument(configuredHelpDocument());
}
