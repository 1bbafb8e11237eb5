// Feeds arbitrary texts to the big-number routines: the first byte picks an exponent and a
// factorial, the rest is A and B split at the first 0 byte. Every routine must give a number in
// normal form or fail with one of the program's own errors, and the results must agree with
// each other: q b + r = a with 0 <= r < |b|, s^2 <= n < (s + 1)^2, (a + b) - b = a, and the
// digit-string remainder equal to the limb one.
#include "bignum/digitstrings.h"
#include "bignum/module2.h"
#include "common/errors.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace Module2;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkNormal(const BigNumber& n) {
    check(n.length >= 1 && n.length <= kCapacityLimbs);
    for (int32_t i = 1; i <= n.length; ++i)
        check(n.element[size_t(i)] >= 0 && n.element[size_t(i)] < kLimbBase);
    check(n.length == 1 || n.element[size_t(n.length)] != 0);
    check(n.element[0] == 0 || n.element[0] == -1);
    check(!(n.length == 1 && n.element[1] == 0 && n.element[0] != 0));
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

template <typename F> void tolerate(F&& call) {
    try {
        call();
    } catch (const MathError&) {
    }
}

QString text(const BigNumber& n) {
    return BigNumberToText(n);
}

BigNumber parsed(const QString& t) {
    BigNumber n;
    TextToBigNumber(t, n);
    checkNormal(n);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t control = data[0];
    const char* rest = reinterpret_cast<const char*>(data + 1);
    size_t split = 0;
    while (split < size - 1 && data[1 + split] != 0)
        ++split;
    const QString textA = QString::fromUtf8(rest, qsizetype(split));
    const QString textB = split + 1 < size - 1
                              ? QString::fromUtf8(rest + split + 1, qsizetype(size - 2 - split))
                              : QString();

    tolerate([&] { (void)IsItBigNumber(textA); });
    tolerate([&] {
        const BigNumber a = parsed(textA), b = parsed(textB);
        check(parsed(text(a)).length == a.length && text(parsed(text(a))) == text(a));
        BigNumber c, d, e;
        tolerate([&] {
            AddBSigned(a, b, c);
            checkNormal(c);
            MinusBSigned(c, b, e);
            check(text(e) == text(a));
        });
        tolerate([&] {
            MultBSigned(a, b, c);
            checkNormal(c);
        });
        DivBSigned(a, b, c, d);
        checkNormal(c);
        checkNormal(d);
        check(!d.isNegative() && (text(b) == QStringLiteral("0") || CompareB(d, b) < 0));
        tolerate([&] {
            // |q| |b| + r = |a|
            BigNumber qb, back, magnitudeA = a;
            MultB(c, b, qb);
            AddB(qb, d, back);
            magnitudeA.element[0] = 0;
            back.element[0] = 0;
            check(text(b) == QStringLiteral("0") || text(back) == text(magnitudeA));
        });
        SqrtB(a, c, d);
        checkNormal(c);
        checkNormal(d);
        if (!a.isNegative()) {
            BigNumber square, sum;
            MultB(c, c, square);
            AddB(square, d, sum);
            check(text(sum) == text(a));
            BigNumber twice;
            AddB(c, c, twice);
            check(CompareB(d, twice) <= 0); // n < (s + 1)^2 is r <= 2 s
        }
        tolerate([&] {
            PowerB(a, int32_t(control % 40), c);
            checkNormal(c);
        });
        tolerate([&] {
            Factorial(int32_t(control) * 41, c);
            checkNormal(c);
        });
    });

    tolerate([&] {
        const QString r = Module1::StrMod(textA, textB);
        QString x = textA, y = textB;
        const bool digitsOnly = !textA.isEmpty() && !textB.isEmpty() && textA.size() < 20000 &&
                                textB.size() < 20000 &&
                                std::all_of(textA.begin(), textA.end(), isDigit) &&
                                std::all_of(textB.begin(), textB.end(), isDigit);
        if (digitsOnly && Module1::StrTrim(y) != QStringLiteral("0")) {
            BigNumber a = parsed(x), b = parsed(textB), q, m;
            DivB(a, b, q, m);
            check(text(m) == r);
        }
    });
    tolerate([&] {
        QString x = textA, y = textB;
        if (!Module1::StrGT(y, x))
            (void)Module1::StrSub(textA, textB);
    });
    for (const char* op : {"XOR", "AND", "OR", "NOT"})
        tolerate([&] { (void)Module1::BooleanOperation(textA, textB, QString::fromLatin1(op)); });
    return 0;
}
