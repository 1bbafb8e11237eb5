#include "tools/mathivo-drive/driver.h"

#include "common/settings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

int main(int argc, char* argv[]) {
    // Headless unless a platform is chosen explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A run leaves the user's own settings alone (a click on the zoom or on step by step would
    // change how Mathivo next starts): it reads and writes a fresh folder of its own, unless
    // XDG_CONFIG_HOME names one, as a test that checks what is remembered does.
    std::unique_ptr<QTemporaryDir> ownSettings;
    if (configHomeFromEnvironment().isEmpty()) {
        ownSettings = std::make_unique<QTemporaryDir>();
        if (!ownSettings->isValid()) {
            QTextStream(stderr) << "mathivo-drive: dossier des réglages impossible à créer : "
                                << ownSettings->errorString() << '\n';
            return 1;
        }
        qputenv("XDG_CONFIG_HOME", ownSettings->path().toUtf8());
    }
    QApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    return runDriver(QApplication::arguments().mid(1), out, err);
}
