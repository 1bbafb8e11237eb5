#pragma once

#include <QString>

inline const QString kHelpDocument = QStringLiteral("Aide/projet.html");
inline const QString kHelpMissingMessage =
    QStringLiteral("le fichier d'aide n'est pas a sa bonne place");
inline const QString kHelpNamespaceKey = QStringLiteral("HelpProvider1.HelpNamespace");

// Opens a document of the program's data folder through the desktop (the pupil's browser for
// the HTML help); a document that is missing, or that the desktop cannot open, gives the
// help-file message.
void openHelpDocument(const QString& relativePath);

// The help document of the configuration file, read once at start-up (the usual document
// when the setting is missing). A setting naming another document, a compiled help file say,
// is honoured.
QString configuredHelpDocument();
void readHelpConfiguration();

// F1 in a tool window: the configured document, at the keyword "aide".
void showContextHelp();
