#pragma once

class QAction;

// A window's context menu lists every action the window holds, in the order given; a feature's
// actions form a group of their own, which begins with a line.
void beginGroup(QAction* first);
bool beginsGroup(const QAction* action);
