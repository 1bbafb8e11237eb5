#include "common/conversions.h"
#include "common/decimal.h"
#include "exercises/drawsmeasures.h"
#include "plane/pointcalculations.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

// The coordinate-plane window: the length, the vector or the midpoint of a segment AB or CD,
// its two points only typed; or whether the vectors AB and CD are collinear, the four points
// typed, as many collinear as not. The boxes take three characters.
namespace Exercises::Drawing {

namespace {

using Answers::Rounding;

enum class Question { Length, Vector, Midpoint, Collinearity };

// A coordinate is a whole number of tenths; the level says which the boxes can hold.
struct LevelRules {
    int wholeLow, wholeHigh; // whole coordinates
    bool tenths;             // or, half of the time, a positive decimal below 10 ("3,7")
    std::vector<Question> questions;
    Rounding lengthRounding;
};

// Facile: whole coordinates from 0 to 10; Moyen: from -10 to 10, and collinearity; Difficile:
// whole from -20 to 20 or decimals from 0,1 to 9,9, the length to the hundredth.
const LevelRules kLevels[] = {
    {0, 10, false, {Question::Length, Question::Vector, Question::Midpoint}, Rounding::ToTenth},
    {-10,
     10,
     false,
     {Question::Length, Question::Vector, Question::Midpoint, Question::Collinearity},
     Rounding::ToTenth},
    {-20,
     20,
     true,
     {Question::Length, Question::Vector, Question::Midpoint, Question::Collinearity},
     Rounding::ToHundredth},
};

// A coordinate in tenths, and whether the level's boxes can hold it.
bool holds(const LevelRules& rules, int64_t tenths) {
    if (tenths % 10 == 0)
        return tenths >= rules.wholeLow * 10 && tenths <= rules.wholeHigh * 10;
    return rules.tenths && tenths > 0 && tenths < 100;
}

int64_t drawCoordinate(const LevelRules& rules, RandomGenerator& generator) {
    if (rules.tenths && generator.below(2) == 0) {
        int64_t t = 0;
        while (t % 10 == 0)
            t = generator.between(1, 99);
        return t;
    }
    return 10 * generator.between(rules.wholeLow, rules.wholeHigh);
}

QString textOf(int64_t tenths) {
    const Decimal d = Decimal::fromDigits(tenths < 0, std::to_string(std::abs(tenths)), 1);
    QString text = ToText(d);
    if (text.endsWith(QStringLiteral(",0")))
        text.chop(2);
    return text;
}

struct Point {
    int64_t x, y;
};

Point drawPoint(const LevelRules& rules, RandomGenerator& generator) {
    const int64_t x = drawCoordinate(rules, generator);
    return {x, drawCoordinate(rules, generator)};
}

PointTexts textsOf(Point p) {
    return {textOf(p.x), textOf(p.y)};
}

QString named(const QString& name, const PointTexts& p) {
    return name + u'(' + p.x + QStringLiteral(" ; ") + p.y + u')';
}

// "Vecteur AB(6 ; -6)", "Milieu I(0,5 ; 1)": the two coordinates between the brackets.
std::optional<std::pair<QString, QString>> coordinatesIn(const QString& line) {
    const qsizetype open = line.indexOf(u'('), close = line.lastIndexOf(u')');
    if (open < 0 || close < open)
        return std::nullopt;
    const QStringList parts = line.sliced(open + 1, close - open - 1).split(QStringLiteral(" ; "));
    if (parts.size() != 2)
        return std::nullopt;
    return std::pair{parts[0], parts[1]};
}

const QString kBoxes[8] = {QStringLiteral("TextBox1"), QStringLiteral("TextBox2"),
                           QStringLiteral("TextBox3"), QStringLiteral("TextBox4"),
                           QStringLiteral("TextBox5"), QStringLiteral("TextBox6"),
                           QStringLiteral("TextBox7"), QStringLiteral("TextBox8")};

// What the window writes for these points, as it writes it.
struct Written {
    std::array<QString, kSegmentLineCount> ab, cd;
    std::array<QString, kCollinearityLineCount> collinearity;
};
Written workedOut(const PointBoxes& points) {
    Written w;
    workOutPoints(points, {[](Segment, QPoint, QPoint) {},
                           [&](Segment s, const std::array<QString, kSegmentLineCount>& lines) {
                               (s == Segment::AB ? w.ab : w.cd) = lines;
                           },
                           [&](const std::array<QString, kCollinearityLineCount>& lines) {
                               w.collinearity = lines;
                           }});
    return w;
}

std::optional<Drawn> segmentQuestion(const LevelRules& rules, Question q,
                                     RandomGenerator& generator) {
    const bool cd = generator.below(2) == 1;
    const SegmentNames& names = cd ? kSegmentCD : kSegmentAB;
    const Point p = drawPoint(rules, generator), r = drawPoint(rules, generator);
    if (p.x == r.x && p.y == r.y)
        return std::nullopt;
    PointBoxes points;
    points[cd ? 2 : 0] = textsOf(p);
    points[cd ? 3 : 1] = textsOf(r);
    const Written w = workedOut(points);
    const auto& lines = cd ? w.cd : w.ab;
    Drawn d;
    const size_t first = cd ? 4 : 0;
    d.boxes = {{kBoxes[first], points[first / 2].x},
               {kBoxes[first + 1], points[first / 2].y},
               {kBoxes[first + 2], points[first / 2 + 1].x},
               {kBoxes[first + 3], points[first / 2 + 1].y}};
    const QString data =
        QStringLiteral("Dans un repère, on donne les points %1 et %2.")
            .arg(named(names.first, points[first / 2]), named(names.second, points[first / 2 + 1]));
    if (q == Question::Length) {
        const QString exact = valueAtEnd(lines[3]);
        if (exact.isEmpty() || !clearOfHalfStep(exact, rules.lengthRounding))
            return std::nullopt;
        d.question = data + QStringLiteral(" Calcule la longueur %1 %2.")
                                .arg(names.segment,
                                     roundedPhrase(rules.lengthRounding, Answers::Unit::None));
        d.expected = decimalAnswer(exact, rules.lengthRounding, Answers::Unit::None);
        return d;
    }
    const auto xy = coordinatesIn(lines[q == Question::Vector ? 6 : 10]);
    if (!xy)
        return std::nullopt;
    d.question =
        data + (q == Question::Vector
                    ? QStringLiteral(" Calcule les coordonnées du vecteur %1.").arg(names.segment)
                    : QStringLiteral(" Calcule les coordonnées du milieu %1 de [%2].")
                          .arg(names.midpoint, names.segment));
    d.expected.kind = AnswerKind::Point;
    d.expected.x = xy->first;
    d.expected.y = xy->second;
    d.expected.text = u'(' + xy->first + QStringLiteral(" ; ") + xy->second + u')';
    return d;
}

// D = C + t × the smallest step along AB, t a whole number, D held by the boxes.
std::optional<Point> collinearEnd(const LevelRules& rules, Point a, Point b, Point c,
                                  RandomGenerator& generator) {
    const int64_t u = b.x - a.x, v = b.y - a.y;
    const int64_t g = std::gcd(u, v);
    const int64_t su = u / g, sv = v / g;
    const int64_t span = 10 * (rules.wholeHigh - rules.wholeLow) + 100;
    const int64_t most = span / std::max(std::abs(su), std::abs(sv));
    const int64_t t = generator.between(-most, most);
    const Point d{c.x + t * su, c.y + t * sv};
    if (t == 0 || !holds(rules, d.x) || !holds(rules, d.y))
        return std::nullopt;
    return d;
}

std::optional<Drawn> collinearityQuestion(const LevelRules& rules, bool collinear,
                                          RandomGenerator& generator) {
    const Point a = drawPoint(rules, generator), b = drawPoint(rules, generator),
                c = drawPoint(rules, generator);
    if (a.x == b.x && a.y == b.y)
        return std::nullopt;
    const std::optional<Point> d =
        collinear ? collinearEnd(rules, a, b, c, generator) : drawPoint(rules, generator);
    if (!d || (c.x == d->x && c.y == d->y))
        return std::nullopt;
    const PointBoxes points{textsOf(a), textsOf(b), textsOf(c), textsOf(*d)};
    const Written w = workedOut(points);
    const bool yes =
        w.collinearity[2].endsWith(QStringLiteral("Alors les vecteurs sont colinéaires"));
    const bool no =
        w.collinearity[2].endsWith(QStringLiteral("Alors les vecteurs ne sont pas colinéaires"));
    // As many collinear as not: the draw is made again when its verdict is not the one chosen.
    if (!(yes || no) || yes != collinear)
        return std::nullopt;
    Drawn drawn;
    for (size_t k = 0; k < 4; ++k) {
        drawn.boxes.push_back({kBoxes[2 * k], points[k].x});
        drawn.boxes.push_back({kBoxes[2 * k + 1], points[k].y});
    }
    drawn.question =
        QStringLiteral("Dans un repère, on donne les points %1, %2, %3 et %4. Les "
                       "vecteurs AB et CD sont-ils colinéaires ?")
            .arg(named(QStringLiteral("A"), points[0]), named(QStringLiteral("B"), points[1]),
                 named(QStringLiteral("C"), points[2]), named(QStringLiteral("D"), points[3]));
    drawn.expected.kind = AnswerKind::Verdict;
    drawn.expected.yes = yes;
    drawn.expected.text = yes ? QStringLiteral("oui") : QStringLiteral("non");
    return drawn;
}

} // namespace

Drawn drawPlane(Level level, RandomGenerator& generator) {
    const LevelRules& rules = atLevel(kLevels, level);
    // The question first, then (for collinearity) the verdict, then the points.
    const Question q = rules.questions[size_t(generator.below(rules.questions.size()))];
    const bool collinear = q == Question::Collinearity && generator.below(2) == 0;
    return firstValid([&] {
        return q == Question::Collinearity ? collinearityQuestion(rules, collinear, generator)
                                           : segmentQuestion(rules, q, generator);
    });
}

} // namespace Exercises::Drawing
