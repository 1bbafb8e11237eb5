/*
 * Builds the main window from data: the constructor walks menuTree() for the menu bar and
 * launchers() for the buttons, so no single tool window is named here. An entry or button that
 * opens a window keeps just the class name of its target and hands it to open(); the other
 * commands go to their own slots or to actions made by Zoom and StepByStep. The window has a fixed
 * size, so a change of zoom redraws the contents, refits the window and then brings it back onto
 * the screen, in that order.
 */
#include "app/form1.h"

#include "app/launcherbutton.h"
#include "app/navigation.h"
#include "app/picturewidget.h"
#include "app/sheetdialog.h"
#include "common/windowdescriptor.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/help.h"
#include "toolkit/screenfit.h"
#include "toolkit/stepbystep.h"
#include "toolkit/windowopener.h"
#include "toolkit/zoom.h"
#include "toolkit/zoomedcontents.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>

namespace {
const QString kCredit = QStringLiteral(
    "Mathivo V 1.0 : les mathématiques du collège et du lycée, expliquées pas à pas");
} // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    installAccessibility();
    const WindowDescriptor& descriptor = descriptorOf(staticMetaObject);
    // The object name, the title and the picture come from the descriptor found through the
    // class's meta-object, so renaming the class or its descriptor changes what is found here.
    setObjectName(descriptor.className);
    setWindowTitle(descriptor.title);
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setNormalFont(this, normalFont(9));

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuStrip1"));
    bar->setAccessibleName(QStringLiteral("Menu principal"));
    // Each top entry becomes a menu whatever its command says, which holds because the tree's
    // roots are all sub-menus. Deeper levels are told apart in addMenuEntries().
    for (const MenuEntry& top : menuTree()) {
        QMenu* menu = bar->addMenu(top.caption);
        menu->menuAction()->setObjectName(top.name);
        addMenuEntries(menu, top.children);
    }

    auto* body = new PictureWidget(descriptor.picture, this);
    // The scale comes before drawAhead(), which draws for the size the widget has at that moment.
    // The other way round, the picture would be prepared at its normal size and not at the current
    // zoom.
    body->setScale(Zoom::factor());
    body->drawAhead();
    body->setObjectName(QStringLiteral("Body"));
    body->setAccessibleName(QStringLiteral("Les outils de Mathivo"));
    setCentralWidget(body);

    QWidget* previous = nullptr;
    for (const Launcher& l : launchers()) {
        auto* button = new LauncherButton(l.caption, body);
        button->setObjectName(l.name);
        // The place is given in unzoomed units, as placeOf() computes it.
        setNormalPlace(button, l.place);
        button->setCursor(Qt::PointingHandCursor);
        // The lambda runs long after the loop, when the list returned by launchers() is gone, so
        // it captures its own copy of the name and not a reference to l.
        const QString target = l.target;
        connect(button, &QPushButton::clicked, this, [this, target] { open(target); });
        // Each button is chained after the one before it. The list is already sorted by launcher
        // number, so Tab follows those numbers and not the positions on screen.
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }

    statusBar()->setObjectName(QStringLiteral("StatusStrip1"));
    statusBar()->setAccessibleName(QStringLiteral("Barre d'état"));
    statusBar()->setSizeGripEnabled(false);
    // A permanent part of the bar: the status tips of the menus clear only temporary
    // messages, and would wipe the credit line for good.
    auto* credit = new QLabel(kCredit, statusBar());
    credit->setObjectName(QStringLiteral("ToolStripStatusLabel1"));
    credit->setAccessibleName(QStringLiteral("Ligne d'état"));
    // The stretch of 1 lets the credit line take the free width of the bar.
    statusBar()->addPermanentWidget(credit, 1);

    adjustSize();
    // The size is fixed only now, once the menu bar, the body and the status bar all count in the
    // hint.
    setFixedSize(sizeHint());

    // At another zoom the launchers and the texts are drawn anew; a window grown past the
    // screen keeps its menu bar on it and scrolls its body.
    connect(&Zoom::notifier(), &Zoom::Notifier::changed, this, [this, body](double, double to) {
        // The contents and the body take the new factor before the window is fitted, so that the
        // fit works on the new sizes.
        Zoom::showContentsAt(this, to);
        body->setScale(to);
        fitMainWindow(this, availableAreaFor(this));
        // A hidden window has no position worth correcting, and an empty area gives no bounds to
        // hold it in. The area is asked for again here, after the fit.
        if (const QRect area = availableAreaFor(this); isVisible() && !area.isEmpty()) {
            // The outer size counts the frame, as x() and y() do. With an area 1920 wide from 0,
            // right() is 1919, hence the + 1: a window 1000 wide at x = 1200 moves to 920. One
            // 2000 wide would give an upper bound of -80, below the lower one, which std::clamp
            // does not allow; std::max raises it to 0, so the title bar's left end stays visible.
            const QSize outer = frameGeometry().size();
            move(std::clamp(x(), area.left(),
                            std::max(area.left(), area.right() + 1 - outer.width())),
                 std::clamp(y(), area.top(),
                            std::max(area.top(), area.bottom() + 1 - outer.height())));
        }
    });
}

// Turns one level of the tree into actions of the given menu, in the order of the entries, and
// calls itself for sub-menus. The entries are read only during the call: whatever a connection
// needs later is copied.
void Form1::addMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
        switch (e.command) {
        case MenuCommand::Separator:
            menu->addSeparator()->setObjectName(e.name);
            break;
        case MenuCommand::Submenu: {
            QMenu* sub = menu->addMenu(e.caption);
            sub->menuAction()->setObjectName(e.name);
            // The children go into the new sub-menu, so the nesting may be of any depth.
            addMenuEntries(sub, e.children);
            break;
        }
        case MenuCommand::OpenWindow: {
            QAction* action = menu->addAction(e.caption);
            action->setObjectName(e.name);
            // A copy for the lambda, as the tree is a temporary of the constructor's loop.
            const QString target = e.target;
            connect(action, &QAction::triggered, this, [this, target] { open(target); });
            break;
        }
        case MenuCommand::Help: {
            QAction* action = menu->addAction(e.caption);
            action->setObjectName(e.name);
            action->setShortcut(Qt::Key_F1);
            // F1 works while this window is the active one, without the menu being open.
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, this, &Form1::AideGeneralToolStripMenuItem_Click);
            break;
        }
        case MenuCommand::Zoom:
            // The entry marks only the place of these actions; its own name and caption are not
            // used, here and for StepByStep below.
            menu->addActions(Zoom::createActions(this));
            break;
        case MenuCommand::StepByStep:
            menu->addAction(StepByStep::createChoiceAction(this));
            break;
        // Both sheet commands are built alike and differ only in the slot, picked when the
        // connection is made.
        case MenuCommand::SheetDialog:
        case MenuCommand::OpenSheet: {
            QAction* action = menu->addAction(e.caption);
            action->setObjectName(e.name);
            connect(action, &QAction::triggered, this,
                    e.command == MenuCommand::SheetDialog
                        ? &Form1::FeuilleExercicesToolStripMenuItem_Click
                        : &Form1::OuvrirFeuilleToolStripMenuItem_Click);
            break;
        }
        case MenuCommand::Quit: {
            QAction* action = menu->addAction(e.caption);
            action->setObjectName(e.name);
            connect(action, &QAction::triggered, this, &Form1::QuitterToolStripMenuItem_Click);
            break;
        }
        }
    }
}

void Form1::open(const QString& windowClass) {
    openWindow(windowClass, this);
}

void Form1::AideGeneralToolStripMenuItem_Click() {
    openHelpDocument(kHelpDocument);
}

void Form1::FeuilleExercicesToolStripMenuItem_Click() {
    showModal(new SheetDialog(this));
}

void Form1::OuvrirFeuilleToolStripMenuItem_Click() {
    bool ok = false;
    const QString code =
        QInputDialog::getText(this, QStringLiteral("Ouvrir une feuille"),
                              QStringLiteral("Code de la feuille (imprimé au bas de ses pages) :"),
                              QLineEdit::Normal, QString(), &ok);
    // This tells Cancel from an empty answer: a confirmed empty text still goes on to
    // sheetDialogOfCode().
    if (!ok)
        return;
    // A null result means there is no dialog to show, and the command ends there.
    if (SheetDialog* dialog = sheetDialogOfCode(code, this))
        showModal(dialog);
}

void Form1::QuitterToolStripMenuItem_Click() {
    // The windows get their close events first; then the application is asked to end its event
    // loop.
    QApplication::closeAllWindows();
    QApplication::quit();
}
