/*
 * Chooses a help document and hands it to the desktop. F1 passes the window's object name to
 * showContextHelp, which settles on a page or the home page and opens it. The home page is one
 * shared string, and until readHelpConfiguration has run it is the built-in default.
 */
#include "toolkit/help.h"

#include "common/datafolder.h"
#include "common/settings.h"
#include "common/windowdescriptor.h"
#include "toolkit/messagebox.h"
#include "toolkit/shell.h"

#include <QAction>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace {
QString& configured() {
    static QString document = kHelpDocument;
    return document;
}
} // namespace

void openHelpDocument(const QString& relativePath) {
    const QFileInfo file(dataFile(relativePath));
    if (!file.isFile() || !openWithShell(QUrl::fromLocalFile(file.absoluteFilePath())))
        showMessage(kHelpMissingMessage);
}

void readHelpConfiguration() {
    configured() = programSetting(kHelpNamespaceKey, kHelpDocument);
}

QString configuredHelpDocument() {
    return configured();
}

QString helpPageOf(const QString& windowClass) {
    const WindowDescriptor* window = descriptorOf(windowClass);
    return window ? window->helpPage : QString();
}

QString contextHelpDocument(const QString& windowClass) {
    const QString home = configuredHelpDocument();
    const QString page = helpPageOf(windowClass);
    // A compiled help file is one document: it opens whole.
    if (page.isEmpty() || !home.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive))
        return home;
    // path() gives "." for a name without a folder. Home "Aide/projet.html" and page "x.html" give
    // "Aide/x.html"; home "projet.html" gives plain "x.html".
    const QString path = QFileInfo(home).path();
    const QString beside = path == QStringLiteral(".") ? page : path + u'/' + page;
    return QFileInfo(dataFile(beside)).isFile() ? beside : home;
}

void showContextHelp(const QString& windowClass) {
    openHelpDocument(contextHelpDocument(windowClass));
}

QAction* installContextHelp(QWidget* window) {
    auto* action = new QAction(kContextHelpCaption, window);
    action->setObjectName(QStringLiteral("ContextHelpAction"));
    action->setShortcut(Qt::Key_F1);
    action->setShortcutContext(Qt::WindowShortcut);
    // The name is read at each trigger, so it may still be set after this call.
    QObject::connect(action, &QAction::triggered, window,
                     [window] { showContextHelp(window->objectName()); });
    // The shortcut works only once the action is added to a widget; being its child is not enough.
    window->addAction(action);
    return action;
}
