/*
 * Answers questions about the two figure lists by position, separators counted, and maps a
 * position to a picture number that leaves separators out.
 */
#include "shapes/catalogue.h"

namespace Catalogue {

const std::vector<Figure>& entries(FigureList list) {
    return list == FigureList::Plane ? planeFigures() : solids();
}

int pictureNumber(FigureList list, int position) {
    const std::vector<Figure>& figures = entries(list);
    if (position < 0 || size_t(position) >= figures.size() ||
        figures[size_t(position)].isSeparator())
        return -1;
    // Numbers start at 0 and solids carry on after the plane figures: with 10 plane figures, a
    // solid that follows one figure and one separator gets 10 + 1 = 11.
    int number = 0;
    if (list == FigureList::Solid)
        for (const Figure& f : planeFigures())
            number += f.isSeparator() ? 0 : 1;
    for (int i = 0; i < position; ++i)
        number += figures[size_t(i)].isSeparator() ? 0 : 1;
    return number;
}

QString picturePath(int pictureNumber) {
    return QStringLiteral(":/pictures/shape%1.svg").arg(pictureNumber);
}

int firstMatch(FigureList list, const QString& text) {
    // Every entry starts with an empty text, so it is turned away first.
    if (text.isEmpty())
        return -1;
    const std::vector<Figure>& figures = entries(list);
    for (size_t i = 0; i < figures.size(); ++i)
        if (figures[i].entry.startsWith(text, Qt::CaseInsensitive))
            return int(i);
    return -1;
}

CaptionSet captionsWithoutSelection(FigureList list) {
    return list == FigureList::Plane ? CaptionSet::PlaneTwo : CaptionSet::SolidTwo;
}

} // namespace Catalogue
