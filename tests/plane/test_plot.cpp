#include "plane/plot.h"

#include "tests/plane/pixels.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage paper() {
    QImage image(plot::kAreaSize, plot::kAreaSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    plot::paintGrid(painter);
    return image;
}

TEST(Plot, GridHasLinesEverySixteenPixelsAndTwoThickAxes) {
    const QImage image = paper();
    const QRgb white = qRgb(255, 255, 255), blue = qRgb(150, 181, 255), axis = qRgb(139, 0, 0);
    for (int i = 16; i <= 384; i += 16) {
        // The axes replace the grid lines at column 192 = 12 × 16 and row 208 = 13 × 16. One index
        // serves both directions, so both values are skipped in both.
        if (i == 192 || i == 208)
            continue; // under an axis or its shadow
        EXPECT_EQ(image.pixel(i, 5), blue) << "colonne " << i;
        EXPECT_EQ(image.pixel(5, i), blue) << "ligne " << i;
    }
    // 15 and 17 hold the line at 16 to a width of one pixel, as 383 and 385 do for the last line
    // at 384. 0 and 399 show that the area has no border.
    for (int i : {0, 1, 15, 17, 200, 383, 385, 399}) {
        EXPECT_EQ(image.pixel(i, 5), white) << "colonne " << i;
        EXPECT_EQ(image.pixel(5, i), white) << "ligne " << i;
    }
    for (int i : {207, 208}) {
        EXPECT_EQ(image.pixel(5, i), axis) << "ligne " << i;
        EXPECT_EQ(image.pixel(399, i), axis) << "ligne " << i;
    }
    // Unlike the horizontal axis, which covers rows 207 and 208, the vertical one stops short of
    // its own coordinate: column 192 holds its shadow.
    for (int i : {190, 191}) {
        EXPECT_EQ(image.pixel(i, 5), axis) << "colonne " << i;
        EXPECT_EQ(image.pixel(i, 399), axis) << "colonne " << i;
    }
    EXPECT_EQ(image.pixel(5, 206), white);
    EXPECT_EQ(image.pixel(189, 5), white);
    // A faint grey shadow below the horizontal axis and right of the vertical one.
    const QColor shadow = image.pixelColor(5, 209);
    EXPECT_EQ(shadow.red(), shadow.green());
    EXPECT_EQ(shadow.green(), shadow.blue());
    EXPECT_GT(shadow.red(), 180);
    EXPECT_LT(shadow.red(), 255);
    EXPECT_NE(image.pixel(192, 5), blue);
    EXPECT_NE(image.pixel(192, 5), white);
}

QImage segment(QPoint from, QPoint to, const QColor& color, int width) {
    QImage image(plot::kAreaSize, plot::kAreaSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    plot::paintSegment(painter, from, to, color, width);
    return image;
}

TEST(Plot, SegmentIsCentredOnTheLineWithFlatEnds) {
    const QColor violet(128, 0, 128);
    // A width of 8 around y = 100 gives rows 100 - 4 to 100 + 3. Along the line, column 50 is
    // painted and column 150 is not, so the end coordinate is exclusive.
    const QImage wide = segment(QPoint(50, 100), QPoint(150, 100), violet, 8);
    EXPECT_EQ(rowsIn(wide, 100, violet), range(96, 103));
    EXPECT_EQ(wide.pixelColor(50, 100), violet);
    EXPECT_EQ(wide.pixelColor(149, 100), violet);
    EXPECT_EQ(wide.pixelColor(49, 100).alpha(), 0);
    EXPECT_EQ(wide.pixelColor(150, 100).alpha(), 0);

    const QImage two = segment(QPoint(60, 50), QPoint(60, 300), Qt::black, 2);
    std::vector<int> columns;
    for (int x = 0; x < two.width(); ++x)
        if (two.pixelColor(x, 200) == QColor(Qt::black))
            columns.push_back(x);
    EXPECT_EQ(columns, range(59, 60));
    EXPECT_EQ(rowsIn(segment(QPoint(0, 20), QPoint(399, 20), Qt::red, 1), 200, Qt::red).size(), 1u);
}

TEST(Plot, SegmentIsCutAtTheEdgeOfTheArea) {
    const QColor cyan(0, 255, 255);
    // (20 ; 0) lies at column 512.
    const QImage right = segment(QPoint(192, 208), QPoint(512, 208), cyan, 2);
    EXPECT_EQ(right.pixelColor(399, 208), cyan);
    EXPECT_EQ(right.pixelColor(192, 208), cyan);
    EXPECT_EQ(right.pixelColor(191, 208).alpha(), 0);

    // Pixels at the ends of the 32-bit range still give the visible part of the line.
    const QImage far = segment(QPoint(192, 208), QPoint(2147483647, 208), cyan, 2);
    EXPECT_EQ(far.pixelColor(399, 208), cyan);
    EXPECT_EQ(far.pixelColor(192, 207), cyan);
    // The two ends are 4294967294 pixels apart, a difference that does not fit a 32-bit int, so
    // the cutting has to work in a wider type.
    const QImage diagonal =
        segment(QPoint(-2147483647, -2147483647), QPoint(2147483647, 2147483647), Qt::black, 1);
    for (int i : {0, 100, 200, 399})
        EXPECT_EQ(diagonal.pixelColor(i, i), QColor(Qt::black)) << i;

    // The line is highest in number at y = -10, and half its width adds 4, so even its lower edge
    // stays above row 0.
    const QImage missed = segment(QPoint(-50, -50), QPoint(500, -10), Qt::black, 8);
    for (int x = 0; x < 400; x += 7)
        for (int y = 0; y < 400; y += 7)
            ASSERT_EQ(missed.pixelColor(x, y).alpha(), 0) << x << ' ' << y;
}

} // namespace
