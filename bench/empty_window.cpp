// The floor of a window's opening: an empty QWidget, linked with the libraries the program
// loads, shown offscreen and saved as a picture (`mathivo-bench-empty-window png FILE`), as the
// driver does with a real window.
#include <QApplication>
#include <QTest>
#include <QWidget>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    QWidget window;
    window.resize(900, 660);
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window, 1000);
    QApplication::processEvents();
    if (args.size() >= 3 && args[1] == QStringLiteral("png"))
        return window.grab().save(args[2], "PNG") ? 0 : 1;
    return 0;
}
