// The engine against a model written another way: values held in thousandths as 64-bit whole
// numbers, the series kept whole and sorted as typed, every number written by long division
// digit by digit, and every line and table cell built again from those.
#include "statistics/seriesworking.h"
#include "tests/statistics/handed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>

using namespace Statistics;

namespace {

// A value of the model: thousandths.
using Thousandths = int64_t;

// p / q written in French: exact when the long division stops within 40 decimals, else
// rounded to the hundredth (a ratio that is no decimal never lies on a half).
std::string writtenRatio(int64_t p, int64_t q, bool* rounded = nullptr) {
    // The sign moves to the numerator so that the long division runs on unsigned magnitudes. The
    // divisor must not be zero, and ten times a remainder must fit in 64 bits; the largest divisor
    // used here is 10 000 × 1000.
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const bool negative = p < 0;
    const uint64_t a = uint64_t(negative ? -p : p);
    std::string digits;
    uint64_t r = a % uint64_t(q);
    // Each pass yields one decimal. For 1 / 4 the remainder 1 becomes 10, gives 2 and leaves 2,
    // then 20 gives 5 and leaves 0, hence "0,25". A zero remainder after the loop marks the
    // quotient as exact.
    for (int i = 0; i < 40 && r != 0; ++i) {
        r *= 10;
        digits.push_back(char('0' + r / uint64_t(q)));
        r %= uint64_t(q);
    }
    std::string text;
    if (r == 0) {
        text = std::to_string(a / uint64_t(q));
        if (!digits.empty())
            text += "," + digits;
    } else {
        // Cut to thousandths, then rounded half up: 62 / 3 gives 20666, plus 5 is 20671, and
        // dividing by 10 leaves 2067, written "20,67".
        const uint64_t hundredths = (a * 1000 / uint64_t(q) + 5) / 10;
        text = std::to_string(hundredths / 100);
        std::string cents = std::to_string(hundredths % 100);
        // The padding keeps a single digit in its place: 3 hundredths must read "03", since "3"
        // would mean thirty. Trailing zeros then go, so 50 becomes "5" and 00 leaves no comma at
        // all.
        cents.insert(0, 2 - cents.size(), '0');
        while (!cents.empty() && cents.back() == '0')
            cents.pop_back();
        if (!cents.empty())
            text += "," + cents;
    }
    if (rounded)
        *rounded = r != 0;
    // A small negative ratio can round to zero, as -1 / 300 does, and is then written without a
    // minus sign.
    return negative && text != "0" ? "-" + text : text;
}

std::string written(Thousandths v) {
    return writtenRatio(v, 1000);
}

// Form of a term that follows an operator: -2500 gives "(-2,5)", so that a sign never stands
// directly after a plus or a minus. The first term of a sum uses written() instead.
std::string later(Thousandths v) {
    const std::string text = written(v);
    return v < 0 ? std::string(1, '(').append(text).append(1, ')') : text;
}

struct ModelLine {
    std::string shown, whole;
};

// Up to eight terms are shown in full. From nine on, only the first four and the last two surround
// the "…", so ten terms lose the fifth to the eighth; the whole text keeps them all.
ModelLine joined(const std::vector<std::string>& terms, const std::string& sep) {
    auto join = [&](size_t from, size_t to) {
        std::string s;
        for (size_t i = from; i < to; ++i)
            s += (i > from ? sep : "") + terms[i];
        return s;
    };
    ModelLine l{join(0, terms.size()), {}};
    l.whole = l.shown;
    if (terms.size() > 8)
        l.shown = join(0, 4) + sep + "…" + sep + join(terms.size() - 2, terms.size());
    return l;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A random series: how many values, how spread, how many decimals; the text typed for it.
struct Drawn {
    // For a table, each value is repeated as many times as its count, which lets modelOf sort and
    // sum both kinds of series the same way.
    std::vector<Thousandths> values; // as typed
    std::vector<std::pair<Thousandths, int64_t>> table;
    QString text;
    QStringList valueTexts, countTexts;
};

// Puts back the zeros that written() drops: 12500 with three decimals is "12,5", which has one, so
// two zeros make "12,500"; 12000 with two decimals also needs the comma, "12,00". One text in five
// takes a point as its decimal mark.
std::string typedText(Thousandths v, int decimals, std::mt19937_64& random) {
    std::string t = written(v);
    const size_t comma = t.find(',');
    const int has = comma == std::string::npos ? 0 : int(t.size() - comma - 1);
    if (has < decimals) // typed with the trailing zeros of its decimals
        t.append(has == 0 ? 1 : 0, ',').append(size_t(decimals - has), '0');
    if (random() % 5 == 0)
        std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

// The step keeps the value within the asked decimals: with one decimal and a spread of 20, draws
// run from -2 to 2 by tenths. Small spreads make repeated values likely.
Thousandths drawnValue(int decimals, int64_t spread, std::mt19937_64& random) {
    const int64_t step = decimals == 0 ? 1000 : decimals == 1 ? 100 : decimals == 2 ? 10 : 1;
    return std::uniform_int_distribution<int64_t>(-spread, spread)(random) * step;
}

Drawn drawnSeries(std::mt19937_64& random) {
    // 8 and 9 lie on either side of the shortening in joined(), and 10 000 is the largest number
    // of values the reader accepts.
    static const int kCounts[] = {1, 2, 3, 5, 8, 9, 10, 37, 100, 1024, 3000, 9999, 10000};
    Drawn d;
    const int count = random() % 3 == 0 ? kCounts[random() % std::size(kCounts)]
                                        : int(random() % 40) + 1;
    const int decimals = int(random() % 4);
    const int64_t spread = std::vector<int64_t>{3, 20, 500, 100000}[random() % 4];
    static const char* kSeparators[] = {" ; ", ";", " ", "\n", "\t", " ;\n"};
    const char* separator = kSeparators[random() % std::size(kSeparators)];
    std::string text;
    for (int i = 0; i < count; ++i) {
        const Thousandths v = drawnValue(decimals, spread, random);
        d.values.push_back(v);
        text += (i > 0 ? separator : "") + typedText(v, random() % 2 ? decimals : 0, random);
    }
    if (random() % 4 == 0)
        text += "\n";
    d.text = q(text);
    return d;
}

Drawn drawnTable(std::mt19937_64& random) {
    Drawn d;
    const int columns = int(random() % 20) + 1;
    const int decimals = int(random() % 3);
    // Twenty columns of 500 reach exactly 10 000, the largest total accepted. Raising either bound
    // could draw tables that are refused, and compare() would fail on their message.
    const int64_t most = std::vector<int64_t>{1, 5, 30, 500}[random() % 4];
    for (int i = 0; i < columns; ++i) {
        const Thousandths v = drawnValue(decimals, 50, random);
        const int64_t c = std::uniform_int_distribution<int64_t>(1, most)(random);
        d.table.push_back({v, c});
        d.valueTexts << q(typedText(v, decimals, random));
        d.countTexts << q(std::to_string(c));
        for (int64_t k = 0; k < c; ++k)
            d.values.push_back(v);
    }
    return d;
}

struct Expected {
    std::vector<std::string> lines; // sorted (shown), total, mean (shown), median, range
    std::string sortedWhole, meanWhole;
    // One row per distinct value, its cells in the order compare() reads them: value, count,
    // fraction, decimal, percentage, cumulative count, angle.
    std::vector<std::vector<std::string>> columns;
    std::vector<std::pair<Thousandths, int64_t>> distinct;
};

// The series must hold at least one value, because the median and the range read elements of the
// sorted list without checking.
Expected modelOf(const Drawn& d, bool fromTable) {
    Expected e;
    std::vector<Thousandths> sorted = d.values;
    std::sort(sorted.begin(), sorted.end());
    const int64_t n = int64_t(sorted.size());
    // Sorting has put equal values side by side, so comparing with the last group is enough: 9,
    // 15, 15 becomes (9, 1) and (15, 2).
    for (Thousandths v : sorted) {
        if (e.distinct.empty() || e.distinct.back().first != v)
            e.distinct.push_back({v, 0});
        ++e.distinct.back().second;
    }

    std::vector<std::string> texts;
    for (Thousandths v : sorted)
        texts.push_back(written(v));
    const ModelLine sortedLine = joined(texts, " ; ");
    e.lines.push_back("Série rangée dans l'ordre croissant : " + sortedLine.shown);
    e.sortedWhole = "Série rangée dans l'ordre croissant : " + sortedLine.whole;
    e.lines.push_back("Effectif total : " + std::to_string(n));

    std::vector<std::string> terms;
    // A table gives one product per distinct value, "15 × 2", where typed text repeats the value,
    // "15 + 15". The shortening therefore counts distinct values in one case and all values in the
    // other.
    if (fromTable) {
        for (const auto& [v, c] : e.distinct)
            terms.push_back((terms.empty() ? written(v) : later(v)) + " × " + std::to_string(c));
    } else {
        for (Thousandths v : sorted)
            terms.push_back(terms.empty() ? written(v) : later(v));
    }
    const int64_t sum = std::accumulate(sorted.begin(), sorted.end(), int64_t(0));
    bool rounded = false;
    // The sum is in thousandths, so the divisor carries the same factor: 62 over 5 values is 62000
    // / 5000, "12,4".
    const std::string mean = writtenRatio(sum, n * 1000, &rounded);
    const std::string tail = ") / " + std::to_string(n) + " = " + written(sum) + " / " +
                             std::to_string(n) + (rounded ? " ≈ " : " = ") + mean;
    const ModelLine meanTerms = joined(terms, " + ");
    e.lines.push_back("Moyenne = (" + meanTerms.shown + tail);
    e.meanWhole = "Moyenne = (" + meanTerms.whole + tail;

    auto ordinal = [](int64_t k) { return std::to_string(k) + (k == 1 ? "re" : "e"); };
    if (n % 2 == 1) {
        e.lines.push_back("L'effectif total est impair : la médiane est la " + ordinal(n / 2 + 1) +
                          " valeur de la série rangée : " + written(sorted[size_t(n / 2)]));
    } else {
        // With n = 6 these are indexes 2 and 3, named 3e and 4e in the sentence. Dividing by 2000
        // halves the sum and leaves thousandths in one go: 27000 / 2000 is "13,5".
        const Thousandths a = sorted[size_t(n / 2 - 1)], b = sorted[size_t(n / 2)];
        e.lines.push_back("L'effectif total est pair : la médiane est la moyenne de la " +
                          ordinal(n / 2) + " valeur et de la " + ordinal(n / 2 + 1) +
                          " valeur de la série rangée : (" + written(a) + " + " + later(b) +
                          ") / 2 = " + writtenRatio(a + b, 2000));
    }
    e.lines.push_back("Étendue = " + written(sorted.back()) + " − " + later(sorted.front()) +
                      " = " + written(sorted.back() - sorted.front()));

    int64_t cumulative = 0;
    for (const auto& [v, c] : e.distinct) {
        cumulative += c;
        // Reduces the fraction: 2 out of 6 becomes "1/3". A series with a single distinct value
        // reduces to "1", without a denominator.
        const int64_t g = std::gcd(c, n);
        const std::string fraction =
            n / g == 1 ? std::to_string(c / g) : std::to_string(c / g) + "/" + std::to_string(n / g);
        e.columns.push_back({written(v), std::to_string(c), fraction, writtenRatio(c, n),
                             writtenRatio(100 * c, n), std::to_string(cumulative),
                             writtenRatio(360 * c, n)});
    }
    return e;
}

// The ASSERT checks guard the indexing that follows them. A failed one leaves only this function,
// not the test that called it, which is why the callers look at HasFailure() after each
// comparison.
void compare(const Handed& h, const Expected& e, const std::string& what) {
    SCOPED_TRACE(what.substr(0, 200));
    ASSERT_EQ(h.message, QString());
    ASSERT_EQ(h.lines.size(), qsizetype(e.lines.size()));
    for (size_t i = 0; i < e.lines.size(); ++i)
        EXPECT_EQ(h.lines[qsizetype(i)], q(e.lines[i])) << "line " << i;
    EXPECT_EQ(h.sorted.whole, q(e.sortedWhole));
    EXPECT_EQ(h.mean.whole, q(e.meanWhole));
    ASSERT_EQ(h.columns.size(), e.columns.size());
    for (size_t i = 0; i < e.columns.size(); ++i) {
        const TableColumn& c = h.columns[i];
        const QStringList got{c.value, c.count, c.fraction, c.decimal, c.percent, c.cumulative,
                              c.angle};
        for (qsizetype k = 0; k < got.size(); ++k)
            EXPECT_EQ(got[k], q(e.columns[i][size_t(k)])) << "column " << i << " cell " << k;
    }
    int64_t n = 0;
    for (const auto& d : e.distinct)
        n += d.second;
    EXPECT_EQ(h.total.value, QStringLiteral("Total"));
    EXPECT_EQ(h.total.count, q(std::to_string(n)));
    ASSERT_EQ(h.chart.size(), e.distinct.size());
    for (size_t i = 0; i < e.distinct.size(); ++i) {
        // Thousandths to millionths: 2,5 is 2500 in the model and 2500000 in the chart.
        EXPECT_EQ(h.chart[i].millionths, e.distinct[i].first * 1000);
        EXPECT_NEAR(h.chart[i].value, double(e.distinct[i].first) / 1000, 1e-9);
        EXPECT_EQ(h.chart[i].count, e.distinct[i].second);
        EXPECT_NEAR(h.chart[i].angleDegrees, 360.0 * double(e.distinct[i].second) / double(n),
                    1e-9);
    }
}

} // namespace

TEST(StatisticsModel, RandomSeriesTypedAsText) {
    // The fixed seed repeats the same draws at each run of a build, so a failing series can be met
    // again.
    std::mt19937_64 random(20270103);
    for (int i = 0; i < 400; ++i) {
        const Drawn d = drawnSeries(random);
        Handed h;
        workOutSeries(d.text, h.output());
        compare(h, modelOf(d, false), d.text.toStdString());
        // Stops at the first series that differs, instead of repeating similar failures for the
        // remaining draws.
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(StatisticsModel, RandomTablesOfCounts) {
    std::mt19937_64 random(31415);
    for (int i = 0; i < 400; ++i) {
        const Drawn d = drawnTable(random);
        Handed h;
        workOutTable(d.valueTexts, d.countTexts, h.output());
        compare(h, modelOf(d, true),
                (d.valueTexts.join(u' ') + u'|' + d.countTexts.join(u' ')).toStdString());
        if (testing::Test::HasFailure())
            return;
    }
}
