#pragma once

#include <QString>

// The program's own files (factoriel.txt, Mathivo.ini, Aide/, formules/) live in its data
// folder, whatever the current folder is: beside the binary in a build folder, share/mathivo
// of the install prefix once installed. Found once, at the first call.
QString dataFolder();
// A file of the data folder, by its path relative to it ("formules/Formules.rtf").
QString dataFile(const QString& relative);
// Tests and tools point the program at another folder; an empty folder finds it again.
void setDataFolder(const QString& folder);

// The data folder of a program whose binary lies in this folder.
QString dataFolderBeside(const QString& binaryFolder);
