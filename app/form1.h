#pragma once

#include <QMainWindow>

class QMenu;
struct MenuEntry;

// The main window: the menu and the launcher buttons that open the tool windows, and help.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

private slots:
    void AideGeneralToolStripMenuItem_Click();
    void QuitterToolStripMenuItem_Click();
    void FeuilleExercicesToolStripMenuItem_Click();
    void OuvrirFeuilleToolStripMenuItem_Click();

private:
    void addMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries);
    void open(const QString& windowClass);
};
