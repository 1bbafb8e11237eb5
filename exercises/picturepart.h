#pragma once

#include <QByteArray>
#include <QRectF>

// The part of a window's picture (SVG) that shows within a rectangle of it: the drawing's
// top-level elements that lie outside are left out, the definitions kept. A figure on a page
// then holds only what it shows: no text hidden under its clip, a smaller file.
QByteArray pictureWithin(const QByteArray& svg, const QRectF& area);
