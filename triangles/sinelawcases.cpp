// The cases solved by the law of sines: two sides with an angle opposite one of them, and one
// side with two angles. Sines and cosines are the rounded ones the pupil reads in the lines.
#include "common/conversions.h"
#include "triangles/trianglecases.h"
#include "triangles/trianglesfitting.h"

#include <algorithm>
#include <cmath>

namespace TriangleCases {

namespace {

// Z = 180 - U - V, with the two given angles as read.
void thirdAngleGroup(Element z, Element u, Element v, double uv, double vv, const Working& w) {
    const QString zn = elementName(z);
    w.write(3, 1, {zn, " = 180 - ", elementName(u), " - ", elementName(v)});
    w.write(3, 2, {zn, " = 180 - ", ToText(uv), " - ", ToText(vv)});
    w.write(3, 3, {zn, " = ", "180", " ", ToText(-uv - vv)});
    w.write(3, 4, {zn, " = ", ToText(crd(kPi - cdr(uv) - cdr(vv))), "°"});
}

// A side by the law of sines: S = P x Sin(N) / Sin(M), N and M given as names and as read.
void sineRatioGroup(int group, Element side, Element p, const QString& numeratorName,
                    const QString& numeratorRead, double numeratorSine,
                    const QString& denominatorName, const QString& denominatorRead,
                    double denominatorSine, const Working& w) {
    const QString s = elementName(side);
    const QString& tp = w.typed(p);
    w.write(group, 1,
            {s, " = ", elementName(p), " x Sin(", numeratorName, ") / Sin(", denominatorName, ")"});
    w.write(group, 2, {s, " = ", tp, " x Sin(", numeratorRead, ") / Sin(", denominatorRead, ")"});
    w.write(group, 3, {s, " = ", tp, " x ", ToText(numeratorSine), " / ", ToText(denominatorSine)});
    w.write(group, 4, {s, " = ", ToText(w.value(p) * numeratorSine / denominatorSine)});
}

QString sum(const QString& first, const QString& second) {
    return first + QStringLiteral(" + ") + second;
}

} // namespace

void solve(const SideOppositeAngle& r, Working& w) {
    const double o = w.value(r.o), d = w.value(r.d), x = w.value(r.x);
    const double sine = Sinc(x), cosine = Cosc(x);
    const TrianglesFitting fitting =
        trianglesFitting(w.typed(r.o), w.typed(r.d), w.typed(r.x), sine);
    if (fitting == TrianglesFitting::None) {
        w.stop(kImpossibleTriangle);
        return;
    }
    // Where the side is exactly the height D x Sin(X), the value under the root is zero and
    // the sine of Y is one, which the doubles would miss by a hair either way; a side longer
    // than the height keeps them on their side of zero and one.
    const bool right = fitting == TrianglesFitting::Right;
    const double root = right ? 0 : std::sqrt(std::max(0.0, o * o - d * d * (sine * sine)));
    const double side = root + d * cosine;
    const double ratio = d * sine / o;
    const double opposite = right ? kPi / 2 : std::asin(ratio > 1 ? 1 : ratio);
    const QString rn = elementName(r.r), on = elementName(r.o), dn = elementName(r.d),
                  xn = elementName(r.x);
    const QString &to = w.typed(r.o), &td = w.typed(r.d), &tx = w.typed(r.x);

    w.write(1, 1,
            {rn, " = Sqrt(", on, "² - ", dn, "² x Sin(", xn, ")²) + ", dn, " x Cos(", xn, ")"});
    w.write(1, 2,
            {rn, " = Sqrt(", to, "² - ", td, "² x Sin(", tx, ")²) + ", td, " x Cos(", tx, ")"});
    w.write(1, 3,
            {rn, " = Sqrt(", ToText(o * o), " - ", ToText(d * d), " x ", ToText(sine * sine),
             ") + ", td, " x ", ToText(cosine)});
    w.write(1, 4, {rn, " = ", ToText(side)});

    const QString yn = elementName(r.y);
    w.write(2, 1, {yn, " = ArcSin(", dn, " x Sin(", xn, ") / ", on, ")"});
    w.write(2, 2, {yn, " = ArcSin(", td, " x Sin(", tx, ") / ", to, ")"});
    w.write(2, 3, {yn, " = ArcSin(", ToText(d * sine), " / ", to, ")"});
    w.write(2, 4, {yn, " = ", ToText(crd(opposite)), "°"});

    const QString zn = elementName(r.z);
    w.write(3, 1, {zn, " = 180 - ", xn, " - ArcSin(", dn, " x Sin(", xn, ") / ", on, ")"});
    w.write(3, 2, {zn, " = 180 - ", tx, " - ArcSin(", td, " x Sin(", tx, ") / ", to, ")"});
    w.write(3, 3, {zn, " = ", ToText(180 - x), " - ", ToText(crd(opposite))});
    w.write(3, 4, {zn, " = ", ToText(crd(kPi - cdr(x) - opposite)), "°"});

    w.write(4, 1,
            {"S = 1 / 2 x ", dn, " x (Sqrt(", on, "² - ", dn, "² x Sin(", xn, ")²) + ", dn,
             " x Cos(", xn, ")) x Sin(", xn, ")"});
    w.write(4, 2,
            {"S = ", ToText(0.5 * d), " x Sqrt(", ToText(o * o), " - ", ToText(d * d), " x ",
             ToText(sine * sine), ") + ", td, " x ", ToText(cosine), " x Sin(", tx, ")"});
    w.write(4, 3,
            {"S = ", ToText(0.5 * d), " x ", ToText(root), " + ", ToText(d * cosine), " x ",
             ToText(sine)});
    w.write(4, 4, {"La surface est de : ", ToText(0.5 * d * side * sine)});

    // The other triangle: side O swung to the near side of the height, so that the angle Y
    // facing D is obtuse.
    if (fitting == TrianglesFitting::Two) {
        const double otherY = kPi - opposite;
        w.setSecondTriangle(kSecondTriangle + rn + " = " + ToText(d * cosine - root) + " ; " + yn +
                            " = " + ToText(crd(otherY)) + "° ; " + zn + " = " +
                            ToText(crd(kPi - cdr(x) - otherY)) + "°");
    }
}

void solve(const SideBetweenAngles& r, Working& w) {
    // Both angles are read before anything is written.
    const double u = w.value(r.u), v = w.value(r.v);
    const QString un = elementName(r.u), vn = elementName(r.v), pn = elementName(r.p);
    const QString ut = ToText(u), vt = ToText(v);
    const double su = Sinc(u), sv = Sinc(v), suv = Sinc(u + v);

    sineRatioGroup(1, r.su, r.p, un, ut, su, sum(un, vn), sum(ut, vt), suv, w);
    sineRatioGroup(2, r.sv, r.p, vn, vt, sv, sum(un, vn), sum(ut, vt), suv, w);
    thirdAngleGroup(r.z, r.u, r.v, u, v, w);

    const QString& tp = w.typed(r.p);
    w.write(4, 1,
            {"S = 1 / 2 x ", pn, "² x Sin(", un, ") x Sin(", vn, ") / Sin(", sum(un, vn), ")"});
    w.write(4, 2,
            {"S = 1 / 2 x ", tp, "² x Sin(", ut, ") x Sin(", vt, ") / Sin(", sum(ut, vt), ")"});
    const double p = w.value(r.p);
    w.write(
        4, 3,
        {"S = 1 / 2 x ", ToText(p * p), " x ", ToText(su), " x ", ToText(sv), " / ", ToText(suv)});
    w.write(4, 4, {"La surface est de : ", ToText(0.5 * (p * p) * su * sv / suv)});
}

void solve(const AngleOppositeSide& r, Working& w) {
    // Both angles are read before anything is written.
    const double u = w.value(r.u), v = w.value(r.v);
    const double x = w.value(r.x), y = w.value(r.y);
    const QString un = elementName(r.u), vn = elementName(r.v), pn = elementName(r.p),
                  xn = elementName(r.x), yn = elementName(r.y);
    const QString ut = ToText(u), vt = ToText(v), xt = ToText(x), yt = ToText(y);
    const double sx = Sinc(x), sy = Sinc(y), suv = Sinc(u + v);

    sineRatioGroup(1, r.sx, r.p, xn, xt, sx, yn, yt, sy, w);
    sineRatioGroup(2, r.sz, r.p, sum(un, vn), sum(ut, vt), suv, yn, yt, sy, w);
    thirdAngleGroup(r.z, r.u, r.v, u, v, w);

    const QString& tp = w.typed(r.p);
    // Two blanks before the second Sin in the line with names.
    w.write(4, 1,
            {"S = 1 / 2 x ", pn, "² x Sin(", sum(un, vn), ") x  Sin(", xn, ") / Sin(", yn, ")"});
    w.write(4, 2,
            {"S = 1 / 2 x ", tp, "² x Sin(", sum(ut, vt), ") x Sin(", xt, ") / Sin(", yt, ")"});
    const double p = w.value(r.p);
    w.write(
        4, 3,
        {"S = 1 / 2 x ", ToText(p * p), " x ", ToText(suv), " x ", ToText(sx), " / ", ToText(sy)});
    w.write(4, 4, {"La surface est de : ", ToText(0.5 * (p * p) * suv * sx / sy)});
}

} // namespace TriangleCases
