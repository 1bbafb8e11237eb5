/*
 * Turns typed text into a sorted series of distinct values with their counts, or into a French
 * message that says why there is none. Both entry points take a piece of text through the same
 * steps: the regional reader, a normal form of digits and a power of ten, then an exact integer of
 * millionths, so equal values compare equal however they were typed. Merging comes after sorting,
 * since it compares neighbours alone.
 */
#include "statistics/seriesreading.h"

#include "common/excerpt.h"
#include "common/numbertext.h"
#include "statistics/exactratio.h"

#include <algorithm>
#include <optional>

namespace Statistics {

namespace Messages {

// The typed text is filled in last, here and in the messages below, so a "%1" typed by the pupil
// stays as it is.
QString notANumber(int n, const QString& text) {
    return QStringLiteral("La valeur n°%1, « %2 », n'est pas un nombre.").arg(n).arg(excerpt(text));
}

QString valueTooLong(int n, const QString& text) {
    return QStringLiteral("La valeur n°%1, « %2 », est trop longue : 12 chiffres au plus avant "
                          "la virgule et 6 après.")
        .arg(n)
        .arg(excerpt(text));
}

QString countNotWhole(int n, const QString& text) {
    return QStringLiteral("L'effectif n°%1, « %2 », n'est pas un nombre entier positif.")
        .arg(n)
        .arg(excerpt(text));
}

QString valueWithoutCount(int n, const QString& text) {
    return QStringLiteral("La valeur n°%1, « %2 », n'a pas d'effectif.").arg(n).arg(excerpt(text));
}

QString countWithoutValue(int n, const QString& text) {
    return QStringLiteral("L'effectif n°%1, « %2 », n'a pas de valeur.").arg(n).arg(excerpt(text));
}

} // namespace Messages

namespace {

// A number typed, as its significant digits (no leading or trailing zeros) times 10^power.
struct TypedNumber {
    bool negative = false;
    std::string digits; // empty for zero
    // "12,5" is digits "125" with power -1; "1200" is digits "12" with power 2.
    int64_t power = 0;
};

// The strict regional reader, a point standing for the comma when the text has none.
std::optional<TypedNumber> typedNumber(const QString& text) {
    QString regional = text;
    if (!regional.contains(u','))
        regional.replace(u'.', u',');
    const std::optional<ScannedNumber> scanned = scanRegionalNumber(regional);
    if (!scanned || scanned->kind != ScannedNumber::Kind::Finite)
        return std::nullopt;
    TypedNumber n;
    n.negative = scanned->negative;
    n.power = scanned->exponent - scanned->decimals;
    const size_t first = scanned->digits.find_first_not_of('0');
    // Zero leaves here with no digits and its power not adjusted, so callers test for empty digits
    // before they use the power.
    if (first == std::string::npos)
        return n;
    const size_t last = scanned->digits.find_last_not_of('0');
    n.digits = scanned->digits.substr(first, last - first + 1);
    // Zeros cut from the end go back into the power: "12,50" scans as 1250 with power -2 and
    // becomes 125 with power -1.
    n.power += int64_t(scanned->digits.size() - 1 - last);
    return n;
}

// Callers bound the size first, which leaves at most 18 digits for a value and 5 for a count;
// int64_t holds any number of 18 digits.
int64_t digitsValue(const std::string& digits, int64_t power) {
    int64_t v = 0;
    for (char c : digits)
        v = v * 10 + (c - '0');
    for (int64_t i = 0; i < power; ++i)
        v *= 10;
    return v;
}

// The value in millionths, or nothing when it has more than 12 digits before the comma or more
// than 6 after.
std::optional<int64_t> millionthsOf(const TypedNumber& n) {
    if (n.digits.empty())
        return 0;
    const int64_t wholeDigits = n.power + int64_t(n.digits.size());
    if (n.power < -kValueDecimals || wholeDigits > kMostWholeDigits)
        return std::nullopt;
    // 12,5 is 125 with power -1, so 5 zeros are added: 12 500 000 millionths. The check above
    // keeps the power passed here at 0 or more.
    const int64_t v = digitsValue(n.digits, n.power + kValueDecimals);
    return n.negative ? -v : v;
}

// A value read, or the message about value (or column) number n.
struct ValueReading {
    int64_t millionths = 0;
    QString problem;
};

ValueReading readValue(int n, const QString& text) {
    const std::optional<TypedNumber> typed = typedNumber(text);
    if (!typed)
        return {0, Messages::notANumber(n, text)};
    const std::optional<int64_t> millionths = millionthsOf(*typed);
    if (!millionths)
        return {0, Messages::valueTooLong(n, text)};
    return {*millionths, {}};
}

// A count read: a whole number of at least 1; one past kMostValues is kept as kMostValues + 1
// (the total then says the series is too long).
struct CountReading {
    int64_t count = 0;
    QString problem;
};

CountReading readCount(int n, const QString& text) {
    const std::optional<TypedNumber> typed = typedNumber(text);
    // With the end zeros gone, a whole number has a power of 0 or more: "2,0" passes as 2, while
    // "2,5" has power -1 and is refused. Zero has no digits and is refused too.
    if (!typed || typed->digits.empty() || typed->negative || typed->power < 0)
        return {0, Messages::countNotWhole(n, text)};
    // The length is tested before the digits are multiplied out, as a long count would overflow.
    // 20000 passes this test and is cut to 10001 below.
    if (typed->power + int64_t(typed->digits.size()) > 5)
        return {kMostValues + 1, {}};
    return {std::min<int64_t>(digitsValue(typed->digits, typed->power), kMostValues + 1), {}};
}

bool separatesValues(QChar c) {
    return c == u';' || c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Equal values side by side in increasing order become one value with its count.
std::vector<ValueCount> countedValues(std::vector<int64_t> values) {
    std::sort(values.begin(), values.end());
    std::vector<ValueCount> counted;
    for (int64_t v : values) {
        if (!counted.empty() && counted.back().millionths == v)
            ++counted.back().count;
        else
            counted.push_back({v, 1});
    }
    return counted;
}

} // namespace

int64_t Series::totalCount() const {
    int64_t total = 0;
    for (const ValueCount& v : values)
        total += v.count;
    return total;
}

SeriesReading readSeries(const QString& text) {
    std::vector<int64_t> values;
    qsizetype start = 0;
    const qsizetype size = text.size();
    // The index goes one past the last character, so the end of the text closes the last piece as
    // a separator would.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !separatesValues(text[i]))
            continue;
        if (i > start) {
            if (int(values.size()) == kMostValues)
                return {{}, Messages::kTooManyValues};
            // Pieces are numbered without the empty ones: in "9 ; ; x" the x is value number 2.
            const ValueReading value = readValue(int(values.size()) + 1, text.mid(start, i - start));
            if (!value.problem.isEmpty())
                return {{}, value.problem};
            values.push_back(value.millionths);
        }
        start = i + 1;
    }
    if (values.empty())
        return {{}, Messages::kEmptySeries};
    return {{countedValues(std::move(values)), false}, {}};
}

SeriesReading readTable(const QStringList& valueTexts, const QStringList& countTexts) {
    const qsizetype columns = std::max(valueTexts.size(), countTexts.size());
    std::vector<ValueCount> read;
    int64_t total = 0;
    for (qsizetype i = 0; i < columns; ++i) {
        // Skipped columns still count, so n is the column's place in the table.
        const int n = int(i) + 1;
        const QString valueText = i < valueTexts.size() ? valueTexts[i].trimmed() : QString();
        const QString countText = i < countTexts.size() ? countTexts[i].trimmed() : QString();
        if (valueText.isEmpty() && countText.isEmpty())
            continue;
        if (countText.isEmpty())
            return {{}, Messages::valueWithoutCount(n, valueText)};
        if (valueText.isEmpty())
            return {{}, Messages::countWithoutValue(n, countText)};
        const ValueReading value = readValue(n, valueText);
        if (!value.problem.isEmpty())
            return {{}, value.problem};
        const CountReading count = readCount(n, countText);
        if (!count.problem.isEmpty())
            return {{}, count.problem};
        read.push_back({value.millionths, count.count});
        total += count.count;
    }
    if (read.empty())
        return {{}, Messages::kEmptyTable};
    // Tested after the loop, so an unreadable column is reported rather than the total. A count
    // that is too large came in as 10 001, enough alone to exceed the limit.
    if (total > kMostValues)
        return {{}, Messages::kTooManyValues};
    // The order among equal values does not matter, as their counts are added up below: 15 with 2
    // and 15 with 3 give 15 with 5.
    std::sort(read.begin(), read.end(),
              [](const ValueCount& a, const ValueCount& b) { return a.millionths < b.millionths; });
    std::vector<ValueCount> merged;
    for (const ValueCount& v : read) {
        if (!merged.empty() && merged.back().millionths == v.millionths)
            merged.back().count += v.count;
        else
            merged.push_back(v);
    }
    return {{std::move(merged), true}, {}};
}

} // namespace Statistics
