// The floor of a window's opening: a minimal Qt Widgets program, one window with one label,
// linked with the libraries the program loads.
//
//   mathivo-bench-empty-window png FILE   shown offscreen and saved as a picture, as the driver
//                                         does with a real window
//   mathivo-bench-empty-window paint      ends at its first paint
//   mathivo-bench-empty-window memory     ends at its first paint, printing its resident memory
#include "bench/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    QWidget window;
    window.resize(900, 660);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Une fenêtre et son texte"), &window));
    const QString mode = args.value(1);
    std::unique_ptr<FirstPaint::QuitAtFirstPaint> quit;
    if (mode == QStringLiteral("paint") || mode == QStringLiteral("memory"))
        quit = std::make_unique<FirstPaint::QuitAtFirstPaint>(&window,
                                                              mode == QStringLiteral("memory"));
    window.show();
    if (quit)
        return app.exec();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window, 1000);
    QApplication::processEvents();
    if (args.size() >= 3 && mode == QStringLiteral("png"))
        return window.grab().save(args[2], "PNG") ? 0 : 1;
    return 0;
}
