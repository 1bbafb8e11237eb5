/*
 * Turns the typed dimensions of a figure into its result texts, and supplies the captions beside
 * them. workOut wraps the boxes in a Dimensions and runs the figure's formulas, closures such as
 * number and fixedText make; a box is converted only when a formula reads it. workOut does not
 * test for empty boxes itself: that is the part of hasNeededBoxes, to be asked beforehand.
 */
#include "shapes/figure.h"

#include "common/conversions.h"
#include "common/decimal.h"

double Dimensions::a() const {
    return ToNumber(texts_.a);
}
double Dimensions::b() const {
    return ToNumber(texts_.b);
}
double Dimensions::c() const {
    return ToNumber(texts_.c);
}
Decimal Dimensions::decimalA() const {
    return ToDecimal(texts_.a);
}
Decimal Dimensions::decimalB() const {
    return ToDecimal(texts_.b);
}
Decimal Dimensions::decimalC() const {
    return ToDecimal(texts_.c);
}

const std::array<QString, kResultCount>& resultCaptions(CaptionSet set) {
    static const QString perimeter = QStringLiteral("Le Périmètre :");
    static const QString area = QStringLiteral("L'aire de la surface :");
    static const QString totalArea = QStringLiteral("L'aire de la surface totale :");
    static const QString volume = QStringLiteral("Le volume :");
    static const QString lateral = QStringLiteral("L'aire latérale :");
    // Indexed by the value of CaptionSet, so the rows must keep the order of the enum. A short row
    // is filled up with empty strings: PlaneTwo has two captions and four empty ones.
    static const std::array<QString, kResultCount> captions[] = {
        {perimeter, area},
        {perimeter, area, QStringLiteral("Le périmêtre du cercle de rayon b :")},
        {perimeter, area, QStringLiteral("Le rayon du cercle inscrit :"),
         QStringLiteral("Le rayon du cercle circonscrit :")},
        {area, volume},
        {area, volume, QStringLiteral("La hauteur :"),
         QStringLiteral("Le rayon de la sphère inscrit :"),
         QStringLiteral("Le rayon de la sphère circonscrit :"), QStringLiteral("La médiane :")},
        {totalArea, volume, lateral, QStringLiteral("L'aire de la base :")},
        {totalArea, volume, lateral, QStringLiteral("L'aire de la base de rayon a :"),
         QStringLiteral("L'aire de la base de rayon c :")},
    };
    return captions[static_cast<int>(set)];
}

QString inputCaption(const Figure& figure, int box) {
    const QString& own = figure.inputCaptions[size_t(box)];
    return own.isEmpty() ? kDefaultInputCaptions[size_t(box)] : own;
}

bool hasNeededBoxes(const Figure& figure, const BoxTexts& boxes) {
    // With needs = 5 (kBoxA and kBoxC), an empty b does not matter.
    return !((figure.needs & kBoxA) && boxes.a.isEmpty()) &&
           !((figure.needs & kBoxB) && boxes.b.isEmpty()) &&
           !((figure.needs & kBoxC) && boxes.c.isEmpty());
}

void workOut(const Figure& figure, const BoxTexts& boxes,
             const std::function<void(int, const QString&)>& write) {
    // Holds a reference to boxes, not a copy, so it must not outlive them.
    const Dimensions dimensions(boxes);
    for (int k = 0; k < kResultCount; ++k) {
        const ResultFormula& formula = figure.results[size_t(k)];
        // A result without a formula is still written, as an empty text, so a complete run hands
        // over all six.
        write(k + 1, formula ? formula(dimensions) : QString());
    }
}

ResultFormula number(std::function<double(const Dimensions&)> formula) {
    return [formula = std::move(formula)](const Dimensions& d) { return ToText(formula(d)); };
}

ResultFormula fixedText(const QString& text) {
    return [text](const Dimensions&) { return text; };
}
