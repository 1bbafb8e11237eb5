#pragma once

#include <QString>

class QAction;
class QWidget;

inline const QString kHelpDocument = QStringLiteral("Aide/projet.html");
inline const QString kHelpMissingMessage =
    QStringLiteral("le fichier d'aide n'est pas a sa bonne place");
inline const QString kHelpNamespaceKey = QStringLiteral("HelpProvider1.HelpNamespace");

// Opens a document of the program's data folder through the desktop (the pupil's browser for
// the HTML help); a document that is missing, or that the desktop cannot open, gives the
// help-file message.
void openHelpDocument(const QString& relativePath);

// The help document of the configuration file, read once at start-up (the usual document
// when the setting is missing): the home page of the help. A setting naming another document,
// a compiled help file say, is honoured.
QString configuredHelpDocument();
void readHelpConfiguration();

// The page of the help that explains a window, by its class name: the one its descriptor
// names (common/windowdescriptor.h); empty for a name without one.
QString helpPageOf(const QString& windowClass);

// The document F1 opens in a window: its own page, beside the home page; the home page itself
// for a window without a page of its own, or when the configured help has no such page (a
// compiled help file).
QString contextHelpDocument(const QString& windowClass);

// The help of that window.
void showContextHelp(const QString& windowClass);

inline const QString kContextHelpCaption = QStringLiteral("Aide sur cette fenêtre");
// A tool window's help entry "Aide sur cette fenêtre" (F1, `ContextHelpAction`), owned by the
// window and shown in its context menu: the help of the window, by its object name.
QAction* installContextHelp(QWidget* window);
