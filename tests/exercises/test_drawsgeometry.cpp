/*
 * Draws a long list of exercises for each window and level, reads back the texts put in the boxes,
 * and works out from them what the question and the answer have to be. A checker per kind of
 * window returns an empty string for a draw that passes and a description of the fault otherwise;
 * a parameterised test picks the checker by window name. The checkers share helpers for the typed
 * form of a number and for comparing a decimal answer with a long double reference. The lists are
 * drawn once and kept, so that the tests on codes and on frequencies read the same draws as the
 * tests on correctness.
 */
#include "tests/exercises/drawchecks.h"

#include "common/conversions.h"
#include "exercises/draws.h"
#include "plane/pointcalculations.h"
#include "shapes/catalogue.h"
#include "triangles/generaltriangle.h"
#include "triangles/righttrigonometry.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <numeric>

// The draws of the measuring windows (the right triangle, any triangle, the coordinate plane,
// the shapes), each checked against its window's rules and level, against the answer worked
// out here on its own (long doubles, the geometry's formulas), and against the window's engine
// on the boxes.
namespace {

using Answers::Rounding;
using Answers::Unit;
using Exercises::AnswerKind;
using Exercises::Exercise;
using Exercises::Level;

// Draws are numbered from 0 to 9999 for each window and level. The tolerances of the frequency
// tests at the end are plain numbers chosen beside this one, so changing it means working them out
// again.
constexpr uint32_t kDrawsChecked = 10000;
constexpr long double kPi = std::numbers::pi_v<long double>;

// The static map keeps one list per window and level, filled on the first request. The returned
// reference stays valid when other lists are added, because a std::map does not move its elements.
// Position in the list equals draw number, and nothing locks the map, so calls must not run in
// parallel.
const std::vector<Exercise>& drawsOf(const QString& window, Level level) {
    static std::map<std::pair<QString, Level>, std::vector<Exercise>> drawn;
    std::vector<Exercise>& list = drawn[{window, level}];
    if (list.empty())
        for (uint32_t draw = 0; draw < kDrawsChecked; ++draw)
            list.push_back(Exercises::drawExercise(window, level, draw));
    return list;
}

// A box named twice would keep its last text only, so the counts the callers require on the map
// also catch a repeated box.
QMap<QString, QString> boxesOf(const Exercise& e) {
    QMap<QString, QString> boxes;
    for (const Exercises::BoxText& b : e.boxes)
        boxes.insert(b.box, b.text);
    return boxes;
}

// The three values must have one common type, or T cannot be deduced: write 2.0 beside 0.5, not 2,
// or name the type as the plane's ranges do. Whatever is neither Easy nor Medium takes the hard
// value.
template <typename T> T byLevel(Level level, T easy, T medium, T hard) {
    return level == Level::Easy ? easy : level == Level::Medium ? medium : hard;
}

// A typed number: a comma, at most `decimals` decimals, within [low, high].
bool typedWithin(const QString& text, double low, double high, int decimals) {
    // Digits are needed on both sides of the comma: "5,", ",5", "+5" and "5.0" are all refused.
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    if (!form.match(text).hasMatch())
        return false;
    // A final zero is refused only after a comma: "10" passes, "2,50" does not. With `decimals` at
    // 0 a comma alone is enough to refuse the text, since the form leaves at least one digit
    // behind it.
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0 && (text.size() - comma - 1 > decimals || text.endsWith(u'0')))
        return false;
    // The bounds are widened by 1e-9 so that a decimal equal to a bound is not lost to its binary
    // form.
    const double v = ToNumber(text);
    return v >= low - 1e-9 && v <= high + 1e-9;
}

// The true value rounded as asked is the answer, and the window's value is the true one within
// a few hundredths of the step.
std::string checkDecimal(const Exercises::Expected& x, long double truth) {
    // One step is 0.1 for a rounding to the tenth. For a truth of 7.0711, a window's value of 7,07
    // is 0.0011 away, under the 0.004 allowed, and the answer must be 7,1: both 70.711 and 71
    // round to 71 steps.
    const long double step = std::pow(10.0L, -Answers::decimalsOf(x.rounding));
    const long double exact = ToNumber(x.exact);
    // Written as a negated "less than" so that a truth that is not a number fails here: a
    // comparison with NaN is false.
    if (!(std::fabs(exact - truth) < 0.04L * step))
        return "the window's value " + x.exact.toStdString() + " is not " +
               std::to_string(double(truth));
    // Both sides are compared as whole numbers of steps, which avoids an equality between decimals
    // that binary cannot hold.
    if (std::llround(truth / step) != std::llround(ToNumber(x.text) / step))
        return "the answer " + x.text.toStdString() + " is not " + std::to_string(double(truth)) +
               " rounded";
    return {};
}

// Hands a fault of a helper up to the caller by returning it from the enclosing function, which
// must therefore return a std::string. The do-while makes it a single statement, usable after an
// if without braces.
#define REQUIRE_OK(check)                                                                          \
    do {                                                                                           \
        const std::string fault = (check);                                                         \
        if (!fault.empty())                                                                        \
            return fault;                                                                          \
    } while (false)

long double radians(long double degrees) {
    return degrees * kPi / 180;
}
long double degrees(long double r) {
    return r * 180 / kPi;
}

// ---- The right triangle ----------------------------------------------------------------------

const QStringList kRightNames = {"AB", "BC", "AC", "BAC", "ACB"};

// Every element of ABC right-angled at B from two of them.
std::map<QString, long double> solveRight(const std::map<QString, long double>& g) {
    // Takes two elements, at least one of them a side: with two angles alone, the lookup of AC
    // would throw. With an angle it goes through the hypotenuse, with two sides through
    // Pythagoras. For AB = 3 and AC = 5, BC is the root of 25 - 9, so 4, and BAC is atan2(4, 3),
    // about 53.13°, which leaves 36.87° for ACB.
    long double ab = 0, bc = 0, ac = 0, a = 0; // a: BAC in radians
    auto has = [&](const char* n) { return g.count(QString::fromLatin1(n)) > 0; };
    auto at = [&](const char* n) { return g.at(QString::fromLatin1(n)); };
    if (has("BAC") || has("ACB")) {
        // The two acute angles add up to 90°, so ACB is turned into BAC and a single set of
        // formulas serves both.
        a = has("BAC") ? radians(at("BAC")) : radians(90 - at("ACB"));
        if (has("AB"))
            ac = at("AB") / std::cos(a);
        else if (has("BC"))
            ac = at("BC") / std::sin(a);
        else
            ac = at("AC");
        // Both legs are worked out again from the hypotenuse, the given one included, which spares
        // a case for each side.
        ab = ac * std::cos(a);
        bc = ac * std::sin(a);
    } else {
        // The root exists only if the hypotenuse is the longest side, which the caller requires
        // before solving. AC is looked up only when a leg is missing, so two given legs do not
        // need it.
        ab = has("AB") ? at("AB") : std::sqrt(at("AC") * at("AC") - at("BC") * at("BC"));
        bc = has("BC") ? at("BC") : std::sqrt(at("AC") * at("AC") - at("AB") * at("AB"));
        ac = std::hypot(ab, bc);
        a = std::atan2(bc, ab);
    }
    return {{"AB", ab}, {"BC", bc}, {"AC", ac}, {"BAC", degrees(a)}, {"ACB", 90 - degrees(a)}};
}

// Reads the boxes into three forms, solves the triangle from them, then takes the question apart
// to learn what is asked and holds the expected answer against the solved value. The engine comes
// last, fed with the very texts of the boxes.
std::string checkRightTriangle(const Exercise& e) {
    const auto boxes = boxesOf(e);
    REQUIRE(boxes.size() == 2);
    std::map<QString, long double> given;
    RightTexts typed;
    QStringList said;
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        // Drops the seven letters of "TextBox" and counts from 0: "TextBox4" gives 3, which is BAC
        // in the list of names. A name that does not end in a number gives 0, hence -1, refused
        // just below.
        const int k = it.key().sliced(7).toInt() - 1;
        REQUIRE(k >= 0 && k < kRightElementCount);
        // The names list the three sides first, then the angles; this test and the numbering of
        // the boxes both depend on that order.
        const bool angle = k >= 3;
        // Angles are whole degrees at each level. Sides gain a decimal with each level: whole from
        // 2 to 15, then tenths from 1 to 30, then hundredths from 0.5 to 100.
        REQUIRE(angle
                    ? typedWithin(*it, byLevel(e.level, 20, 10, 1), byLevel(e.level, 70, 80, 89), 0)
                    : typedWithin(*it, byLevel(e.level, 2.0, 1.0, 0.5),
                                  byLevel(e.level, 15.0, 30.0, 100.0), byLevel(e.level, 0, 1, 2)));
        REQUIRE(it->size() <= (angle ? 3 : 10));
        // The same datum is kept as a number by name for the solver, as a text by position for the
        // engine, and as a phrase to compare with the question.
        given[kRightNames[k]] = ToNumber(*it);
        typed[size_t(k)] = *it;
        said << kRightNames[k] + " = " + *it + (angle ? "°" : " cm");
    }
    // A hypotenuse longer than the legs.
    if (given.count("AC"))
        for (const char* leg : {"AB", "BC"})
            REQUIRE(!given.count(leg) || given[leg] < given["AC"]);
    const auto all = solveRight(given);
    // Groups 1 and 2 are the two data and 3 the whole request. A side asked fills 4 with its name
    // and 5 with its rounding phrase; an angle asked fills 6 and 7 instead.
    static const QRegularExpression asked(
        QStringLiteral("^Le triangle ABC est rectangle en B, ([A-C]+ = [0-9,]+(?: cm|°)) et "
                       "([A-C]+ = [0-9,]+(?: cm|°))\\. Calcule (la longueur "
                       "([A-C]{2}) arrondie (.*)|la mesure de l'angle ([A-C]{3}) (.*))\\.$"));
    const auto m = asked.match(e.question);
    REQUIRE(m.hasMatch());
    QStringList named{m.captured(1), m.captured(2)};
    // The question may give its data in another order than the boxes, so both lists are sorted
    // before they are compared.
    named.sort();
    said.sort();
    REQUIRE(named == said);
    // Group 6 takes part in the match only when an angle is asked; otherwise it is empty.
    const bool angle = !m.captured(6).isEmpty();
    const QString name = angle ? m.captured(6) : m.captured(4);
    // The name asked must be one of the solver's five, spelt the same way ("BC", not "CB"), and
    // must not be among the data.
    REQUIRE(all.count(name) && !given.count(name));
    REQUIRE(e.expected.kind == AnswerKind::Decimal);
    // This window's answers carry a decimal point, while those of the general triangle carry a
    // comma.
    REQUIRE(e.expected.mark == Answers::DecimalMark::Point);
    REQUIRE(e.expected.unit == (angle ? Unit::Degree : Unit::Centimetre));
    REQUIRE(e.expected.rounding ==
            (angle
                 ? byLevel(e.level, Rounding::ToUnit, Rounding::ToUnit, Rounding::ToTenth)
                 : byLevel(e.level, Rounding::ToTenth, Rounding::ToTenth, Rounding::ToHundredth)));
    // Easy asks for lengths only.
    REQUIRE(e.level != Level::Easy || !angle);
    REQUIRE((angle ? m.captured(7) : m.captured(5)) ==
            Answers::roundingPhrase(e.expected.rounding, e.expected.unit));
    // Angles strictly between 0° and 90°; a side asked of ten steps of its rounding at least.
    for (const char* a : {"BAC", "ACB"})
        REQUIRE(all.at(a) > 0 && all.at(a) < 90);
    // Ten steps make 1 cm where lengths are rounded to the tenth and 0.1 cm where they are rounded
    // to the hundredth. The 1e-3 leaves room for a side that falls just on the limit.
    REQUIRE(angle || (all.at(name) >=
                          10 * std::pow(10.0L, -Answers::decimalsOf(e.expected.rounding)) - 1e-3L &&
                      all.at(name) <= 1000));
    REQUIRE_OK(checkDecimal(e.expected, all.at(name)));
    // The window finds it, written at the end of one of its columns.
    const RightTriangleWorking w = solveRightTriangle(typed);
    // The lines are required to be there before they are dereferenced below.
    REQUIRE(!w.wrongCount && w.lines);
    bool written = false;
    // Indices 2 and 5 are the closing lines of the two columns.
    for (size_t line : {2u, 5u}) {
        const QString& text = (*w.lines)[line];
        // The beginning and the end of the line are tested apart, so steps of the working may
        // stand between the name and the value.
        if (text.startsWith(name + " = "))
            written = text.endsWith("= " + e.expected.exact + (angle ? "°" : ""));
    }
    REQUIRE(written);
    return {};
}

// ---- Any triangle -----------------------------------------------------------------------------

const QStringList kNames = {"AB", "BC", "AC", "BAC", "ABC", "ACB"};
// Each angle and the side facing it.
const std::map<QString, QString> kFacing = {{"BAC", "BC"}, {"ABC", "AC"}, {"ACB", "AB"}};

// `e` holds the elements by name, the given ones along with those found; they mean something only
// when `ok` is true.
struct Triangle {
    std::map<QString, long double> e;
    bool ok = false;
};

// The triangle of three given elements; two sides and an angle facing one of them give the
// triangle whose angle facing the other side is acute, or obtuse.
Triangle solveAny(std::map<QString, long double> g, bool obtuse, bool* twoFit) {
    // Works on its own copy of the data and fills in the missing elements, by a method chosen from
    // the number of angles given. At least one side is needed. `obtuse` matters only for two sides
    // and an angle facing one of them, and `twoFit` is set in all cases, to false unless two
    // triangles exist.
    Triangle t;
    auto side = [&](const QString& a) { return kFacing.at(a); };
    std::vector<QString> angles, sides;
    // A name of three letters is an angle and one of two letters a side. The map is sorted, so the
    // sides come in alphabetical order and not in that of the question.
    for (const auto& [n, v] : g)
        (n.size() == 3 ? angles : sides).push_back(n);
    *twoFit = false;
    if (angles.size() >= 2) {
        // Two angles and a side: the third angle, then the law of sines.
        long double sum = 0;
        // The sum is complete before the missing angle is stored, so it covers the given angles
        // alone: 50° and 60° leave 70°.
        for (const QString& a : angles)
            sum += g[a];
        for (const auto& [a, s] : kFacing)
            if (!g.count(a))
                g[a] = 180 - sum;
        // The only side given sets the ratio common to the three pairs. With BC = 10 facing BAC =
        // 30°, the ratio is 10 / 0.5 = 20, so a right angle at C gives AB = 20.
        const QString& s = sides[0];
        QString facing;
        for (const auto& [a, f] : kFacing)
            if (f == s)
                facing = a;
        const long double ratio = g[s] / std::sin(radians(g[facing]));
        for (const auto& [a, f] : kFacing)
            g[f] = ratio * std::sin(radians(g[a]));
    } else if (angles.empty()) {
        // Law of cosines for each angle in turn, from the squares of the two sides around it less
        // that of the side facing it. For AB = 3, BC = 4 and AC = 5, the angle ABC is acos((9 + 16
        // - 25) / 24), which is 90°.
        for (const auto& [a, f] : kFacing) {
            long double others = 0;
            for (const auto& [b, h] : kFacing)
                if (h != f)
                    others += g[h] * g[h];
            // Starts at 2, the factor of the law, before the two adjoining sides are multiplied
            // in.
            long double product = 2;
            for (const auto& [b, h] : kFacing)
                if (h != f)
                    product *= g[h];
            // Sides that cannot close a triangle push the quotient outside [-1, 1]; acos then
            // gives NaN, which the final test turns into `ok` false.
            g[a] = degrees(std::acos((others - g[f] * g[f]) / product));
        }
    } else {
        // `x` is the one angle given and `o` the side facing it. Whether `o` is among the data
        // decides between the law of sines and the law of cosines.
        const QString& x = angles[0];
        const QString& o = side(x);
        if (g.count(o)) {
            // A side facing the angle: the law of sines for the angle facing the other side.
            const QString& d = sides[0] == o ? sides[1] : sides[0];
            QString y;
            for (const auto& [a, f] : kFacing)
                if (f == d)
                    y = a;
            // Two triangles fit when the given angle is acute and the side facing it is shorter
            // than the other side but longer than the height. With x = 30°, the facing side 6 and
            // the other 10, the height is 5, so both fit: sin y = 10 × 0.5 / 6 gives 56.44° or
            // 123.56°.
            const long double sx = std::sin(radians(g[x]));
            *twoFit = g[x] < 90 && g[o] < g[d] && g[o] > g[d] * sx;
            // asin returns the acute solution, or NaN when the facing side is too short to reach.
            long double yv = degrees(std::asin(g[d] * sx / g[o]));
            // The supplement has the same sine. If only the acute angle fits, it leaves no
            // positive third angle, and the final test rejects the triangle.
            if (obtuse)
                yv = 180 - yv;
            g[y] = yv;
            // The third angle must be stored before the last side is worked out, because that side
            // uses its sine.
            for (const auto& [a, f] : kFacing)
                if (!g.count(a))
                    g[a] = 180 - g[x] - yv;
            for (const auto& [a, f] : kFacing)
                if (!g.count(f))
                    g[f] = g[o] / sx * std::sin(radians(g[a]));
        } else {
            // The angle between the two sides: the law of cosines.
            const long double p = g[sides[0]], q = g[sides[1]];
            // Sides 5 and 8 around 60° give the root of 25 + 64 - 40, which is 7.
            g[o] = std::sqrt(p * p + q * q - 2 * p * q * std::cos(radians(g[x])));
            // The two remaining angles come from acos and not from the law of sines, since asin
            // could not tell an obtuse angle from its supplement.
            for (const auto& [a, f] : kFacing)
                if (a != x) {
                    // The angle facing `f` lies between `o` and the other given side, so those two
                    // make up the denominator.
                    const QString& other = f == sides[0] ? sides[1] : sides[0];
                    g[a] = degrees(std::acos((g[o] * g[o] + g[other] * g[other] - g[f] * g[f]) /
                                             (2 * g[o] * g[other])));
                }
        }
    }
    // One test for all the methods: the elements must be positive and finite, and the angles must
    // add up to 180°. With three sides the angles are found separately, so their sum also tests
    // the calculation itself.
    long double sum = 0;
    t.ok = true;
    for (const auto& [a, f] : kFacing) {
        sum += g[a];
        t.ok = t.ok && g[a] > 0 && g[f] > 0 && std::isfinite(g[a]) && std::isfinite(g[f]);
    }
    t.ok = t.ok && std::fabs(sum - 180) < 1e-9L;
    t.e = g;
    return t;
}

// Follows the same path as the right triangle, with one step more: some data fit two triangles, so
// the question is read before solving, to know which of them it means.
std::string checkGeneralTriangle(const Exercise& e) {
    const auto boxes = boxesOf(e);
    REQUIRE(boxes.size() == 3);
    std::map<QString, long double> given;
    ElementTexts typed;
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        const int k = it.key().sliced(7).toInt() - 1;
        REQUIRE(k >= 0 && k < kElementCount);
        const bool angle = k >= 3;
        // Unlike in the right triangle, sides keep a single decimal at the hard level.
        REQUIRE(angle ? typedWithin(*it, byLevel(e.level, 20, 10, 5),
                                    byLevel(e.level, 120, 150, 170), 0)
                      : typedWithin(*it, byLevel(e.level, 2.0, 1.0, 1.0),
                                    byLevel(e.level, 15.0, 30.0, 50.0), byLevel(e.level, 0, 1, 1)));
        REQUIRE(it->size() <= (angle ? 3 : 10));
        given[kNames[k]] = ToNumber(*it);
        typed[size_t(k)] = *it;
    }
    // Groups 1 to 3 are the data. Group 4 is the optional sentence on the two triangles, with its
    // angle in 5 and "aigu" or "obtus" in 6. Group 7 is the request: 8 and 9 for a side and its
    // rounding, 10 and 11 for an angle.
    static const QRegularExpression asked(QStringLiteral(
        "^Dans le triangle ABC, ([A-C]+ = [0-9,]+(?: cm|°)), ([A-C]+ = [0-9,]+(?: cm|°)) et "
        "([A-C]+ = [0-9,]+(?: cm|°))\\.( Deux triangles conviennent : on considère "
        "celui dont l'angle ([A-C]{3}) est (aigu|obtus)\\.)? Calcule (la longueur ([A-C]{2}) "
        "arrondie (.*)|la mesure de l'angle ([A-C]{3}) (.*))\\.$"));
    const auto m = asked.match(e.question);
    REQUIRE(m.hasMatch());
    // Each datum is looked up by name and its phrase rebuilt from the box, so the question must
    // show the number exactly as it is typed, in whatever order the data come.
    for (int k = 1; k <= 3; ++k) {
        const QString n = m.captured(k).section(" = ", 0, 0);
        REQUIRE(given.count(n));
        REQUIRE(m.captured(k) ==
                n + " = " + boxes.value("TextBox" + QString::number(kNames.indexOf(n) + 1)) +
                    (n.size() == 3 ? "°" : " cm"));
    }
    // An optional group left out of the match has length 0.
    const bool named = m.capturedLength(4) > 0;
    // Without the sentence this is false and the solver takes the acute angle, the right one when
    // a single triangle fits two sides and a facing angle.
    const bool obtuse = m.captured(6) == "obtus";
    bool twoFit = false;
    const Triangle t = solveAny(given, obtuse, &twoFit);
    REQUIRE(t.ok);
    // Two triangles only at Difficile, and then the question names the one asked.
    REQUIRE(twoFit == named);
    REQUIRE(!twoFit || e.level == Level::Hard);
    // The angle named to tell the two apart must be an unknown one, and the triangle solved must
    // have it on the announced side of 90°.
    if (named) {
        const QString y = m.captured(5);
        REQUIRE(!given.count(y) && (obtuse ? t.e.at(y) > 90 : t.e.at(y) < 90));
    }
    const bool angle = m.capturedLength(10) > 0;
    const QString name = angle ? m.captured(10) : m.captured(8);
    REQUIRE(!given.count(name));
    REQUIRE(e.expected.kind == AnswerKind::Decimal);
    REQUIRE(e.expected.mark == Answers::DecimalMark::Comma);
    REQUIRE(e.expected.unit == (angle ? Unit::Degree : Unit::Centimetre));
    REQUIRE(e.expected.rounding ==
            (angle ? byLevel(e.level, Rounding::ToUnit, Rounding::ToUnit, Rounding::ToTenth)
                   : Rounding::ToTenth));
    REQUIRE((angle ? m.captured(11) : m.captured(9)) ==
            Answers::roundingPhrase(e.expected.rounding, e.expected.unit));
    // Lengths are rounded to the tenth at each level here, so ten steps are 1 cm.
    REQUIRE(angle || t.e.at(name) >= 1 - 1e-3L);
    REQUIRE_OK(checkDecimal(e.expected, t.e.at(name)));
    // The window computes it without a message: in its results, or in its second triangle.
    bool message = false, written = false;
    // The engine reports through three callbacks: a line of working, a message, and the text of
    // the second triangle. Each only records what it receives, and the verdict is given once the
    // engine has returned.
    QString second;
    const QString value = e.expected.exact + (angle ? "°" : "");
    solveGeneralTriangle(typed,
                         {[&](const WorkedLine& l) {
                              QString text = l.text;
                              // Removes the eight characters of "L'angle " so that angles and
                              // sides are compared from their name on.
                              if (text.startsWith("L'angle "))
                                  text = text.sliced(8);
                              // Only the lines numbered 4 hold the results wanted here, and one or
                              // two spaces are accepted after the equals sign. An obtuse request
                              // is left to the text of the second triangle.
                              if (l.line == 4 && !obtuse &&
                                  (text == name + " = " + value || text == name + " =  " + value))
                                  written = true;
                          },
                          [&](const QString&) { message = true; },
                          [&](const QString& text) { second = text; }});
    REQUIRE(!message);
    // Elements are separated by " ; ", so one more is added for the last of them to match as well.
    // The space before the name keeps BC from being found inside ABC, and the closing separator
    // keeps a value from matching the start of a longer one.
    if (obtuse)
        written = (second + " ; ").contains(" " + name + " = " + value + " ; ");
    REQUIRE(written);
    return {};
}

// ---- The coordinate plane ---------------------------------------------------------------------

// A coordinate in tenths, as the level's boxes hold it.
std::optional<int64_t> tenthsOf(const QString& text, Level level) {
    // Three characters are enough for "-20" or "9,5" but not for "10,5" or "-0,5", which is why
    // decimals are accepted below only from 0,1 to 9,9.
    if (text.size() > 3 || !typedWithin(text, -100, 100, 1))
        return std::nullopt;
    // Rounding to a whole number of tenths makes the later sums, differences and products exact.
    const int64_t t = std::llround(ToNumber(text) * 10);
    // A whole number must lie within the level's range, and a decimal one is for the hard level
    // only: "9,5" becomes 95 there and is refused at the other two.
    if (t % 10 == 0) {
        const int64_t w = t / 10;
        if (w < byLevel<int64_t>(level, 0, -10, -20) || w > byLevel<int64_t>(level, 10, 10, 20))
            return std::nullopt;
    } else if (level != Level::Hard || t < 1 || t > 99) {
        return std::nullopt;
    }
    return t;
}

QString tenthsText(int64_t tenths, int64_t divisor) {
    // tenths / divisor, exactly: the divisor is 1 or 2.
    const int64_t hundredths = tenths * 10 / divisor;
    QString s = QString::number(std::abs(hundredths) / 100);
    // The decimals are padded to two digits, so that 105 hundredths read "1,05" and not "1,5".
    const int64_t rest = std::abs(hundredths) % 100;
    if (rest)
        s += u',' + QString::number(rest).rightJustified(2, u'0');
    // Drops the zero of "0,50". The test on `rest` protects whole numbers, or "10" would become
    // "1".
    while (rest && s.endsWith(u'0'))
        s.chop(1);
    // The sign comes from the hundredths because the whole part may be 0: -50 hundredths must read
    // "-0,5".
    return (hundredths < 0 ? "-" : "") + s;
}

// Eight boxes make a question on collinear vectors, four a question on one segment, AB or CD.
// Coordinates are held in tenths by box position, x then y for each point in turn, and the
// question is recognised by rebuilding its whole sentence.
std::string checkPlane(const Exercise& e) {
    const auto boxes = boxesOf(e);
    std::array<std::optional<int64_t>, 8> c;
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        const int k = it.key().sliced(7).toInt() - 1;
        REQUIRE(k >= 0 && k < 8);
        c[size_t(k)] = tenthsOf(*it, e.level);
        REQUIRE(c[size_t(k)]);
    }
    // Point 0 is A, from boxes 1 and 2, and point 3 is D, from boxes 7 and 8. The raw texts are
    // used, so the question must quote the coordinates as typed.
    auto point = [&](int p) {
        return QStringLiteral("%1(%2 ; %3)")
            .arg(QChar(u'A' + p), boxes.value("TextBox" + QString::number(2 * p + 1)),
                 boxes.value("TextBox" + QString::number(2 * p + 2)));
    };
    // The engine takes all four points. With four boxes, the two points not drawn are passed as
    // empty texts.
    PointBoxes points;
    for (int p = 0; p < 4; ++p)
        points[size_t(p)] = {boxes.value("TextBox" + QString::number(2 * p + 1)),
                             boxes.value("TextBox" + QString::number(2 * p + 2))};
    if (boxes.size() == 8) {
        REQUIRE(e.level != Level::Easy);
        REQUIRE(e.question ==
                QStringLiteral("Dans un repère, on donne les points %1, %2, %3 et %4. "
                               "Les vecteurs AB et CD sont-ils colinéaires ?")
                    .arg(point(0), point(1), point(2), point(3)));
        // (u, v) is the vector AB and (w, z) the vector CD, both in tenths.
        const int64_t u = *c[2] - *c[0], v = *c[3] - *c[1], w = *c[6] - *c[4], z = *c[7] - *c[5];
        // A null vector is collinear with any other, which would make the question trivial.
        REQUIRE((u || v) && (w || z));
        REQUIRE(e.expected.kind == AnswerKind::Verdict);
        // Equal cross products mean collinear, with no tolerance since these are integers. AB (2 ;
        // 3) and CD (4 ; 6) give 20 × 60 = 30 × 40 in tenths, so "oui".
        REQUIRE(e.expected.yes == (u * z == v * w));
        REQUIRE(e.expected.text == (e.expected.yes ? "oui" : "non"));
        REQUIRE(collinearityValues(points[0], points[1], points[2], points[3]).collinear ==
                e.expected.yes);
        return {};
    }
    REQUIRE(boxes.size() == 4);
    // TextBox5 is the x of C, so its presence tells CD from AB; `p` is then the index of the
    // segment's first point.
    const bool cd = boxes.contains("TextBox5");
    const int p = cd ? 2 : 0;
    REQUIRE(c[size_t(2 * p)] && c[size_t(2 * p + 3)]);
    const int64_t x1 = *c[size_t(2 * p)], y1 = *c[size_t(2 * p + 1)], x2 = *c[size_t(2 * p + 2)],
                  y2 = *c[size_t(2 * p + 3)];
    // Two equal points would give a null length and a null vector.
    REQUIRE(x1 != x2 || y1 != y2);
    const QString seg = cd ? "CD" : "AB";
    const QString data =
        QStringLiteral("Dans un repère, on donne les points %1 et %2.").arg(point(p), point(p + 1));
    const SegmentValues values = segmentValues(points[size_t(p)], points[size_t(p + 1)]);
    // The phrase is built from the rounding the exercise announces; whether that rounding suits
    // the level is required just after.
    if (e.question == data + QStringLiteral(" Calcule la longueur %1 %2.")
                                 .arg(seg, "arrondie " + Answers::roundingPhrase(
                                                             e.expected.rounding, Unit::None))) {
        REQUIRE(e.expected.kind == AnswerKind::Decimal && e.expected.unit == Unit::None);
        REQUIRE(e.expected.rounding ==
                byLevel(e.level, Rounding::ToTenth, Rounding::ToTenth, Rounding::ToHundredth));
        // The subtraction is done on whole tenths, so the division by ten is the first inexact
        // step.
        const long double dx = (x2 - x1) / 10.0L, dy = (y2 - y1) / 10.0L;
        REQUIRE_OK(checkDecimal(e.expected, std::sqrt(dx * dx + dy * dy)));
        REQUIRE(ToText(values.length) == e.expected.exact);
        return {};
    }
    REQUIRE(e.expected.kind == AnswerKind::Point);
    const bool vector = e.question == data + " Calcule les coordonnées du vecteur " + seg + ".";
    REQUIRE(vector || e.question == data + " Calcule les coordonnées du milieu " +
                                        (cd ? "J" : "I") + " de [" + seg + "].");
    // These answers are exact, not rounded. From x = 1 to x = 4 the vector has 3, and the midpoint
    // has (10 + 40) / 2 tenths, written "2,5".
    const QString x = vector ? tenthsText(x2 - x1, 1) : tenthsText(x1 + x2, 2);
    const QString y = vector ? tenthsText(y2 - y1, 1) : tenthsText(y1 + y2, 2);
    REQUIRE(e.expected.x == x && e.expected.y == y);
    REQUIRE(e.expected.text == "(" + x + " ; " + y + ")");
    // The engine's numbers must give the same texts as the integer calculation, character for
    // character.
    REQUIRE((vector ? ToText(values.vectorX) : ToText(values.middleX)) == x);
    REQUIRE((vector ? ToText(values.vectorY) : ToText(values.middleY)) == y);
    return {};
}

// ---- The shapes -------------------------------------------------------------------------------

using Formula = std::function<long double(long double a, long double b, long double c)>;
// An empty formula means that the quantity is not asked of the figure: no perimeter for solids, no
// volume for plane figures. `from` is the lowest level at which the figure may be drawn.
struct ShapeFormulas {
    Formula perimeter, area, volume; // area: the total area of a solid
    Level from;
};

// Area of a regular polygon of n sides of length a, cut into n triangles from its centre. With n =
// 4 and a = 2 it gives 16 / (4 × tan 45°) = 4, the square's own area.
long double regularArea(int n, long double a) {
    return n * a * a / (4 * std::tan(kPi / n));
}

// The keys must equal the catalogue's entries letter for letter, unusual spellings included, since
// they are looked up with them. The arguments a, b and c are the first three boxes in order; a
// formula ignores those it does not use.
const std::map<QString, ShapeFormulas>& shapeFormulas() {
    using L = long double;
    static const std::map<QString, ShapeFormulas> table = {
        {"Cercle",
         {[](L a, L, L) { return 2 * kPi * a; },
          [](L a, L, L) { return kPi * a * a; },
          {},
          Level::Easy}},
        {"Carré",
         {[](L a, L, L) { return 4 * a; }, [](L a, L, L) { return a * a; }, {}, Level::Easy}},
        {"Rectangle",
         {[](L a, L b, L) { return 2 * (a + b); },
          [](L a, L b, L) { return a * b; },
          {},
          Level::Easy}},
        {"Triangle rectangle",
         {[](L a, L b, L) { return a + b + std::hypot(a, b); },
          [](L a, L b, L) { return a * b / 2; },
          {},
          Level::Easy}},
        // a and b the half diagonals.
        {"Losange",
         {[](L a, L b, L) { return 4 * std::hypot(a, b); },
          [](L a, L b, L) { return 2 * a * b; },
          {},
          Level::Easy}},
        {"Parrallélogramme", {{}, [](L a, L b, L) { return a * b; }, {}, Level::Easy}},
        {"Trapèze", {{}, [](L a, L b, L c) { return (a + b) * c / 2; }, {}, Level::Easy}},
        {"Triangle équilatéral",
         {[](L a, L, L) { return 3 * a; },
          [](L a, L, L) { return std::sqrt(3.0L) / 4 * a * a; },
          {},
          Level::Medium}},
        {"Triangle rectangle isocèle",
         {[](L a, L, L) { return (2 + std::sqrt(2.0L)) * a; },
          [](L a, L, L) { return a * a / 2; },
          {},
          Level::Medium}},
        {"Triangle quelconque",
         {[](L a, L b, L c) { return a + b + c; },
          [](L a, L b, L c) {
              // Heron's formula, with p the half perimeter: sides 3, 4 and 5 give the root of 6 ×
              // 3 × 2 × 1, which is 6.
              const L p = (a + b + c) / 2;
              return std::sqrt(p * (p - a) * (p - b) * (p - c));
          },
          {},
          Level::Medium}},
        {"Couronne circulaire",
         {[](L a, L, L) { return 2 * kPi * a; },
          [](L a, L b, L) { return kPi * (a * a - b * b); },
          {},
          Level::Medium}},
        {"Secteur circulaire",
         {[](L a, L b, L) { return 2 * kPi * a * b / 360; },
          [](L a, L b, L) { return kPi * a * a * b / 360; },
          {},
          Level::Hard}},
        {"Pentagone",
         {[](L a, L, L) { return 5 * a; },
          [](L a, L, L) { return regularArea(5, a); },
          {},
          Level::Hard}},
        {"Hexagone",
         {[](L a, L, L) { return 6 * a; },
          [](L a, L, L) { return regularArea(6, a); },
          {},
          Level::Hard}},
        {"Octogone",
         {[](L a, L, L) { return 8 * a; },
          [](L a, L, L) { return regularArea(8, a); },
          {},
          Level::Hard}},
        {"Cube",
         {{},
          [](L a, L, L) { return 6 * a * a; },
          [](L a, L, L) { return a * a * a; },
          Level::Easy}},
        {"Parallélépipède rectangle",
         {{},
          [](L a, L b, L c) { return 2 * (a * b + b * c + c * a); },
          [](L a, L b, L c) { return a * b * c; },
          Level::Easy}},
        {"Cylindre",
         {{},
          [](L a, L b, L) { return 2 * kPi * a * a + 2 * kPi * a * b; },
          [](L a, L b, L) { return kPi * a * a * b; },
          Level::Medium}},
        {"Cône",
         {{},
          [](L a, L b, L) { return kPi * a * std::hypot(a, b) + kPi * a * a; },
          [](L a, L b, L) { return kPi * a * a * b / 3; },
          Level::Medium}},
        {"Sphère",
         {{},
          [](L a, L, L) { return 4 * kPi * a * a; },
          [](L a, L, L) { return 4 * kPi * a * a * a / 3; },
          Level::Medium}},
        // a the side of the base, b the height.
        {"Pyramide à base carrée",
         {{},
          [](L a, L b, L) { return a * a + 2 * a * std::hypot(a / 2, b); },
          [](L a, L b, L) { return a * a * b / 3; },
          Level::Medium}},
        // a the height, b the side of the base.
        {"Prisme à base triangulaire",
         {{},
          [](L a, L b, L) { return 2 * regularArea(3, b) + 3 * a * b; },
          [](L a, L b, L) { return regularArea(3, b) * a; },
          Level::Medium}},
        // a and c the radii of the bases, b the height.
        {"Tronc de cône",
         {{},
          [](L a, L b, L c) {
              // The slant height is the hypotenuse over the height and the difference of the
              // radii; the two discs are then added. With c = 0 this is the cone's formula above.
              return kPi * (a + c) * std::hypot(a - c, b) + kPi * (a * a + c * c);
          },
          [](L a, L b, L c) { return kPi * b * (a * a + a * c + c * c) / 3; },
          Level::Hard}},
        // a the height, b and c the outer and inner radii.
        {"Cylindre creux",
         {{},
          [](L a, L b, L c) { return 2 * kPi * (b + c) * a + 2 * kPi * (b * b - c * c); },
          [](L a, L b, L c) { return kPi * (b * b - c * c) * a; },
          Level::Hard}},
        // a the radius of the tube, b that of its centre line.
        {"Tore",
         {{},
          [](L a, L b, L) { return 4 * kPi * kPi * a * b; },
          [](L a, L b, L) { return 2 * kPi * kPi * a * a * b; },
          Level::Hard}},
        {"Tétraèdre",
         {{},
          [](L a, L, L) { return std::sqrt(3.0L) * a * a; },
          [](L a, L, L) { return a * a * a * std::sqrt(2.0L) / 12; },
          Level::Hard}},
        {"Octaèdre",
         {{},
          [](L a, L, L) { return 2 * std::sqrt(3.0L) * a * a; },
          [](L a, L, L) { return a * a * a * std::sqrt(2.0L) / 3; },
          Level::Hard}},
    };
    return table;
}

// Finds the figure from the row selected in a list, reads its dimensions from the boxes, and lets
// the end of the question decide which formula applies and which of the window's results must show
// the answer.
std::string checkShape(const Exercise& e) {
    // No button is named here, whereas the other three windows have one.
    REQUIRE(e.compute.isEmpty());
    const bool plane = e.selection.box == "ListBox1";
    REQUIRE(plane || e.selection.box == "ListBox2");
    const std::vector<Figure>& figures =
        Catalogue::entries(plane ? FigureList::Plane : FigureList::Solid);
    bool isRow = false;
    // The selection is a row number counted from 0, and it is held against the size of the list
    // before it serves as an index.
    const int row = e.selection.text.toInt(&isRow);
    REQUIRE(isRow && row >= 0 && size_t(row) < figures.size());
    const Figure& figure = figures[size_t(row)];
    REQUIRE(shapeFormulas().count(figure.entry));
    const ShapeFormulas& f = shapeFormulas().at(figure.entry);
    // A figure stays available above its first level, so the hard level can draw the whole table.
    REQUIRE(int(f.from) <= int(e.level));
    const auto boxes = boxesOf(e);
    const bool sector = figure.entry == "Secteur circulaire";
    // Dimensions the figure does not use stay at 0, and its formulas do not read them.
    long double v[3] = {0, 0, 0};
    QStringList said;
    BoxTexts typed;
    QString* texts[3] = {&typed.a, &typed.b, &typed.c};
    for (int k = 0; k < 3; ++k) {
        const QString box = "TextBox" + QString::number(k + 1);
        // Bit k of `needs` stands for box k + 1, and the match is required both ways: a needed box
        // must be filled and one not needed must be absent. A value of 5 asks for the first and
        // third.
        REQUIRE(bool(figure.needs & (1u << k)) == boxes.contains(box));
        if (!boxes.contains(box))
            continue;
        // The second dimension of the sector is its angle, in whole degrees; all other dimensions
        // are lengths in centimetres.
        const bool angle = sector && k == 1;
        REQUIRE(angle ? typedWithin(boxes[box], 10, 350, 0)
                      : typedWithin(boxes[box], byLevel(e.level, 1.0, 1.0, 0.5),
                                    byLevel(e.level, 12.0, 20.0, 30.0), byLevel(e.level, 0, 1, 2)));
        v[k] = ToNumber(boxes[box]);
        *texts[k] = boxes[box];
        said << QString(QChar(u'a' + k)) + " = " + boxes[box] + (angle ? "°" : " cm");
    }
    // The figure's own rules.
    if (figure.entry == "Couronne circulaire")
        REQUIRE(v[0] > v[1]);
    // The outer radius must exceed the inner one, or the volume would be null or negative.
    if (figure.entry == "Cylindre creux")
        REQUIRE(v[1] > v[2]);
    // A tube wider than its centre line would cross the axis, and the formulas of the table would
    // no longer hold.
    if (figure.entry == "Tore")
        REQUIRE(v[0] < v[1]);
    // Without the strict triangle inequality, Heron's product would be zero or negative.
    if (figure.entry == "Triangle quelconque")
        REQUIRE(v[0] + v[1] > v[2] && v[0] + v[2] > v[1] && v[1] + v[2] > v[0]);
    const QString dimensions = said.size() == 1   ? said[0]
                               : said.size() == 2 ? said[0] + " et " + said[1]
                                                  : said[0] + ", " + said[1] + " et " + said[2];
    const QString start =
        "Figure « " + figure.entry.trimmed() + " » : " + dimensions + ". Calcule ";
    REQUIRE(e.question.startsWith(start));
    // What follows the dimensions is compared as a whole, rounding phrase and final full stop
    // included.
    const QString rest = e.question.sliced(start.size());
    const Rounding rounding =
        byLevel(e.level, Rounding::ToTenth, Rounding::ToTenth, Rounding::ToHundredth);
    const QString phrase = Answers::roundingPhrase(rounding, Unit::None);
    REQUIRE(e.expected.kind == AnswerKind::Decimal && e.expected.rounding == rounding);
    Formula formula;
    // Position of the result in the window, counted from 1; 0 means that no request was
    // recognised.
    int result = 0;
    const std::array<QString, kResultCount>& captions = resultCaptions(figure.captions);
    if (rest == "son périmètre arrondi " + phrase + ".") {
        formula = f.perimeter;
        REQUIRE(e.expected.unit == Unit::Centimetre);
        result = 1;
    } else if (rest == "son aire arrondie " + phrase + "." ||
               rest == "l'aire de sa surface totale arrondie " + phrase + ".") {
        formula = f.area;
        REQUIRE(e.expected.unit == Unit::SquareCentimetre);
        // The area comes second when a perimeter is listed before it, and first otherwise, as for
        // the solids or for a figure without a perimeter.
        result = captions[0] == "Le Périmètre :" ? 2 : 1;
        // The question speaks of a total surface exactly when the window's caption does.
        REQUIRE((captions[size_t(result - 1)] == "L'aire de la surface totale :") ==
                rest.startsWith("l'aire de sa surface totale"));
    } else if (rest == "son volume arrondi " + phrase + ".") {
        formula = f.volume;
        REQUIRE(e.expected.unit == Unit::CubicCentimetre);
        result = 2;
    }
    // Empty if the sentence matched no request or if the table has no such quantity for this
    // figure. Calling an empty std::function would throw, so this comes first.
    REQUIRE(formula);
    REQUIRE_OK(checkDecimal(e.expected, formula(v[0], v[1], v[2])));
    // The window's result, typing computes it.
    QString written;
    // The engine passes each result with its position, and only the one asked is kept.
    workOut(figure, typed, [&](int k, const QString& text) {
        if (k == result)
            written = text;
    });
    REQUIRE(written == e.expected.exact);
    return {};
}

// ---- Every draw -------------------------------------------------------------------------------

using Check = std::function<std::string(const Exercise&)>;
// A window added to the parameterised tests needs an entry here, since the lookup throws for an
// unknown name.
const std::map<QString, Check> kChecks = {
    {QStringLiteral("Form13"), checkRightTriangle},
    {QStringLiteral("Form12"), checkGeneralTriangle},
    {QStringLiteral("Form8"), checkPlane},
    {QStringLiteral("Form2"), checkShape},
};

using DrawChecks::WindowLevel;

class EveryMeasureDraw : public ::testing::TestWithParam<WindowLevel> {};

// Stops at the first faulty draw of a window and level, and prints its code, number, question and
// answer so that it can be found again.
TEST_P(EveryMeasureDraw, KeepsItsWindowsRulesAndIsWhatTheWindowComputes) {
    const QString window = QString::fromLatin1(GetParam().window);
    const Check& check = kChecks.at(window);
    for (const Exercise& e : drawsOf(window, GetParam().level)) {
        ASSERT_EQ(e.window, window);
        ASSERT_EQ(e.level, GetParam().level);
        ASSERT_EQ(e.compute, window == "Form2" ? QString() : QStringLiteral("Button1"));
        // Comparing with an empty string, instead of testing for one, makes the failure print the
        // fault itself.
        const std::string fault = check(e);
        ASSERT_EQ(fault, "") << e.code.toStdString() << " draw " << e.draw << ": "
                             << e.question.toStdString() << " → " << e.expected.text.toStdString()
                             << " (" << e.expected.exact.toStdString() << ")";
    }
}

// Opening an exercise's code must give back the same boxes, selection, question and answer. One
// draw in 97 is opened, from 0 to 9991, which makes 104 for each window and level.
TEST_P(EveryMeasureDraw, AreTheSameFromTheirCode) {
    const QString window = QString::fromLatin1(GetParam().window);
    const std::vector<Exercise>& draws = drawsOf(window, GetParam().level);
    for (uint32_t draw = 0; draw < kDrawsChecked; draw += 97) {
        const Exercise& e = draws[draw];
        const Exercises::Opening opened = Exercises::openCode(e.code);
        // Has to stop the test, because the exercise is dereferenced on the lines below; the other
        // comparisons can fail one by one.
        ASSERT_TRUE(opened.exercise) << opened.problem.toStdString();
        EXPECT_EQ(opened.exercise->window, window);
        EXPECT_EQ(opened.exercise->boxes, e.boxes);
        EXPECT_EQ(opened.exercise->selection, e.selection);
        EXPECT_EQ(opened.exercise->question, e.question);
        EXPECT_EQ(opened.exercise->expected.text, e.expected.text);
    }
}

// Pairs each of the four windows with each level. The names are string literals, so the pointers
// kept in the list remain valid.
std::vector<WindowLevel> everyWindowAndLevel() {
    std::vector<WindowLevel> all;
    for (const char* w : {"Form13", "Form12", "Form8", "Form2"})
        for (Level level : Exercises::kLevels)
            all.push_back({w, level});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryMeasureDraw, ::testing::ValuesIn(everyWindowAndLevel()),
                         [](const auto& info) {
                             // Names each case by window and level, joined by an underscore
                             // because GoogleTest accepts only letters, digits and underscores in
                             // these names.
                             return std::string(info.param.window) + "_" +
                                    Exercises::levelName(info.param.level).toStdString();
                         });

} // namespace

namespace {

// The verdict is drawn first: as many collinear vectors as not (a spread of 50 for a fair coin
// over the 5 000 questions of collinearity or so).
TEST(MeasureDraws, AsManyCollinearVectorsAsNot) {
    // Easy is left out: its draws hold no question on collinear vectors, as the plane's checker
    // requires.
    for (Level level : {Level::Medium, Level::Hard}) {
        int questions = 0, collinear = 0;
        for (const Exercise& e : drawsOf(QStringLiteral("Form8"), level))
            if (e.expected.kind == AnswerKind::Verdict) {
                ++questions;
                collinear += e.expected.yes;
            }
        // About 2500 questions are expected among the 10 000 draws. The usual spread of such a
        // count is about 43, so 250 leaves a wide margin.
        EXPECT_NEAR(questions, kDrawsChecked / 4, 250) << Exercises::levelName(level).toStdString();
        EXPECT_NEAR(collinear, questions / 2, 250) << Exercises::levelName(level).toStdString();
    }
}

// The kind of data is drawn first, so that the rarer ones come up as often: at Difficile a
// fifth of the draws are two triangles, half of them the one with the obtuse angle.
TEST(MeasureDraws, TheTwoTrianglesComeUpAtDifficileBothOfThem) {
    // Expects about 2000 draws with two triangles, within 250, and about half of those with the
    // obtuse angle, within 200.
    int two = 0, obtuse = 0;
    for (const Exercise& e : drawsOf(QStringLiteral("Form12"), Level::Hard))
        if (e.question.contains(QStringLiteral("Deux triangles conviennent"))) {
            ++two;
            obtuse += e.question.contains(QStringLiteral(" est obtus."));
        }
    EXPECT_NEAR(two, kDrawsChecked / 5, 250);
    EXPECT_NEAR(obtuse, two / 2, 200);
    // Data that fit two triangles are kept out of the two lower levels altogether.
    for (Level level : {Level::Easy, Level::Medium})
        for (const Exercise& e : drawsOf(QStringLiteral("Form12"), level))
            ASSERT_FALSE(e.question.contains(QStringLiteral("Deux triangles")));
}

// Each figure of a level as often as another (a chi-square below its 0.1 % point).
TEST(MeasureDraws, EachFigureAsOftenAsAnother) {
    // Figures are counted by list and row joined together. Both list names have the same length,
    // so two different figures cannot share a key.
    std::map<QString, int> counts;
    for (const Exercise& e : drawsOf(QStringLiteral("Form2"), Level::Hard))
        ++counts[e.selection.box + e.selection.text];
    // All 27 figures must come up; one never drawn would have no entry and would be left out of
    // the sum below.
    ASSERT_EQ(counts.size(), 27u);
    double chi = 0;
    // About 370.4 draws are expected for each figure. One drawn 400 times adds 29.6² / 370.4,
    // about 2.4, to the sum.
    const double each = kDrawsChecked / 27.0;
    for (const auto& [figure, count] : counts)
        chi += (count - each) * (count - each) / each;
    EXPECT_LT(chi, 54.1); // 26 degrees of freedom
}

} // namespace
