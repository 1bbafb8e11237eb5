// Renders the program's icon into the sizes of the desktop's icon theme:
//   mathivo-render-icon ICON.svg FOLDER SIZE...  writes FOLDER/<size>x<size>/apps/mathivo.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The platform is picked while the application object is built, so the default must be in the
    // environment before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() < 3) {
        std::fputs("usage: mathivo-render-icon ICON.svg FOLDER SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "mathivo-render-icon: %s is not a valid picture\n",
                     qPrintable(args[0]));
        return 1;
    }
    // Sizes are checked and written one by one: a bad size ends the run with the icons before it
    // already on disk.
    for (const QString& sizeText : args.mid(2)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "mathivo-render-icon: bad size %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, which would show wherever the picture paints
        // nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a target rectangle the picture is scaled to the whole image.
        renderer.render(&painter);
        // The painter must let go of the image before it is saved.
        painter.end();
        // One arg() fills both places of %2: size 48 gives FOLDER/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        // mkpath also succeeds when the folder is already there, so a second run overwrites the
        // icons.
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/mathivo.png"))) {
            std::fprintf(stderr, "mathivo-render-icon: cannot write in %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
