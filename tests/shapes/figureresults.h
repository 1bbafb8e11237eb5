#pragma once

#include "shapes/catalogue.h"

#include <QStringList>

// A figure of the catalogue by its list entry, and its six results joined by ";".
inline const Figure& figureNamed(FigureList list, const QString& entry) {
    for (const Figure& f : Catalogue::entries(list))
        if (f.entry == entry)
            return f;
    throw std::invalid_argument(entry.toStdString());
}

// The results written before the routine stopped, in writing order, as "k=text".
inline QStringList writtenResults(const Figure& figure, const BoxTexts& boxes) {
    QStringList written;
    try {
        workOut(figure, boxes, [&](int k, const QString& text) {
            written << QStringLiteral("%1=%2").arg(k).arg(text);
        });
    } catch (...) {
        written << QStringLiteral("stopped");
    }
    return written;
}
