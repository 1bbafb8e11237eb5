#pragma once

#include "exercises/exercise.h"

#include <QSizeF>

class QPainter;
class QRectF;
class QWidget;

// The figure of an exercise on a sheet, drawn as vectors from the window loaded with the
// exercise (its results held back): the part of the window's picture its element `Figure`
// marks, with the boxes' data as plain text; the coordinate plane draws its grid and the
// exercise's points itself.
namespace SheetFigure {

// The figure's size in the window's picture pixels; empty when the window has none.
QSizeF normalSize(QWidget* window, const Exercises::Exercise& exercise);

// Draws the figure into `target` (its proportions kept, centred).
void paint(QPainter& painter, QWidget* window, const Exercises::Exercise& exercise,
           const QRectF& target);

} // namespace SheetFigure
