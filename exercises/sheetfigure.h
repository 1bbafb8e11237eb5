#pragma once

#include "exercises/exercise.h"

#include <QSizeF>
#include <QString>
#include <map>
#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;
class QWidget;

// The figure of an exercise on a sheet, drawn as vectors from the window loaded with the
// exercise (its results held back): the part of the window's picture its element `Figure`
// marks, with the boxes' data as plain text; the coordinate plane draws its grid and the
// exercise's points itself.
class SheetFigures {
public:
    SheetFigures();
    ~SheetFigures();
    SheetFigures(const SheetFigures&) = delete;
    SheetFigures& operator=(const SheetFigures&) = delete;

    // The figure's size in the window's picture pixels; empty when the window has none.
    QSizeF normalSize(QWidget* window, const Exercises::Exercise& exercise) const;

    // Draws the figure into `target` (its proportions kept, centred).
    void paint(QPainter& painter, QWidget* window, const Exercises::Exercise& exercise,
               const QRectF& target);

private:
    void paintWindowPart(QPainter& painter, QWidget* window, const QRectF& target);
    struct Picture;
    // The part of the window's picture its figure shows, read once for the sheet.
    Picture& pictureOf(QWidget* window);

    std::map<QString, std::unique_ptr<Picture>> pictures_;
};
