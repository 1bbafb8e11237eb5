#pragma once

#include <QLabel>

// A link label: green, never underlined, with a hand cursor; a left click, or Enter or Space
// while it has the focus, activates it (linkActivated with its text). It takes the press, so
// a click on it never starts dragging a frameless window.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
