#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every window of the program by class name, the main window included, from the windows'
// descriptors (common/windowdescriptor.h), registered at the first use at the latest.
QWidget* createWindow(const QString& className, QWidget* parent = nullptr);
bool isToolWindow(const QString& className);
// The windows that open by name, the main window first.
QStringList windowNames();

// Registers the descriptors of every folder of windows (once), so that any window opens the
// tool windows by name and reads its own record.
void installWindowCatalogue();
