#pragma once

#include "common/publisher.h"
#include "toolkit/toolwindow.h"

class LinkLabel;
class QPushButton;
class QUrl;

// "A Propos de Mathivo": a frameless window whose picture carries the credits; its two links
// hand the publisher's contact address and web site to the desktop.
class Form15 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form15(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void LinkLabel1_LinkClicked();
    void LinkLabel2_LinkClicked();

private:
    static void open(const QUrl& address, const QString& failure);

    PublisherAddresses addresses_;
    LinkLabel* LinkLabel1; // contact
    LinkLabel* LinkLabel2; // web site
    QPushButton* Button1;  // close, over the drawn close mark
};
