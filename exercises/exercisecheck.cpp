/*
 * Turns a drawn exercise into the form the answer checker works on, then has the checker judge the
 * pupil's text against it. Each kind of answer reads just the fields of Expected that belong to
 * it. A stored text that should be a whole number and is not throws, so broken exercise data never
 * passes for a wrong answer of the pupil.
 */
#include "exercises/exercisecheck.h"

#include "common/conversions.h"
#include "common/decimal.h"

#include <stdexcept>

namespace Exercises {

namespace {

int64_t whole(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument("an exercise's answer is no whole number");
    return value;
}

// The number the prime numbers window tests: its one box.
int64_t testedNumber(const Exercise& e) {
    for (const BoxText& b : e.boxes)
        if (b.box == QLatin1String("TextBox3"))
            return whole(b.text);
    throw std::invalid_argument("no number to test");
}

} // namespace

Answers::Expected checkedAnswer(const Exercise& e) {
    const Expected& x = e.expected;
    switch (x.kind) {
    case AnswerKind::WholeNumber:
        return Answers::Expected::wholeNumber(whole(x.text), x.unit, x.mark);
    case AnswerKind::Fraction:
        return Answers::Expected::fraction(whole(x.numerator), whole(x.denominator));
    case AnswerKind::SquareRoot:
        // An empty factor counts as 1, so a root such as √7 needs its radicand alone.
        return Answers::Expected::squareRoot(x.factor.isEmpty() ? 1 : whole(x.factor),
                                             whole(x.radicand));
    case AnswerKind::YesNo:
        // Built from the number in the box, not from the stored divisor, which is just one of the
        // divisors that answer the question.
        return Answers::Expected::primality(testedNumber(e));
    case AnswerKind::Verdict:
        return Answers::Expected::yesNo(x.yes);
    case AnswerKind::Decimal:
        return Answers::Expected::decimal(ToDecimal(x.exact), x.rounding, x.unit, x.mark);
    case AnswerKind::Point:
        return Answers::Expected::point(ToDecimal(x.x), ToDecimal(x.y), x.mark);
    }
    throw std::invalid_argument("no such kind of answer");
}

Answers::Verdict checkAnswer(const Exercise& exercise, const QString& typed) {
    return Answers::check(checkedAnswer(exercise), typed);
}

} // namespace Exercises
