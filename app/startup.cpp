#include "app/startup.h"

#include "app/form1.h"
#include "app/windowcatalogue.h"
#include "toolkit/help.h"
#include "toolkit/screenfit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QThreadPool>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

bool displayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

int reportNoDisplay() {
    std::fputs("Mathivo : aucun affichage graphique (DISPLAY n'est pas défini), "
               "impossible d'ouvrir la fenêtre.\n",
               stderr);
    return 1;
}

bool installToolkitTranslation() {
    static const bool installed = [] {
        // Dates and numbers in Qt's own dialogs in the French way as well.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_fr"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return false;
        }
        return QCoreApplication::installTranslator(translator);
    }();
    return installed;
}

void prepareApplication() {
    // The system's fonts are listed (fontconfig's files read) in a thread of their own while the
    // rest of the start-up and the first window's construction run; the first text measured
    // waits for the list if it is not done.
    QThreadPool::globalInstance()->start([] { (void)QFontDatabase::families(); });
    QApplication::setApplicationName(QStringLiteral("Mathivo"));
    // The desktop entry's name: a Wayland desktop finds the icon and the menu entry by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.mathivo.Mathivo"));
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion")))
        QApplication::setStyle(QStringLiteral("Fusion"));
    installToolkitTranslation();
    QApplication::processEvents();

    installWindowCatalogue();
    readHelpConfiguration();
}

void prepareCommandLine() {
    QApplication::setApplicationName(QStringLiteral("Mathivo"));
    installWindowCatalogue();
}

int runMathivo(QApplication& app) {
    prepareApplication();

    Form1 window;
    // On a screen too small for it, the main window's body scrolls under its menu bar.
    fitMainWindow(&window, availableAreaFor(&window));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), window.frameGeometry().size());
        r.moveCenter(screen->availableGeometry().center());
        window.move(r.topLeft());
    }
    window.show();
    return app.exec();
}
