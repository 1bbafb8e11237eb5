#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every window of the program by class name, the main window included.
QWidget* createWindow(const QString& className, QWidget* parent = nullptr);
bool isToolWindow(const QString& className);
QStringList windowNames();

// Lets any window open the tool windows by name.
void installWindowCatalogue();
