// The cases solved by the law of cosines: two sides and the angle between them, and the three
// sides.
#include "common/conversions.h"
#include "triangles/trianglecases.h"

#include <cmath>

namespace TriangleCases {

namespace {

// The angle found by the tangent rule: 90 - A / 2 ± ArcTan((P - Q)/(P + Q) x 1 / Tan (A / 2)).
void tangentRuleGroup(int group, const QString& sign, Element found, const SidesAroundAngle& r,
                      const Working& w) {
    // Half the sum of the two unknown angles is 90 - A / 2 and the arctangent is half their
    // difference, so "+" must go with the angle facing P and "-" with the one facing Q. With P =
    // 4, Q = 3 and A = 90, k is 1/7, its arctangent about 8.13°, and the angles are 53.13° and
    // 36.87°.
    const QString y = elementName(found), a = elementName(r.angle);
    const QString p = elementName(r.p), q = elementName(r.q);
    const QString& tp = w.typed(r.p);
    const QString& tq = w.typed(r.q);
    const QString& ta = w.typed(r.angle);
    const QString op = u' ' + sign + u' ';
    w.write(group, 1,
            {y, " = 90 - ", a, " / 2", op, "ArcTan((", p, " - ", q, ")/(", p, " + ", q,
             ") x 1 / Tan (", a, " / 2))"});
    w.write(group, 2,
            {y, " =  90 - ", ta, " / 2", op, "ArcTan((", tp, " - ", tq, ")/(", tp, " + ", tq,
             ") x 1 / Tan (", ta, " / 2))"});
    const double pv = w.value(r.p), qv = w.value(r.q), av = w.value(r.angle);
    // When P equals Q, k is 0 and both signs give the same angle, 90 - A / 2.
    const double k = (pv - qv) / (pv + qv) / std::tan(cdr(av) / 2);
    w.write(group, 3, {y, " =  90 - ", ToText(av / 2), op, "(", ToText(crd(std::atan(k))), ")"});
    // The sign printed in the lines also picks the arithmetic: whatever is not "+" subtracts.
    const double angle =
        sign == u"+" ? kPi / 2 - cdr(av) / 2 + std::atan(k) : kPi / 2 - cdr(av) / 2 - std::atan(k);
    w.write(group, 4, {y, " =  ", ToText(crd(angle)), "°"});
}

// One angle of three sides: Cos N = (F² + S² - O²) / (2 x F x S), O the side opposite N.
void cosineGroup(int group, Element angle, Element first, Element second, Element opposite,
                 const Working& w) {
    const QString n = elementName(angle), f = elementName(first), s = elementName(second),
                  o = elementName(opposite);
    w.write(group, 1, {"Cos ", n, " = (", f, "² + ", s, "² - ", o, "²) / (2 x ", f, " x ", s, ")"});
    const double fv = w.value(first), sv = w.value(second), ov = w.value(opposite);
    w.write(group, 2,
            {"Cos ", n, " = (", ToText(fv * fv), " + ", ToText(sv * sv), " - ", ToText(ov * ov),
             ") / (2 x ", w.typed(first), " x ", w.typed(second), ")"});
    // With F = 3, S = 4 and O = 5 this is (9 + 16 - 25) / 24 = 0, hence 90°.
    const double c = (fv * fv + sv * sv - ov * ov) / (2 * fv * sv);
    w.write(group, 3, {"L'angle ", n, " = cos-1 (", ToText(c), ")"});
    w.write(group, 4, {"L'angle ", n, " = ", ToText(crd(std::acos(c))), "°"});
    // No angle has a cosine outside -1 to 1, which is how sides that cannot meet show up: 3 and 4
    // with O = 8 give -39 / 24. The lines are already written by then, and a flat triangle, at
    // exactly 1 or -1, raises no message.
    if (c > 1 || c < -1)
        w.message(kCheckTheSides);
}

} // namespace

// The third side, the angles y and z and the area each start from the typed values, not from an
// earlier group's result, so an error in one group does not reach the next.
void solve(const SidesAroundAngle& r, Working& w) {
    const QString& tp = w.typed(r.p);
    const QString& tq = w.typed(r.q);
    const QString& ta = w.typed(r.angle);
    const QString side = elementName(r.r);

    w.write(1, 1, {QString::fromUtf8(r.cosineLaw)});
    const double p = w.value(r.p), q = w.value(r.q), cosine = Cosc(w.value(r.angle));
    w.write(1, 2,
            {side, "² = ", ToText(p * p), " + ", ToText(q * q), " - 2 x ", tp, " x ", tq, " x ",
             ToText(cosine)});
    // Line three takes this rounded product, line four the unrounded one. Sides 3 and 4 around 60°
    // give 9 + 16 - 12, so Sqrt(13).
    const double shown = Round(-2 * p * q * cosine, 6);
    w.write(1, 3, {side, " = Sqrt(", ToText(p * p + q * q + shown), ")"});
    w.write(1, 4, {side, " = ", ToText(std::sqrt(p * p + q * q - 2 * p * q * cosine))});

    tangentRuleGroup(2, QStringLiteral("+"), r.y, r, w);
    tangentRuleGroup(3, QStringLiteral("-"), r.z, r, w);

    const QString a = elementName(r.angle);
    w.write(4, 1, {"S = 1 / 2 x ", elementName(r.p), " x ", elementName(r.q), " x Sin(", a, ")"});
    w.write(4, 2, {"S = 1 / 2 x ", tp, " x ", tq, " x Sin(", ta, ")"});
    const double angle = w.value(r.angle);
    w.write(4, 3, {"S = 1 / 2 x ", tp, " x ", tq, " x ", ToText(Sinc(angle))});
    // The area takes the exact sine, not the rounded one shown above it.
    w.write(
        4, 4,
        {"La surface est de ", ToText(0.5 * w.value(r.p) * w.value(r.q) * std::sin(cdr(angle)))});
}

// In each call the first two sides meet at the angle's vertex and the last one faces it. Swapping
// the first two changes only the wording; a wrong last side changes the angle.
void solve(const ThreeSides&, Working& w) {
    cosineGroup(1, Element::BAC, Element::AB, Element::AC, Element::BC, w);
    cosineGroup(2, Element::ABC, Element::BC, Element::AB, Element::AC, w);
    cosineGroup(3, Element::ACB, Element::BC, Element::AC, Element::AB, w);

    const double ab = w.value(Element::AB), bc = w.value(Element::BC), ac = w.value(Element::AC);
    // Half the perimeter, for Heron's formula: sides 3, 4 and 5 give p = 6 and an area of Sqrt(6 x
    // 3 x 2 x 1) = 6.
    const double p = (ab + bc + ac) / 2;
    const QString pt = ToText(p);
    w.write(4, 1, {"S = Sqrt(p x (p - AB)(p - BC)(p - AC)"});
    w.write(4, 2, {"où p = (AB + BC + AC) / 2"});
    w.write(4, 3,
            {"S = Sqrt(", pt, " x (", pt, " - ", w.typed(Element::AB), ")(", pt, " - ",
             w.typed(Element::BC), ")(", pt, " - ", w.typed(Element::AC), ")"});
    w.write(4, 4, {"La surface est de : ", ToText(std::sqrt(p * (p - ab) * (p - bc) * (p - ac)))});
}

} // namespace TriangleCases
