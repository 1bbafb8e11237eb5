/*
 * Shows a frameless window with two links and a flat close button, and passes the contact address
 * or the web site to the desktop. Both link slots end in open(), as does Enter through the web
 * link's slot, and a message appears only when openWithShell() reports a failure. The addresses
 * are read once, at construction, and serve as link texts, as sources of the URLs and in the
 * messages.
 */
#include "app/form15.h"

#include "toolkit/controls.h"
#include "toolkit/linklabel.h"
#include "toolkit/messagebox.h"
#include "toolkit/shell.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {
const QString kNoMailProgram =
    QStringLiteral("Aucun programme de messagerie n'a pu s'ouvrir pour écrire à %1.");
const QString kNoBrowser = QStringLiteral("Aucun navigateur n'a pu s'ouvrir à l'adresse %1.");
} // namespace

Form15::Form15(QWidget* parent)
    : ToolWindow(staticMetaObject, Frame::Frameless, parent), addresses_(publisherAddresses()) {
    // The name is passed to placeControl() to place the link. The role becomes the accessible
    // name, so that a screen reader says what the address is for.
    auto link = [this](const QString& name, const QString& text, const QString& role) {
        auto* l = new LinkLabel(this);
        placeControl(l, name);
        setNormalFont(l, normalFont(11));
        l->setText(text);
        l->setAccessibleName(role);
        return l;
    };
    LinkLabel1 = link(QStringLiteral("LinkLabel1"), addresses_.contact,
                      QStringLiteral("Adresse de contact"));
    LinkLabel2 = link(QStringLiteral("LinkLabel2"), addresses_.webSite,
                      QStringLiteral("Site Web de Mathivo"));

    // The button has no caption, so the accessible name set next is what tells assistive tools its
    // purpose.
    Button1 = addButton(this, QStringLiteral("Button1"), QString());
    Button1->setAccessibleName(QStringLiteral("Fermer"));
    Button1->setFlat(true);
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; }"));
    setCloseButton(Button1);

    // Tab goes from the contact link to the close button and only then to the web link.
    chainTabOrder({LinkLabel1, Button1, LinkLabel2});

    connect(LinkLabel1, &QLabel::linkActivated, this, &Form15::LinkLabel1_LinkClicked);
    connect(LinkLabel2, &QLabel::linkActivated, this, &Form15::LinkLabel2_LinkClicked);
}

void Form15::keyPressEvent(QKeyEvent* event) {
    // The web link is the default control: Enter that no focused control took goes to it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        LinkLabel2_LinkClicked();
        // Returning without the base class leaves the event accepted, so the key is not handled a
        // second time.
        return;
    }
    ToolWindow::keyPressEvent(event);
}

void Form15::LinkLabel1_LinkClicked() {
    open(contactUrl(addresses_.contact), kNoMailProgram.arg(addresses_.contact));
}

void Form15::LinkLabel2_LinkClicked() {
    open(webSiteUrl(addresses_.webSite), kNoBrowser.arg(addresses_.webSite));
}

// The caller fills in the failure text beforehand, with the address as displayed and not the URL.
void Form15::open(const QUrl& address, const QString& failure) {
    if (!openWithShell(address))
        showMessage(failure);
}
