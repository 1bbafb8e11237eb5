#pragma once

#include <QColor>
#include <QImage>
#include <vector>

// What the plane's pictures show, pixel by pixel.

// The rows of `column` painted in `color`, top to bottom.
inline std::vector<int> rowsIn(const QImage& image, int column, const QColor& color) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(column, y) == color)
            rows.push_back(y);
    return rows;
}

// How many pixels are painted in `color`.
inline int pixelCount(const QImage& image, const QColor& color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

// first, first + 1, ..., last.
inline std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}
