#pragma once

class QApplication;

// Whether a graphical display can be reached (or a platform was chosen explicitly).
bool displayAvailable();
// Says in one line that there is no display; the exit status to return.
int reportNoDisplay();

// Qt's own texts (the buttons of the file and print dialogs, a box's context menu) in French,
// whatever the system's language, from Qt's translation `qtbase_fr`; false when it is not
// installed (they then stay in English). Installed once.
bool installToolkitTranslation();

// What every start of Mathivo does before its first window, the program's and the driver's
// alike: its name, the style, Qt's own texts in French, the window catalogue, the help setting.
void prepareApplication();

// What a run of the command line does before its work: the program's name and its windows'
// records, without a window or Qt's own texts.
void prepareCommandLine();

// The start-up, then the main window and the event loop.
int runMathivo(QApplication& app);
