#pragma once

#include <QFont>
#include <cmath>

// A chart's title: its texts' font, bold and a quarter larger (the zoom may give the font in
// pixels or in points).
inline QFont chartTitleFont(const QFont& font) {
    QFont title = font;
    title.setBold(true);
    if (font.pixelSize() > 0)
        title.setPixelSize(int(std::lround(font.pixelSize() * 1.25)));
    else
        title.setPointSizeF(font.pointSizeF() * 1.25);
    return title;
}
