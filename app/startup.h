#pragma once

class QApplication;

// Whether a graphical display can be reached (or a platform was chosen explicitly).
bool displayAvailable();
// Says in one line that there is no display; the exit status to return.
int reportNoDisplay();
// Styles, the window catalogue, the help setting, the main window and the event loop.
int runMathivo(QApplication& app);
