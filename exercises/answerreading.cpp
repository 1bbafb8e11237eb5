/*
 * Turns a pupil's text into a Reading, guided by the form the question asks for. readAnswer joins
 * the two boxes of a fraction or a root, trims the text and hands it to a Reader, which picks a
 * method by the kind of answer. A part that cannot be read throws NotRead, caught in readAnswer
 * alone, which then returns a separate Reading with only a message. Numbers go through one pattern
 * and then the shared conversions, so signs and spaces between thousands follow the same rules in
 * each kind.
 */
#include "exercises/answerreading.h"

#include "common/conversions.h"
#include "common/errors.h"
#include "common/excerpt.h"
#include "common/numberformat.h"
#include "exercises/answertext.h"

#include <QRegularExpression>

namespace Answers {

namespace {

// Why a part of the answer could not be read, caught once in readAnswer.
struct NotRead {
    QString message;
};

QString exampleNumber(const AnswerForm& form, const QString& number) {
    if (form.unit == Unit::None)
        return number;
    // The degree sign follows the number directly, other units come after a space: "30°", "5,8
    // cm".
    return number + (form.unit == Unit::Degree ? QString() : QStringLiteral(" ")) +
           unitSymbol(form.unit);
}

// What the pupil should write, ending every message.
QString hintOf(const AnswerForm& form) {
    switch (form.kind) {
    case AnswerKind::WholeNumber:
        return QStringLiteral("écris un nombre entier, comme ") +
               exampleNumber(form, QStringLiteral("21"));
    case AnswerKind::Decimal:
        return QStringLiteral("écris un nombre, comme ") +
               exampleNumber(form, form.unit == Unit::Degree ? QStringLiteral("30")
                                                             : QStringLiteral("5,8"));
    case AnswerKind::Fraction:
        return QStringLiteral("écris une fraction comme 19/12, ou un nombre entier");
    case AnswerKind::SquareRoot:
        return QStringLiteral("écris une racine comme 6√2 (ou 6V2)");
    case AnswerKind::YesNo:
        return QStringLiteral("réponds par oui ou par non");
    case AnswerKind::PrimeOrDivisor:
        return QStringLiteral("réponds par oui, ou par non et un diviseur (non, 13)");
    case AnswerKind::Point:
        return QStringLiteral("écris les coordonnées comme (2,5 ; 4)");
    }
    return {};
}

NotRead notUnderstood(const QString& part, const AnswerForm& form) {
    return {QStringLiteral("Je n'ai pas compris « %1 » : %2.").arg(excerpt(part), hintOf(form))};
}

// Gives no hint on what to write, since the number was well formed and only its size is refused.
NotRead tooLong(const QString& part) {
    return {
        QStringLiteral("Je n'ai pas compris « %1 » : ce nombre est trop long.").arg(excerpt(part))};
}

struct TypedNumber {
    Decimal value;
    bool point = false; // typed with a decimal point
};

// Sign, digits (spaces only between thousands), then a decimal comma or point and decimals.
const QRegularExpression kNumber(
    QStringLiteral("^([+\\-\u2212]?)[ \u00A0\u202F]*([0-9]{1,3}(?:[ \u00A0\u202F][0-9]{3})+|[0-9]+)"
                   "(?:([,.])([0-9]+))?$"));

// A number as a pupil writes it, converted by the regional reader; nothing when the text is
// no such number.
std::optional<TypedNumber> readNumber(const QString& part, bool wholeOnly) {
    // The groups are the sign, the whole part, the separator and the decimals. "1 234" matches but
    // "12 34" does not, and with wholeOnly a separator is enough to refuse the text, even in
    // "3,0".
    const QRegularExpressionMatch match = kNumber.match(withoutOuterBlanks(part));
    if (!match.hasMatch() || (wholeOnly && match.hasCaptured(3)))
        return std::nullopt;
    const bool negative = match.captured(1) == u"-" || match.captured(1) == u"\u2212";
    QString regional = negative ? QStringLiteral("-") : QString();
    for (QChar c : match.captured(2))
        if (c.isDigit())
            regional += c;
    if (match.hasCaptured(3))
        regional += numberFormat().decimalSeparator + match.captured(4);
    try {
        return TypedNumber{ToDecimal(regional), match.captured(3) == u"."};
    } catch (const OverflowError&) {
        throw tooLong(part);
    }
}

int64_t readWhole(const QString& part, const QString& named, const AnswerForm& form,
                  bool signAllowed = true) {
    // part is what gets parsed, and named is what the message quotes, often the whole answer. An
    // empty part ends as not understood, because the number pattern needs a digit.
    const QString bare = withoutOuterBlanks(part);
    // Refuses a leading + as well as a minus. Radicands and divisors are read this way, so they
    // are never negative.
    if (!signAllowed && !bare.isEmpty() && !bare[0].isDigit())
        throw notUnderstood(named, form);
    const auto number = readNumber(bare, true);
    if (!number)
        throw notUnderstood(named, form);
    try {
        // A number that fits in a Decimal can still be too large for ToLong, hence a second catch
        // for the overflow.
        return ToLong(number->value.toText());
    } catch (const OverflowError&) {
        throw tooLong(bare);
    }
}

// Reads one text, once. The methods fill reading_ as they go and set its shape last, when each
// part is understood, and a throw abandons the half-filled reading along with the object. The form
// is held by reference and must outlive the reader.
class Reader {
public:
    Reader(const AnswerForm& form, const QString& text) : form_(form), text_(text) {}

    Reading read() {
        switch (form_.kind) {
        case AnswerKind::WholeNumber:
        case AnswerKind::Decimal:
            readNumberWithUnit();
            break;
        case AnswerKind::Fraction:
            // Without a slash the answer can still be a plain number, such as 3 or 0,75, which the
            // checker compares with the fraction.
            if (text_.contains(u'/'))
                readFraction();
            else
                readNumberWithUnit();
            break;
        case AnswerKind::SquareRoot:
            // False means that there was no root sign. A root sign with a bad coefficient or
            // radicand throws instead, and is not tried again as a number.
            if (!readSquareRoot())
                readNumberWithUnit();
            break;
        case AnswerKind::YesNo:
        case AnswerKind::PrimeOrDivisor:
            readYesNo();
            break;
        case AnswerKind::Point:
            readPoint();
            break;
        }
        return reading_;
    }

private:
    Decimal takeNumber(const QString& part, const QString& named) {
        const auto number = readNumber(part, false);
        if (!number)
            throw notUnderstood(named, form_);
        const bool windowReadsPoints = form_.mark == DecimalMark::Point;
        // Adds to the earlier value instead of replacing it, so a point typed in the first
        // coordinate is not forgotten when the second has a comma.
        reading_.pointForComma = reading_.pointForComma || (number->point && !windowReadsPoints);
        return number->value;
    }

    // "5,8", "5,8 cm", "30°": the number runs to the first character that cannot be in one.
    void readNumberWithUnit() {
        // In "5,8 cm" the run takes "5,8 " with its blank and leaves "cm" for the unit. The run
        // may hold a badly formed number, which takeNumber then refuses.
        qsizetype end = 0;
        while (end < text_.size() && (text_[end].isDigit() || isAnswerBlank(text_[end]) ||
                                      QStringLiteral("+-\u2212,.").contains(text_[end])))
            ++end;
        static const QRegularExpression unitLike(QStringLiteral("^[\\p{L}°][\\p{L}°²³^23]*$"));
        const QString unitPart = withoutOuterBlanks(text_.mid(end));
        // A rest that does not look like a unit, such as "/8" in "5/8", makes the whole answer
        // unreadable. One that does but is unknown gets a message of its own below.
        if (end == 0 || (!unitPart.isEmpty() && !unitLike.match(unitPart).hasMatch()))
            throw notUnderstood(text_, form_);
        reading_.number = takeNumber(text_.left(end), withoutOuterBlanks(text_.left(end)));
        if (!unitPart.isEmpty()) {
            const auto unit = unitSpelled(unitPart);
            if (!unit)
                throw NotRead{QStringLiteral("Je n'ai pas compris l'unité « %1 » : %2.")
                                  .arg(excerpt(unitPart), hintOf(form_))};
            reading_.unit = *unit;
        }
        reading_.shape = Reading::Shape::Number;
    }

    void readFraction() {
        const QStringList sides = text_.split(u'/');
        // "1/2/3" gives three sides and stops here, while "1/" gives two and is refused by
        // readWhole for its empty side.
        if (sides.size() != 2)
            throw notUnderstood(text_, form_);
        reading_.numerator = readWhole(sides[0], text_, form_);
        reading_.denominator = readWhole(sides[1], text_, form_);
        // The checker compares cross products, and there 0/0 would pass as equal to 0.
        if (reading_.denominator == 0)
            throw NotRead{QStringLiteral("Je n'ai pas compris « %1 » : le dénominateur d'une "
                                         "fraction n'est jamais 0.")
                              .arg(excerpt(text_))};
        reading_.shape = Reading::Shape::Fraction;
    }

    // "6√2", "6V2", "6 x √2", "-√(2)", "6 racine carrée de 2". False when the text has no
    // root sign at all (a number, then).
    bool readSquareRoot() {
        // The first group, as short as possible, is the coefficient, and a multiplication sign may
        // follow it. The radicand lands in the second group when it has brackets, else in the
        // third.
        static const QRegularExpression root(QStringLiteral(
            "^(.*?)[ \u00A0\u202F]*(?:[*×x][ \u00A0\u202F]*)?"
            "(?:√|v|racine(?: carree)?(?: de)?)[ \u00A0\u202F]*(?:\\((.*)\\)|(.*))$"));
        // The pattern is in lower case without accents, so it has to be matched against the folded
        // text, not text_.
        const QString folded = foldedWord(text_);
        const QRegularExpressionMatch match = root.match(folded);
        if (!match.hasMatch())
            return false;
        const QString coefficient = withoutOuterBlanks(match.captured(1));
        // No coefficient counts as 1, and a sign alone as 1 or -1, so "-√2" is read as -1 and 2.
        if (coefficient.isEmpty() || coefficient == u"+")
            reading_.coefficient = 1;
        else if (coefficient == u"-" || coefficient == u"\u2212")
            reading_.coefficient = -1;
        else
            reading_.coefficient = readWhole(coefficient, text_, form_);
        const QString radicand = match.hasCaptured(2) ? match.captured(2) : match.captured(3);
        // No sign is allowed, because the checker casts the radicand to an unsigned type. An empty
        // one is refused too.
        reading_.radicand = readWhole(radicand, text_, form_, false);
        reading_.shape = Reading::Shape::SquareRoot;
        return true;
    }

    // "oui", "Non.", "vrai"; for a prime, "non, 13", "non : divisible par 13", "non\t13".
    void readYesNo() {
        // The lookahead refuses longer words: "nonante" begins with "non" but is no answer.
        static const QRegularExpression word(QStringLiteral("^(oui|vrai|non|faux)(?![a-z])(.*)$"));
        static const QRegularExpression ending(QStringLiteral("[ .!]+$"));
        static const QRegularExpression joining(
            QStringLiteral("^[ ,;:\t]*(?:(?:car )?(?:il est )?divisible par|car)?[ \t]*"));
        QString folded = foldedWord(text_);
        // Done before the match, so that "Non." leaves nothing after its word that could be taken
        // for a divisor.
        folded.remove(ending);
        const QRegularExpressionMatch match = word.match(folded);
        if (!match.hasMatch())
            throw notUnderstood(text_, form_);
        reading_.yes = match.captured(1) == u"oui" || match.captured(1) == u"vrai";
        QString rest = match.captured(2);
        // Drops the link between the word and the divisor: " : divisible par 13" becomes "13".
        rest.remove(joining);
        // A bare "non" to a prime question is still read, with no divisor set, and the checker
        // then says that one is lacking.
        if (!rest.isEmpty()) {
            // More text is accepted only after a no, and only for a prime question, so "oui, 13"
            // is refused.
            if (reading_.yes || form_.kind != AnswerKind::PrimeOrDivisor)
                throw notUnderstood(text_, form_);
            reading_.divisor = readWhole(rest, text_, form_, false);
        }
        reading_.shape = Reading::Shape::YesNo;
    }

    // "(2,5 ; 4)", "2,5;4": a semicolon between the coordinates, brackets around both or none.
    void readPoint() {
        QString inside = text_;
        const bool opens = inside.startsWith(u'('), closes = inside.endsWith(u')');
        // A lone "(" opens without closing and stops here, so the cut below has two characters to
        // drop.
        if (opens != closes)
            throw notUnderstood(text_, form_);
        if (opens)
            inside = inside.mid(1, inside.size() - 2);
        const QStringList coordinates = inside.split(u';');
        if (coordinates.size() != 2)
            throw notUnderstood(text_, form_);
        reading_.x = takeNumber(coordinates[0], named(coordinates[0]));
        reading_.y = takeNumber(coordinates[1], named(coordinates[1]));
        reading_.shape = Reading::Shape::Point;
    }

    // What a message quotes of a part that is not understood: the part, or the whole answer
    // when the part is empty.
    QString named(const QString& part) const {
        const QString bare = withoutOuterBlanks(part);
        return bare.isEmpty() ? text_ : bare;
    }

    const AnswerForm& form_;
    const QString text_;
    Reading reading_;
};

} // namespace

// A fraction or a root typed into two boxes comes as their two texts with a tab between
// them; it reads as it would be written on one line, "19/12" or "6√2".
QString joinedBoxes(const AnswerForm& form, const QString& typed) {
    const bool twoBoxes = form.kind == AnswerKind::Fraction || form.kind == AnswerKind::SquareRoot;
    const QStringList boxes = typed.split(u'\t');
    // Other kinds pass unchanged, since a tab can also stand between "non" and its divisor.
    if (!twoBoxes || boxes.size() != 2)
        return typed;
    const QString first = withoutOuterBlanks(boxes[0]), second = withoutOuterBlanks(boxes[1]);
    // A whole number typed in the first box alone reads as a number. With only the second box
    // filled, "√2" is a root with coefficient 1, but "/12" is refused.
    if (second.isEmpty())
        return first;
    return first + (form.kind == AnswerKind::Fraction ? QStringLiteral("/") : QStringLiteral("√")) +
           second;
}

Reading readAnswer(const AnswerForm& form, const QString& typed) {
    const QString text = withoutOuterBlanks(joinedBoxes(form, typed));
    Reading unread;
    // Caught here, so that a Reader starts with at least one character and an empty answer gets
    // its own message.
    if (text.isEmpty()) {
        unread.message = QStringLiteral("Tu n'as rien écrit : %1.").arg(hintOf(form));
        return unread;
    }
    try {
        return Reader(form, text).read();
    } catch (const NotRead& failure) {
        unread.message = failure.message;
        return unread;
    }
}

} // namespace Answers
