/*
 * Judges a pupil's answer against the exact one. The factories of Expected bring the answer to a
 * normal form (irreducible fraction, simplified root, smallest divisor), and the checker relies on
 * that form when it compares. check reads the text if it has to, then the checker picks a
 * comparison by the expected kind and gives a verdict with a French remark or hint. Values are
 * compared exactly, as decimals or as 128-bit integers, with no floating point.
 */
#include "exercises/answercheck.h"

#include "common/conversions.h"
#include "common/errors.h"
#include "exercises/answernumbers.h"

#include <QStringList>
#include <stdexcept>
#include <utility>

namespace Answers {

namespace {

using u128 = unsigned __int128;

// Negating in unsigned arithmetic keeps the lowest int64_t defined: its magnitude, 2^63, fits in
// uint64_t but not in int64_t.
uint64_t magnitude(int64_t v) {
    return v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
}

// Euclid's algorithm: exchange stores a % b in b and hands the old b to a, so (12, 18) goes to
// (18, 12), (12, 6), (6, 0) and gives 6. When one argument is 0 the result is the other, so only
// two zeros give 0.
uint64_t greatestCommonDivisor(uint64_t a, uint64_t b) {
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

// Gives -1, 0 or 1, so that signs can be multiplied and compared as numbers.
int signOf(int64_t v) {
    return (v > 0) - (v < 0);
}

const QString kCommaWord = QStringLiteral(
    "Dans cette fenêtre, on écrit une virgule dans les nombres décimaux, pas un point.");

// How close a number is to the exact value, for the rounding asked.
enum class Match { AsAsked, MorePrecise, Not };

// Tries the rounding asked first, then a finer one. With 5,839 asked to the tenth, 5,8 is as
// asked, 5,84 (rounded) and 5,83 (cut) are more precise, and 5,85 is neither.
Match matchOf(const Decimal& exact, Rounding rounding, const Decimal& typed) {
    if (rounding == Rounding::Exact)
        return typed == exact ? Match::AsAsked : Match::Not;
    const int decimals = decimalsOf(rounding);
    if (typed == roundedAtSchool(exact, decimals))
        return Match::AsAsked;
    // More decimals than asked: right when they are those of the exact value, rounded or cut.
    const int typedDecimals = significantDecimals(typed);
    if (typedDecimals > decimals &&
        (typed == roundedAtSchool(exact, typedDecimals) || typed == cutAt(exact, typedDecimals)))
        return Match::MorePrecise;
    return Match::Not;
}

// No remark means right, and one remark or more means close, so callers pass words only about the
// form of an answer already found to be right.
Verdict verdictOf(const QStringList& words, const QString& expectedText) {
    return {words.isEmpty() ? VerdictKind::Right : VerdictKind::Close, words.join(u' '),
            expectedText};
}

Verdict wrong(const QString& expectedText, const QString& word = {}) {
    return {VerdictKind::Wrong, word, expectedText};
}

} // namespace

// Compares one reading with one expected answer. It keeps references to both, so they must outlive
// it, as they do in check, where the checker lasts for one expression. The expected text is built
// once, in the constructor, for the verdicts to share.
class AnswerChecker {
public:
    AnswerChecker(const Expected& expected, const Reading& reading)
        : e_(expected), r_(reading), text_(expected.text()) {}

    Verdict verdict() const {
        // Must come first: a refused reading carries only a message, and its other fields hold
        // nothing to compare.
        if (!r_.understood())
            return {VerdictKind::Unreadable, r_.message, QString()};
        switch (e_.form_.kind) {
        case AnswerKind::WholeNumber:
        case AnswerKind::Decimal:
            return number();
        case AnswerKind::Fraction:
            return fraction();
        case AnswerKind::SquareRoot:
            return squareRoot();
        case AnswerKind::YesNo:
            // The shape is tested before the word, so a reading of another shape is wrong whatever
            // its yes field holds.
            return r_.shape == Reading::Shape::YesNo && r_.yes == e_.yes_ ? verdictOf({}, text_)
                                                                          : wrong(text_);
        case AnswerKind::PrimeOrDivisor:
            return primality();
        case AnswerKind::Point:
            return point();
        }
        return wrong(text_);
    }

private:
    // A value with its unit: the unit asked or none is as asked.
    Verdict number() const {
        if (r_.shape != Reading::Shape::Number)
            return wrong(text_);
        QStringList words;
        Decimal value = r_.number;
        Match match = matchOf(e_.value_, e_.form_.rounding, value);
        // A unit typed where none was asked also comes this way, since it differs from Unit::None.
        if (r_.unit != Unit::None && r_.unit != e_.form_.unit)
            match = matchInOtherUnit(match, value, words);
        if (match == Match::Not)
            return wrong(text_, coarserRoundingWord(value));
        // From here on the value is right, and each remark lowers the verdict to close. Remarks
        // add up: a value that is too precise and typed with a point gets both sentences.
        if (match == Match::MorePrecise)
            words << QStringLiteral("Ta valeur est juste, mais elle n'est pas arrondie %1 "
                                    "comme demandé.")
                         .arg(roundingPhrase(e_.form_.rounding, e_.form_.unit));
        if (r_.pointForComma)
            words << kCommaWord;
        return verdictOf(words, text_);
    }

    // A value typed in another unit than the one asked: right once converted into the unit
    // asked (50 mm for 5 cm), or a number right with the wrong unit (5 m for 5 cm), both
    // close. `value` becomes the value in the unit asked when that is what is right.
    Match matchInOtherUnit(Match asTyped, Decimal& value, QStringList& words) const {
        const Unit asked = e_.form_.unit;
        // The conversion is tried first, and the bare number counts only when the converted value
        // does not match. For 0 both would hold: 0 mm for 0 cm is reported as a right value in
        // another unit, not as a wrong unit.
        if (asked != Unit::None && quantityOf(r_.unit) == quantityOf(asked)) {
            // An overflow in the conversion leaves value and words untouched, and the number is
            // then judged as it was typed.
            try {
                const Decimal inAsked = converted(r_.number, r_.unit, asked);
                const Match match = matchOf(e_.value_, e_.form_.rounding, inAsked);
                if (match != Match::Not) {
                    value = inAsked;
                    words << QStringLiteral("Ta valeur est juste, mais elle est demandée %1.")
                                 .arg(unitPhrase(asked));
                    return match;
                }
            } catch (const OverflowError&) {
            }
        }
        if (asTyped != Match::Not)
            words << (asked == Unit::None
                          ? QStringLiteral("Le nombre est juste, mais la réponse n'a pas d'unité.")
                          : QStringLiteral("Le nombre est juste, mais pas l'unité : la réponse "
                                           "est %1.")
                                .arg(unitPhrase(asked)));
        return asTyped;
    }

    // A value rounded right, but to fewer decimals than asked, is still wrong: it says so.
    QString coarserRoundingWord(const Decimal& typed) const {
        const Rounding rounding = e_.form_.rounding;
        const int typedDecimals = significantDecimals(typed);
        // With 5,839 asked to the hundredth, 5,8 has fewer decimals and equals the rounding to the
        // tenth, so it gets the hint; 5,7 gets none.
        if (rounding == Rounding::Exact || typedDecimals >= decimalsOf(rounding) ||
            typed != roundedAtSchool(e_.value_, typedDecimals))
            return {};
        // The index stays in range: typedDecimals is below decimalsOf(rounding), which is at most
        // 3, so it is 0, 1 or 2.
        static const Rounding kByDecimals[] = {Rounding::ToUnit, Rounding::ToTenth,
                                               Rounding::ToHundredth};
        return QStringLiteral("Ta valeur est arrondie %1, mais elle est demandée %2.")
            .arg(roundingPhrase(kByDecimals[typedDecimals], e_.form_.unit),
                 roundingPhrase(rounding, e_.form_.unit));
    }

    // A number that is the fraction's value, a unit after it, or the decimal point.
    QStringList numberNotes() const {
        // To be called once the number is known to equal the answer. fraction and squareRoot share
        // it, as neither kind is asked with a unit.
        QStringList words;
        if (r_.unit != Unit::None)
            words << QStringLiteral("Le nombre est juste, mais la réponse n'a pas d'unité.");
        if (r_.pointForComma)
            words << kCommaWord;
        return words;
    }

    // Accepts a number or a fraction. The expected terms are irreducible with a positive
    // denominator, so an equal fraction with no common factor and no negative denominator is the
    // expected one itself.
    Verdict fraction() const {
        const int64_t n = e_.numerator_, d = e_.denominator_;
        if (r_.shape == Reading::Shape::Number) {
            bool equal = false;
            try {
                // Multiplying by d avoids a division that may not end: 0,75 for 3/4 gives 0,75 × 4
                // = 3. An overflow leaves equal false, and the answer is wrong.
                equal = r_.number * Decimal::fromWhole(d) == Decimal::fromWhole(n);
            } catch (const OverflowError&) {
            }
            if (!equal)
                return wrong(text_);
            QStringList words = numberNotes();
            // When d is 1 the answer is a whole number, so a typed number already has the form
            // asked.
            if (d != 1)
                words.prepend(
                    QStringLiteral("Ta valeur est juste, mais la réponse attendue est une "
                                   "fraction irréductible."));
            return verdictOf(words, text_);
        }
        if (r_.shape != Reading::Shape::Fraction)
            return wrong(text_);
        const int64_t p = r_.numerator, q = r_.denominator;
        // p/q = n/d with d > 0: same sign and p·d = n·q in magnitude.
        const bool sameSign = signOf(p) * signOf(q) == signOf(n);
        // Products of two 64-bit magnitudes fit in 128 bits, so the comparison cannot overflow.
        // For 8/6 against 4/3 both are 24.
        if (!sameSign || u128(magnitude(p)) * magnitude(d) != u128(magnitude(n)) * magnitude(q))
            return wrong(text_);
        // Two reasons can apply at once: 6/-8 for -3/4 is not irreducible and has its sign below.
        // When the answer is whole, as for 6/2, the first reason takes the place of the common
        // factor.
        QStringList reasons;
        if (d == 1)
            reasons << QStringLiteral("elle s'écrit comme un nombre entier");
        else if (greatestCommonDivisor(magnitude(p), magnitude(q)) > 1)
            reasons << QStringLiteral("elle n'est pas irréductible");
        if (q < 0)
            reasons << (p < 0 ? QStringLiteral("les deux signes - se simplifient")
                              : QStringLiteral("le signe - s'écrit devant la fraction"));
        if (reasons.isEmpty())
            return verdictOf({}, text_);
        return verdictOf({QStringLiteral("Ta fraction est égale à la réponse, mais %1.")
                              .arg(reasons.join(QStringLiteral(" et ")))},
                         text_);
    }

    // Compares squares, so no root is computed: 3√8 and 6√2 both give 72, hence they are equal,
    // but only 6√2 is simplified.
    Verdict squareRoot() const {
        const int64_t a = e_.coefficient_, b = e_.radicand_;
        if (r_.shape == Reading::Shape::Number) {
            // b is 1 when the expected root is a whole number. Otherwise the simplified root is
            // irrational and no decimal equals it.
            if (b == 1 && r_.number == Decimal::fromWhole(a))
                return verdictOf(numberNotes(), text_);
            return wrong(text_);
        }
        if (r_.shape != Reading::Shape::SquareRoot)
            return wrong(text_);
        const int64_t c = r_.coefficient, r = r_.radicand;
        // c√r = a√b: same sign and c²r = a²b; a product past 128 bits is no answer.
        const int typedSign = r == 0 ? 0 : signOf(c);
        u128 squared = u128(magnitude(c)) * magnitude(c), typedSquare = 0;
        // The square of a 64-bit magnitude fits in 128 bits, but its product with r may not; the
        // builtin reports that and the answer is wrong.
        const bool fits = !__builtin_mul_overflow(squared, u128(uint64_t(r)), &typedSquare);
        const u128 expectedSquare = u128(magnitude(a)) * magnitude(a) * uint64_t(b);
        if (typedSign != signOf(a) || !fits || typedSquare != expectedSquare)
            return wrong(text_);
        // b != 1 keeps 3√1 from being right when the answer is 3, although that is how 3 is
        // stored. It is close, like √9.
        if (c == a && r == b && b != 1)
            return verdictOf({}, text_);
        return verdictOf({b == 1 ? QStringLiteral("Ta racine est égale à la réponse, mais elle "
                                                  "s'écrit comme un nombre entier.")
                                 : QStringLiteral("Ta racine est égale à la réponse, mais elle "
                                                  "n'est pas simplifiée.")},
                         text_);
    }

    Verdict primality() const {
        if (r_.shape != Reading::Shape::YesNo)
            return wrong(text_);
        const bool prime = e_.yes_;
        // When the pupil says oui, or the number is prime, the word alone decides. Past this test
        // the number is composite and the pupil said non.
        if (r_.yes || prime)
            return r_.yes == prime ? verdictOf({}, text_) : wrong(text_);
        const QString n = ToText(e_.number_);
        if (!r_.divisor)
            return verdictOf(
                {QStringLiteral("C'est bien non, mais il manque un diviseur de %1.").arg(n)},
                text_);
        const int64_t divisor = *r_.divisor;
        // Both would pass the remainder test below, so they have to be caught before it.
        if (divisor == 1 || divisor == e_.number_)
            return wrong(text_,
                         QStringLiteral("1 et %1 divisent %1 : il faut un autre diviseur.").arg(n));
        // Zero is tested first, because a remainder by 0 is undefined. The divisor need not be the
        // smallest: 221 takes 13 or 17.
        if (divisor == 0 || e_.number_ % divisor != 0)
            return wrong(text_, QStringLiteral("%1 ne divise pas %2.").arg(ToText(divisor), n));
        return verdictOf({}, text_);
    }

    Verdict point() const {
        if (r_.shape != Reading::Shape::Point)
            return wrong(text_);
        const Decimal &x = e_.value_, &y = e_.ordinate_;
        if (r_.x == x && r_.y == y)
            return verdictOf(r_.pointForComma ? QStringList{kCommaWord} : QStringList{}, text_);
        // The match is tested before the swap, so a right answer with equal coordinates, such as
        // (3 ; 3), is never called reversed.
        if (r_.x == y && r_.y == x)
            return wrong(text_, QStringLiteral("Les coordonnées sont inversées : d'abord "
                                               "l'abscisse, puis l'ordonnée."));
        return wrong(text_);
    }

    const Expected& e_;
    const Reading& r_;
    const QString text_;
};

QString verdictName(VerdictKind kind) {
    switch (kind) {
    case VerdictKind::Right:
        return QStringLiteral("juste");
    case VerdictKind::Close:
        return QStringLiteral("presque");
    case VerdictKind::Wrong:
        return QStringLiteral("faux");
    case VerdictKind::Unreadable:
        return QStringLiteral("illisible");
    }
    return {};
}

// Stored as a decimal with exact rounding, so the checker handles whole numbers and decimals with
// the same code.
Expected Expected::wholeNumber(int64_t value, Unit unit, DecimalMark mark) {
    Expected e;
    e.form_ = {AnswerKind::WholeNumber, Rounding::Exact, unit, mark};
    e.value_ = Decimal::fromWhole(value);
    return e;
}

// Keeps the value unrounded, so that the checker can recognise answers finer or coarser than
// asked. text rounds it for display only.
Expected Expected::decimal(const Decimal& exact, Rounding rounding, Unit unit, DecimalMark mark) {
    Expected e;
    e.form_ = {AnswerKind::Decimal, rounding, unit, mark};
    e.value_ = exact;
    return e;
}

Expected Expected::fraction(int64_t numerator, int64_t denominator) {
    if (denominator == 0)
        throw std::invalid_argument("a fraction's denominator is not zero");
    Expected e;
    e.form_.kind = AnswerKind::Fraction;
    // For 6/-8 the divisor is 2 and the sign -1, which gives -3/4. For a numerator of 0 the
    // divisor is the denominator's magnitude, so zero is stored as 0/1.
    const int64_t divisor =
        int64_t(greatestCommonDivisor(magnitude(numerator), magnitude(denominator)));
    const int64_t sign = signOf(denominator);
    e.numerator_ = sign * (numerator / divisor);
    e.denominator_ = sign * (denominator / divisor);
    return e;
}

Expected Expected::squareRoot(int64_t coefficient, int64_t radicand) {
    if (radicand < 0)
        throw std::invalid_argument("a square root's radicand is not negative");
    Expected e;
    e.form_.kind = AnswerKind::SquareRoot;
    // Moves square factors out of the root: 72 gives 18 with coefficient 2 at k = 2, then 2 with
    // coefficient 6 at k = 3. Dividing in the bound avoids overflowing k * k, and it stops a
    // radicand of 0 from entering the inner loop, which would never end.
    for (int64_t k = 2; k <= radicand / k; ++k)
        while (radicand % (k * k) == 0) {
            radicand /= k * k;
            coefficient *= k;
        }
    // Gives zero a single form: 0√5 and 3√0 both become 0√1 and are written "0".
    if (radicand == 0 || coefficient == 0)
        coefficient = 0, radicand = 1;
    e.coefficient_ = coefficient;
    e.radicand_ = radicand;
    return e;
}

Expected Expected::yesNo(bool yes) {
    Expected e;
    e.form_.kind = AnswerKind::YesNo;
    e.yes_ = yes;
    return e;
}

Expected Expected::primality(int64_t number) {
    if (number < 2)
        throw std::invalid_argument("a number asked about as a prime is at least 2");
    Expected e;
    e.form_.kind = AnswerKind::PrimeOrDivisor;
    e.number_ = number;
    e.firstDivisor_ = number;
    // The first divisor found is the smallest, 13 for 221. One above the square root would pair
    // with a smaller one already tried, so a loop that finds none leaves the number as its own
    // first divisor, which marks it as prime.
    for (int64_t k = 2; k <= number / k; ++k)
        if (number % k == 0) {
            e.firstDivisor_ = k;
            break;
        }
    e.yes_ = e.firstDivisor_ == number;
    return e;
}

Expected Expected::point(const Decimal& x, const Decimal& y, DecimalMark mark) {
    Expected e;
    e.form_ = {AnswerKind::Point, Rounding::Exact, Unit::None, mark};
    e.value_ = x;
    e.ordinate_ = y;
    return e;
}

QString Expected::text() const {
    switch (form_.kind) {
    case AnswerKind::WholeNumber:
        return plainText(value_);
    case AnswerKind::Decimal:
        // An exact value is given its own scale, so the rounding returns it unchanged, and
        // plainText then drops the trailing zeros.
        return plainText(roundedAtSchool(value_, form_.rounding == Rounding::Exact
                                                     ? value_.scale()
                                                     : decimalsOf(form_.rounding)));
    case AnswerKind::Fraction:
        return denominator_ == 1 ? ToText(numerator_)
                                 : ToText(numerator_) + u'/' + ToText(denominator_);
    case AnswerKind::SquareRoot: {
        if (radicand_ == 1)
            return ToText(coefficient_);
        const QString root = QStringLiteral("√") + ToText(radicand_);
        // A coefficient of 1 or -1 is not written as a digit: "√2", "-√2".
        if (coefficient_ == 1)
            return root;
        return (coefficient_ == -1 ? QStringLiteral("-") : ToText(coefficient_)) + root;
    }
    case AnswerKind::YesNo:
        return yes_ ? QStringLiteral("oui") : QStringLiteral("non");
    case AnswerKind::PrimeOrDivisor:
        // Shows the smallest divisor as an example, though the checker accepts others.
        return yes_ ? QStringLiteral("oui")
                    : QStringLiteral("non, divisible par ") + ToText(firstDivisor_);
    case AnswerKind::Point:
        return u'(' + plainText(value_) + QStringLiteral(" ; ") + plainText(ordinate_) + u')';
    }
    return {};
}

Verdict check(const Expected& expected, const Reading& reading) {
    return AnswerChecker(expected, reading).verdict();
}

Verdict check(const Expected& expected, const QString& typed) {
    return check(expected, readAnswer(expected.form(), typed));
}

} // namespace Answers
