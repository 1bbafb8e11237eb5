#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Mathivo.ini, read as a desktop program reads its settings, key by key, the later file
// winning: the shipped defaults in the program's data folder, then the system's
// (/etc/xdg/Mathivo/Mathivo.ini, or each folder of XDG_CONFIG_DIRS), then the user's own
// ($XDG_CONFIG_HOME/Mathivo/Mathivo.ini, ~/.config by default). The user's choices made in the
// program (zoom, step by step) are written to the last one only, so an upgrade that replaces the
// shipped file loses nothing a teacher or a pupil set.
inline const QString kSettingsFile = QStringLiteral("Mathivo.ini");

// The files in the order they are read; the user's file last.
QStringList settingsFiles();
// $XDG_CONFIG_HOME/Mathivo/Mathivo.ini (~/.config/Mathivo/Mathivo.ini when unset).
QString userSettingsFile();
// XDG_CONFIG_HOME when it names a folder (an absolute path); empty when it is unset, empty or
// relative, which leaves the user's settings in ~/.config.
QString configHomeFromEnvironment();

// A value that is not one of its key's values reads as absent, so the file below decides: a
// user's file with an empty or mistyped line keeps the school's choice.

// The setting's text without surrounding blanks; the fallback when it is missing or blank in
// every file.
QString programSetting(const QString& key, const QString& fallback);

// A choice the user made in the program, from the same layered files, as the latest file holds
// it, whatever it is; the fallback when none holds it. The typed readers below are the ones to
// read a choice with.
QVariant userChoice(const QString& key, const QVariant& fallback);
// A choice that is on or off: "true", "yes", "on" or "1", "false", "no", "off" or "0", in any
// case (the program writes "true" and "false").
bool userSwitch(const QString& key, bool fallback);
// A choice that is one of a few whole numbers, written in digits ("150").
int userChoiceAmong(const QString& key, const QList<int>& values, int fallback);
// Remembers a choice in the user's file; false when it could not be written (the program goes
// on with the choice for this run).
bool rememberUserChoice(const QString& key, const QVariant& value);
