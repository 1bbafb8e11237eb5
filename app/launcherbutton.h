#pragma once

#include <QPushButton>

// A launcher of the main window: its caption wraps onto several lines, and Enter presses it
// when it has the focus, as Space does.
class LauncherButton : public QPushButton {
    Q_OBJECT
public:
    LauncherButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
