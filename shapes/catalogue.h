#pragma once

#include "shapes/figure.h"

#include <vector>

// The two lists of the shape window, plane figures then solids, separators included. Pictures
// are numbered in catalogue order, plane figures first, separators skipped.
enum class FigureList { Plane, Solid };

const std::vector<Figure>& planeFigures(); // planefigures.cpp
const std::vector<Figure>& solids();       // solids.cpp

namespace Catalogue {

const std::vector<Figure>& entries(FigureList list);
// The picture of the entry at this position: :/pictures/shape<k>.svg; -1 for a separator.
int pictureNumber(FigureList list, int position);
QString picturePath(int pictureNumber);
// The first entry whose text begins with `text`, letter case ignored (accents are not); -1
// for none and for an empty text.
int firstMatch(FigureList list, const QString& text);
// The result captions shown while the list has no selection.
CaptionSet captionsWithoutSelection(FigureList list);

} // namespace Catalogue
