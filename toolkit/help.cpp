#include "toolkit/help.h"

#include "common/datafolder.h"
#include "toolkit/messagebox.h"
#include "common/settings.h"
#include "toolkit/shell.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>
#include <QUrl>
#include <map>

namespace {
QString& configured() {
    static QString document = kHelpDocument;
    return document;
}

// One page per tool window; the chart of the dice's sums belongs to the dice experiment.
const std::map<QString, QString>& windowPages() {
    static const std::map<QString, QString> pages = {
        {QStringLiteral("Form2"), QStringLiteral("formes.html")},
        {QStringLiteral("Form4"), QStringLiteral("pythagore.html")},
        {QStringLiteral("Form5"), QStringLiteral("thales.html")},
        {QStringLiteral("Form6"), QStringLiteral("pgcd.html")},
        {QStringLiteral("Form7"), QStringLiteral("ppcm.html")},
        {QStringLiteral("Form8"), QStringLiteral("repere.html")},
        {QStringLiteral("Form9"), QStringLiteral("reciproque-pythagore.html")},
        {QStringLiteral("Form10"), QStringLiteral("reciproque-thales.html")},
        {QStringLiteral("Form11"), QStringLiteral("fractions.html")},
        {QStringLiteral("Form12"), QStringLiteral("triangle-quelconque.html")},
        {QStringLiteral("Form13"), QStringLiteral("trigonometrie.html")},
        {QStringLiteral("Form14"), QStringLiteral("nombres-premiers.html")},
        {QStringLiteral("Form16"), QStringLiteral("calculatrice.html")},
        {QStringLiteral("Form17"), QStringLiteral("grands-nombres.html")},
        {QStringLiteral("Form18"), QStringLiteral("racines-carrees.html")},
        {QStringLiteral("Form19"), QStringLiteral("probabilites.html")},
        {QStringLiteral("DistributionWindow"), QStringLiteral("probabilites.html")},
    };
    return pages;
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
    const auto it = windowPages().find(windowClass);
    return it == windowPages().end() ? QString() : it->second;
}

QString contextHelpDocument(const QString& windowClass) {
    const QString home = configuredHelpDocument();
    const QString page = helpPageOf(windowClass);
    // A compiled help file is one document: it opens whole.
    if (page.isEmpty() || !home.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive))
        return home;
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
    QObject::connect(action, &QAction::triggered, window,
                     [window] { showContextHelp(window->objectName()); });
    window->addAction(action);
    return action;
}
