/*
 * Builds a button caption from two texts, or asks for both while either is empty; a space counts
 * as filled.
 */
#include "arith/twonumbercaption.h"

QString twoNumberCaption(const QString& quantity, const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty())
        return QStringLiteral("Remplissez les deux cases");
    return QStringLiteral("Calculer le ") + quantity + QStringLiteral(" de ") + first +
           QStringLiteral(" et de ") + second;
}
