#pragma once

#include <QString>

// Mathivo.ini, in the program's data folder: the help document and the addresses of whoever
// publishes Mathivo.
inline const QString kSettingsFile = QStringLiteral("Mathivo.ini");

// The setting's text without surrounding blanks; the fallback when it is missing or blank.
QString programSetting(const QString& key, const QString& fallback);
