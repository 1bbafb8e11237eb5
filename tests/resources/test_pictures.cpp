/*
 * Walks the pictures embedded as Qt resources and renders each SVG on a white image, to show that
 * it parses, has a size and leaves a visible mark.
 */
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

TEST(Pictures, EveryEmbeddedPictureIsAValidDrawing) {
    int count = 0;
    QDirIterator it(QStringLiteral(":/pictures"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QStringLiteral(".svg")))
            continue;
        ++count;
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid()) << path.toStdString();
        EXPECT_FALSE(renderer.defaultSize().isEmpty()) << path.toStdString();
        // Something is actually drawn: not every pixel stays white.
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; y += 2)
            for (int x = 0; x < image.width() && !drawn; x += 2)
                drawn = image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(drawn) << path.toStdString();
    }
    // Without a minimum count, an absent or empty resource folder would skip the loop and let the
    // test pass.
    EXPECT_GE(count, 3);
}

} // namespace
