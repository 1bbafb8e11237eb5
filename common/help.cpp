/*
 * Opens help pages from the data folder through the desktop, and keeps the name of the configured
 * page in one string shared by the functions here. Until readHelpConfiguration runs, that string
 * is the default document.
 */
#include "common/help.h"

#include "common/datafolder.h"
#include "common/messagebox.h"
#include "common/settings.h"
#include "common/shell.h"

#include <QFileInfo>
#include <QUrl>

namespace {
// A static inside the function is built at the first call, and the reference returned lets
// readHelpConfiguration replace it.
QString& configured() {
    static QString document = kHelpDocument;
    return document;
}
} // namespace

void openHelpDocument(const QString& relativePath) {
    const QFileInfo file(dataFile(relativePath));
    // The shell is tried only for an existing regular file; a folder gets the message too.
    if (!file.isFile() || !openWithShell(QUrl::fromLocalFile(file.absoluteFilePath())))
        showMessage(kHelpMissingMessage);
}

void readHelpConfiguration() {
    configured() = programSetting(kHelpNamespaceKey, kHelpDocument);
}

QString configuredHelpDocument() {
    return configured();
}

void showContextHelp() {
    // The keyword "aide" names the first page of the help, where every document opens.
    openHelpDocument(configuredHelpDocument());
}
