#include "bignum/digitstrings.h"

#include "bignum/bignumerrors.h"
#include "bignum/fftmultiply.h"
#include "bignum/magnitude.h"
#include "common/errors.h"
#include "common/excerpt.h"

#include <algorithm>
#include <string_view>

namespace Module1 {
namespace {

constexpr qsizetype kCounterLimit = 32767;
constexpr qsizetype kChunk = 14;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

void checkLength(const QString& s) {
    if (s.size() > kCounterLimit)
        throw OverflowError(kTextTooLong);
}

std::u16string_view viewOf(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())};
}

// The length a subtraction pads its first operand to.
qsizetype paddedLength(qsizetype length) {
    return length + kChunk - length % kChunk;
}

// Every chunk a subtraction converts must be a run of digits; the first one that is not, from
// the right, is named. The text is padded with zeros to width, a multiple of the chunk.
void checkChunks(const QString& text, qsizetype width) {
    // One pass without branches finds whether there is anything to name at all.
    if (Magnitude::allDecimalDigits(viewOf(text)))
        return;
    const qsizetype pad = width - text.size();
    for (qsizetype i = text.size(); i-- > 0;) {
        if (isDigit(text[i]))
            continue;
        const qsizetype start = (pad + i) / kChunk * kChunk;
        const qsizetype zeros = std::max<qsizetype>(pad - start, 0);
        const QString chunk = QString(zeros, u'0') + text.mid(start + zeros - pad, kChunk - zeros);
        throw TypeMismatchError(notDigitsDescription(chunk));
    }
}

QString textOf(const Magnitude::Limbs& x) {
    QString text(qsizetype(Magnitude::digitCount(x)), Qt::Uninitialized);
    Magnitude::writeDigits(x, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

int logicValue(QChar c) {
    return int(kLogicAlphabet.indexOf(c));
}

// StrTrim and StrGT on a view of the text where it lies, so that the remainder of two long
// texts copies neither of them.
std::u16string_view trimmed(std::u16string_view s) {
    const size_t zeros = s.find_first_not_of(u'0');
    return zeros == std::u16string_view::npos ? std::u16string_view(u"0") : s.substr(zeros);
}

bool greater(std::u16string_view a, std::u16string_view b) {
    return a.size() != b.size() ? a.size() > b.size() : a.compare(b) > 0;
}

} // namespace

QString StrTrim(QString& sA) {
    checkLength(sA);
    if (sA.isEmpty())
        return QStringLiteral("0");
    // Read through at(): the writable [] would make a private copy of a shared text.
    qsizetype zeros = 0;
    while (zeros < sA.size() && sA.at(zeros) == u'0')
        ++zeros;
    sA = zeros == sA.size() ? QStringLiteral("0") : sA.mid(zeros);
    return sA;
}

bool StrGT(QString& sA, QString& sB) {
    sA = StrTrim(sA);
    sB = StrTrim(sB);
    if (sA.size() != sB.size())
        return sA.size() > sB.size();
    for (qsizetype i = 0; i < sA.size(); ++i)
        if (sA.at(i) != sB.at(i))
            return sA.at(i).unicode() > sB.at(i).unicode();
    return false;
}

QString StrSub(const QString& sA, const QString& sB) {
    if (sB.isEmpty() || sB == QStringLiteral("0"))
        return sA;
    checkLength(sA);
    checkLength(sB);
    qsizetype width = paddedLength(sA.size());
    // sA below sB breaks the rule of use; the width then covers sB too, and the borrow out of
    // the top is dropped as always.
    if (sB.size() > width)
        width = (sB.size() + kChunk - 1) / kChunk * kChunk;
    if (width > kCounterLimit)
        throw OverflowError(kSubtractionTooLong);
    checkChunks(sA, width);
    checkChunks(sB, width);
    auto digit = [width](const QString& s, qsizetype i) {
        const qsizetype at = i - (width - s.size());
        return at < 0 ? 0 : s[at].unicode() - u'0';
    };
    QString d(width, u'0');
    int borrow = 0;
    for (qsizetype i = width; i-- > 0;) {
        const int t = digit(sA, i) - digit(sB, i) - borrow;
        borrow = t < 0;
        d[i] = QChar(u'0' + (borrow ? t + 10 : t));
    }
    return StrTrim(d);
}

QString StrMod(const QString& sA, const QString& sB) {
    const std::u16string_view a0 = viewOf(sA), b0 = viewOf(sB);
    if (a0.size() > size_t(kCounterLimit) || b0.size() > size_t(kCounterLimit))
        throw OverflowError(kTextTooLong);
    const std::u16string_view a = trimmed(a0), b = trimmed(b0);
    if (greater(b, a))
        return QString(reinterpret_cast<const QChar*>(a.data()), qsizetype(a.size()));
    if (b == u"0")
        return QStringLiteral("0"); // the remainder of a division by zero, as in the limb division
    // From here on the remainder is taken by subtracting from a, whose digits must all convert,
    // and whose padding must fit the counters. The failure names the text the pupil typed, not
    // a padded chunk of it.
    if (!Magnitude::allDecimalDigits(a))
        throw TypeMismatchError(notDigitsDescription(excerpt(sA)));
    if (!Magnitude::allDecimalDigits(b))
        throw TypeMismatchError(notDigitsDescription(excerpt(sB)));
    if (paddedLength(qsizetype(a.size())) > kCounterLimit)
        throw OverflowError(kSubtractionTooLong);
    const Magnitude::Limbs r =
        Magnitude::remainder(Magnitude::fromDigits(a), Magnitude::fromDigits(b));
    Magnitude::releaseProducts(); // the text takes the memory the division worked in
    return textOf(r);
}

QString BooleanOperation(const QString& sA, const QString& sB, const QString& Operator) {
    checkLength(sA);
    checkLength(sB);
    const qsizetype width = std::max(sA.size(), sB.size());
    const QString a = QString(width - sA.size(), u'0') + sA;
    const QString b = QString(width - sB.size(), u'0') + sB;
    enum class Op { Xor, And, Or, Not, None };
    const Op op = Operator == QStringLiteral("XOR")   ? Op::Xor
                  : Operator == QStringLiteral("AND") ? Op::And
                  : Operator == QStringLiteral("OR")  ? Op::Or
                  : Operator == QStringLiteral("NOT") ? Op::Not
                                                      : Op::None;
    QString result;
    if (op != Op::None) {
        result.reserve(width);
        for (qsizetype i = 0; i < width; ++i) {
            const int x = logicValue(a[i]), y = logicValue(b[i]);
            int v = 0;
            switch (op) {
            case Op::Xor:
                v = x ^ y;
                break;
            case Op::And:
                v = x & y;
                break;
            case Op::Or:
                v = x | y;
                break;
            case Op::Not:
                v = x ^ 15;
                break;
            case Op::None:
                break;
            }
            if (v < 0)
                throw OtherError(outsideAlphabetDescription(characterAt(x < 0 ? a : b, i)));
            result += kLogicAlphabet[v];
        }
    }
    return StrTrim(result);
}

} // namespace Module1
