#pragma once

#include <QStringList>

class QTextStream;

// Mathivo's command line: a sheet of exercises written as a PDF without any window
// (`mathivo --feuille --fenetres pgcd,pythagore --questions 3 --pdf feuille.pdf`, or
// `mathivo --feuille CODE --pdf feuille.pdf`), and the list of the options (`--help`).

// Whether the arguments (the program's name left out) ask for the list of the options.
bool asksForHelp(const QStringList& arguments);
// Whether they ask for something done without a window: a sheet, or any of its options.
bool asksForSheet(const QStringList& arguments);

// The options, in French.
QString commandLineHelp();

// Makes the sheet and writes its PDF, then prints its code on `out`; a French message on
// `err` and a non-zero status for anything that is not a sheet, and then no file.
int runSheetCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
