#pragma once

#include "common/decimal.h"

#include <QString>
#include <array>
#include <functional>

// One figure of the shape catalogue, the one place it is described: its list entry, heading,
// picture, formula sheet, the boxes it needs, its captions and its result formulas. A list
// separator is a row with an empty entry.

// The three dimensions as typed in their boxes.
struct BoxTexts {
    QString a;
    QString b;
    QString c;
};

// The dimensions as the formulas read them: each use converts its box anew, so a box that is
// not a number stops the formula that reads it and no earlier one.
class Dimensions {
public:
    explicit Dimensions(const BoxTexts& texts) : texts_(texts) {}
    double a() const;
    double b() const;
    double c() const;
    Decimal decimalA() const;
    Decimal decimalB() const;
    Decimal decimalC() const;
    const BoxTexts& texts() const { return texts_; }

private:
    const BoxTexts& texts_;
};

// Bits of the boxes a figure needs filled before anything is computed.
enum NeededBox : unsigned { kBoxA = 1, kBoxB = 2, kBoxC = 4 };

// The six result captions a figure shows; an empty caption hides its result.
enum class CaptionSet {
    PlaneTwo,      // perimeter and area
    PlaneRing,     // and the perimeter of the inner circle
    PlaneRadii,    // and the radii of the inscribed and circumscribed circles
    SolidTwo,      // area and volume
    SolidRegular,  // the regular polyhedra: heights and radii
    SolidBase,     // total, lateral and base areas
    SolidTwoBases, // the truncated cone: both base areas
};
inline constexpr int kResultCount = 6;
const std::array<QString, kResultCount>& resultCaptions(CaptionSet set);

// A result's text from the boxes; empty (no function) for a result the figure does not have.
using ResultFormula = std::function<QString(const Dimensions&)>;

struct Figure {
    QString entry;   // the text in its list; empty for a separator
    QString heading; // written above the picture
    QString sheet;   // the name of its formula sheet in the sheet container
    unsigned needs = 0;
    CaptionSet captions = CaptionSet::PlaneTwo;
    // The captions of boxes a, b and c where they differ from the defaults.
    std::array<QString, 3> inputCaptions{};
    std::array<ResultFormula, kResultCount> results{};
    // The sheet box takes focus and scrolls while this figure is selected.
    bool activeSheet = false;

    bool isSeparator() const { return entry.isEmpty(); }
};

inline const std::array<QString, 3> kDefaultInputCaptions = {QStringLiteral("Longueur de a :"),
                                                             QStringLiteral("Longueur de b :"),
                                                             QStringLiteral("Longueur de c :")};

// The caption of box 0 (a), 1 (b) or 2 (c) for this figure.
QString inputCaption(const Figure& figure, int box);

// Whether every box the figure needs holds some text (a blank counts).
bool hasNeededBoxes(const Figure& figure, const BoxTexts& boxes);

// Works out results 1 to 6 in order and hands each over to `write` (result number 1 to 6,
// text) as soon as it is known. A box that a formula cannot read throws there, the earlier
// results already written.
void workOut(const Figure& figure, const BoxTexts& boxes,
             const std::function<void(int result, const QString& text)>& write);

// Helpers for the formula tables: a value shown through ToText, or a fixed text.
ResultFormula number(std::function<double(const Dimensions&)> formula);
ResultFormula fixedText(const QString& text);
