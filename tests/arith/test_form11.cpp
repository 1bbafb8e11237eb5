#include "tests/support/accessibilityevents.h"
#include "tests/support/windowtest.h"

#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kMismatch = QStringLiteral("Vérifier le contenu de vos cases");
const QString kOverflow = QStringLiteral("Nombres trop longs");

// What a row of labels should show, as "text|text|...": "~" before a hidden label, "@" for a
// label that keeps the text of the press before, "vide" for an empty label. In a factor line
// only its body is written; "%1" there stands for 2x2x...x2, thirty-two factors.
struct Expected {
    QString text;
    bool visible = true;
    bool kept = false;
    bool empty = false;
};

QList<Expected> parseRow(const char* row) {
    QList<Expected> cells;
    for (QString token : QString::fromUtf8(row).split(u'|')) {
        Expected e;
        if (token.startsWith(u'~')) {
            e.visible = false;
            token.remove(0, 1);
        }
        e.kept = token == QStringLiteral("@");
        e.text = token == QStringLiteral("vide") ? QString() : token;
        e.empty = token == QStringLiteral("vide");
        cells << e;
    }
    return cells;
}

QString factorLineText(QString body) {
    QStringList twos;
    for (int i = 0; i < 32; ++i)
        twos << QStringLiteral("2");
    body.replace(QStringLiteral("%1"), twos.join(u'x'));
    return u'\r' + body + QStringLiteral("\r\r");
}

class Form11Test : public WindowTest {
protected:
    Form11Test() : WindowTest(QStringLiteral("Form11")) {}

    void operate(const char* a, const char* b, const char* c, const char* d) {
        const char* texts[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            box(i + 1)->setText(QString::fromUtf8(texts[i]));
        button(1)->click();
    }

    void reduce(const char* n, const char* m) {
        box(5)->setText(QString::fromUtf8(n));
        box(6)->setText(QString::fromUtf8(m));
        button(2)->click();
    }

    QStringList texts(const QString& prefix, int count) {
        QStringList shown;
        for (int k = 1; k <= count; ++k)
            shown << label(prefix + QString::number(k))->text();
        return shown;
    }

    // Checks labels prefix1.. against a row; `before` holds their texts before the press.
    void expectRow(const QString& prefix, const char* row, const QStringList& before,
                   const QList<int>& factorLines = {}) {
        const QList<Expected> cells = parseRow(row);
        ASSERT_EQ(cells.size(), before.size()) << prefix;
        for (int k = 1; k <= cells.size(); ++k) {
            const Expected& e = cells[k - 1];
            QLabel* l = label(prefix + QString::number(k));
            const std::string where = (prefix + QString::number(k)).toStdString();
            if (e.kept)
                EXPECT_EQ(l->text(), before[k - 1]) << where << " keeps its text";
            else if (factorLines.contains(k) && !e.empty)
                EXPECT_EQ(l->text(), factorLineText(e.text)) << where;
            else
                EXPECT_EQ(l->text(), e.text) << where;
            EXPECT_EQ(l->isVisibleTo(window.get()), e.visible) << where;
        }
    }
};

TEST_F(Form11Test, OpensEmpty) {
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(box(n)->text().isEmpty()) << n;
    for (const auto& [prefix, count] :
         {std::pair{"S", 8}, {"D", 8}, {"P", 4}, {"Q", 6}, {"R", 6}, {"Label", 16}})
        for (const QString& text : texts(QLatin1String(prefix), count))
            EXPECT_TRUE(text.isEmpty()) << prefix;
}

TEST_F(Form11Test, TabGoesThroughTheFractionsThenTheReduction) {
    const QStringList expected = {"TextBox1", "TextBox2", "TextBox4", "TextBox3",
                                  "Button1",  "TextBox6", "TextBox5", "Button2"};
    QStringList visited;
    QWidget* w = box(1);
    for (int i = 0; i < expected.size(); ++i) {
        visited << w->objectName();
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
    }
    EXPECT_EQ(visited, expected);
}

struct OperationsCase {
    const char* name;
    const char *a, *b, *c, *d;
    const char* sum;        // S1 to S8, or nullptr when the case is not about them
    const char* difference; // D1 to D8, or nullptr
    const char* product;    // P1 to P4, P1 and P2 factor lines
    const char* quotient;   // Q1 to Q6, Q3 and Q4 factor lines
    const char* message = "";
};

void PrintTo(const OperationsCase& c, std::ostream* os) {
    *os << c.name;
}

class Form11Operations : public Form11Test, public ::testing::WithParamInterface<OperationsCase> {};

// Each case follows the press of 3/2 and 4/2, which hides S3 to S8 and D5 to D8, so that every
// case also shows them again, and a label a failure does not reach keeps that press's text.
TEST_P(Form11Operations, WorksOutTheFourRows) {
    const OperationsCase& c = GetParam();
    operate("3", "2", "4", "2");
    ASSERT_TRUE(messages().isEmpty());
    const QStringList sum = texts("S", 8), difference = texts("D", 8), product = texts("P", 4),
                      quotient = texts("Q", 6);

    operate(c.a, c.b, c.c, c.d);
    for (int row = 0; row < 4; ++row) {
        const char* copied[] = {c.a, c.b, c.c, c.d};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(label(4 * row + i + 1)->text(), QString::fromUtf8(copied[i]))
                << "copy " << 4 * row + i + 1;
    }
    if (c.sum)
        expectRow("S", c.sum, sum);
    if (c.difference)
        expectRow("D", c.difference, difference);
    expectRow("P", c.product, product, {1, 2});
    expectRow("Q", c.quotient, quotient, {3, 4});
    const QStringList expectedMessages =
        *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
    EXPECT_EQ(messages(), expectedMessages);
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, Form11Operations,
    ::testing::Values(
        OperationsCase{"1_2_et_3_4", "1", "2", "3", "4", "2|4|3|4|5|4|~5|~4", "2|4|3|4|-1|4|~1|~-4",
                       "1x3|2x2x2|3|8", "1 x 4|2 x 3|2x2|2x3|2|3"},
        OperationsCase{"2_3_et_5_6", "2", "3", "5", "6", "4|6|5|6|9|6|3|2", "4|6|5|6|-1|6|~1|~-6",
                       "2x5|2x3x3|5|9", "2 x 6|3 x 5|2x2x3|3x5|4|5"},
        // Same denominator text: the numerators are combined directly and reduced once; the
        // divisor of -2 over 4 is -2.
        OperationsCase{"1_4_et_3_4", "1", "4", "3", "4", "4|4|1|1|~4|~4|~1|~1",
                       "-2|4|1|-2|~-2|~4|~1|~-2", "1x3|2x2x2x2|3|16", "1 x 4|4 x 3|2x2|2x2x3|1|3"},
        // 7/2 is irreducible: S3 and S4 hide too.
        OperationsCase{"3_2_et_4_2", "3", "2", "4", "2", "7|2|~7|~2|~7|~2|~7|~2",
                       "-1|2|1|-2|~-1|~2|~1|~-2", "2x2x3|2x2|3|1", "3 x 2|2 x 4|2x3|2x2x2|3|4"},
        OperationsCase{"1_3_et_2_5", "1", "3", "2", "5", "5|15|6|15|11|15|~11|~15",
                       "5|15|6|15|-1|15|~1|~-15", "1x2|3x5|2|15", "1 x 5|3 x 2|1x5|2x3|5|6"},
        // A zero difference over the same denominator is 0 over 1, and the rows go on.
        OperationsCase{"1_4_et_1_4", "1", "4", "1", "4", "2|4|1|2|~2|~4|~1|~2",
                       "0|4|0|1|~0|~4|~0|~1", "|2x2x2x2|1|16", "1 x 4|4 x 1|2x2|2x2|1|1"},
        // A zero numerator over different denominators needs no irreducibility check.
        OperationsCase{"0_3_et_1_2", "0", "3", "1", "2", "0|6|3|6|3|6|1|2", "0|6|3|6|-3|6|1|-2",
                       "|2x3|0|1", "0 x 2|3 x 1||1x3|0|1"},
        OperationsCase{"case_vide", "1", "", "3", "4", "@|@|@|@|@|@|@|@", "@|@|@|@|@|@|@|@",
                       "@|@|@|@", "@|@|@|@|@|@", "Vérifier le contenu de vos cases"},
        OperationsCase{"d_nul", "1", "2", "1", "0", "@|@|@|@|@|@|@|@", "@|@|@|@|@|@|@|@", "@|@|@|@",
                       "@|@|@|@|@|@", "Nombres trop longs"},
        OperationsCase{"b_nul", "1", "0", "1", "2", "1|0|0|0|1|0|@|@", "@|@|@|@|@|@|@|@", "@|@|@|@",
                       "@|@|@|@|@|@", "Nombres trop longs"},
        // Every row is shown; the quotient by zero leaves Q5 and Q6 as they were, then says so.
        OperationsCase{"c_nul", "1", "2", "0", "3", "3|6|0|6|3|6|1|2", "3|6|0|6|3|6|1|2",
                       "|2x3|0|1", "1 x 3|2 x 0|1x3||@|@", "Nombres trop longs"},
        // A product beyond 64 bits stops at its factor line.
        OperationsCase{"produit_au_dela_de_64_bits", "9999999999", "1", "9999999999", "1",
                       "19999999998|1|~19999999998|~1|~19999999998|~1|~19999999998|~1",
                       "0|1|0|1|~0|~1|~0|~1", "@|@|@|@", "@|@|@|@|@|@", "Nombres trop longs"},
        // From the second factor line on, a step beyond 64 bits is skipped and its line left
        // empty; only the failures of the quotient's last three steps are told.
        OperationsCase{"denominateurs_au_dela_de_64_bits", "1", "9999999999", "1", "9999999999",
                       nullptr, nullptr, "|vide|1|9,999999998E+19",
                       "1 x 9999999999|9999999999 x 1|3x3x11x41x271x9091|3x3x11x41x271x9091|1|1"},
        OperationsCase{"quotient_au_dela_de_64_bits", "1", "4294967296", "4294967296", "1", nullptr,
                       nullptr, "%1|%1|1|1",
                       "1 x 1|4294967296 x 4294967296||vide|1|1,84467440737096E+19",
                       "Nombres trop longs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form11Test, ProductLineWithALargePrimeFactorAnswers) {
    operate("3000000019", "3", "1073741824", "5");
    QString twos = QStringLiteral("2");
    for (int i = 1; i < 30; ++i)
        twos += QStringLiteral("x2");
    EXPECT_EQ(label(QStringLiteral("P1"))->text(),
              factorLineText(twos + QStringLiteral("x3000000019")));
    EXPECT_EQ(label(QStringLiteral("P2"))->text(), factorLineText(QStringLiteral("3x5")));
    EXPECT_TRUE(messages().isEmpty());
}

struct ReductionCase {
    const char* name;
    const char *n, *m;
    const char* reduced; // R1 to R6
    const char* message = "";
};

void PrintTo(const ReductionCase& c, std::ostream* os) {
    *os << c.name;
}

class Form11Reductions : public Form11Test, public ::testing::WithParamInterface<ReductionCase> {};

// Each case follows the reduction of 7/21, whose texts a failure leaves in place.
TEST_P(Form11Reductions, DividesByTheGcd) {
    const ReductionCase& c = GetParam();
    reduce("7", "21");
    const QStringList before = texts("R", 6);
    reduce(c.n, c.m);
    expectRow("R", c.reduced, before);
    const QStringList expectedMessages =
        *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
    EXPECT_EQ(messages(), expectedMessages);
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, Form11Reductions,
    ::testing::Values(
        // The divisor found first is the text 10 itself.
        ReductionCase{"20_et_10", "20", "10",
                      "20 /  PGCD (20;10)|10 /  PGCD (20;10)|20 / 10|10 / 10|2|1"},
        ReductionCase{"12_et_18", "12", "18",
                      "12 /  PGCD (12;18)|18 /  PGCD (12;18)|12 / 6|18 / 6|2|3"},
        ReductionCase{"0_et_5", "0", "5", "0 /  PGCD (0;5)|5 /  PGCD (0;5)|0 / 5|5 / 5|0|1"},
        ReductionCase{"4_et_moins_6", "4", "-6",
                      "4 /  PGCD (4;-6)|-6 /  PGCD (4;-6)|4 / -2|-6 / -2|-2|3"},
        ReductionCase{"2,5_et_10", "2,5", "10",
                      "2,5 /  PGCD (2,5;10)|10 /  PGCD (2,5;10)|2,5 / 2|10 / 2|1,25|5"},
        ReductionCase{"5_et_0", "5", "0", "5 /  PGCD (5;0)|0 /  PGCD (5;0)|@|@|@|@",
                      "Nombres trop longs"},
        ReductionCase{"case_vide", "", "4", " /  PGCD (;4)|4 /  PGCD (;4)|@|@|@|@",
                      "Vérifier le contenu de vos cases"}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ',', '_');
        return name;
    });

// The copies of a, b, c and d are named by their row once they show; a factor line is read
// without the line breaks that frame it.
TEST_F(Form11Test, AScreenReaderNamesTheCopiesByTheirRowAndReadsFactorLinesFlat) {
    EXPECT_TRUE(spokenName(label(1)).isEmpty()) << "an empty place says nothing";
    operate("6", "5", "10", "7");
    EXPECT_EQ(spokenName(label(1)), QStringLiteral("Somme : numérateur de la première fraction"));
    EXPECT_EQ(spokenName(label(8)),
              QStringLiteral("Différence : dénominateur de la deuxième fraction"));
    EXPECT_EQ(spokenName(label(11)),
              QStringLiteral("Produit : numérateur de la deuxième fraction"));
    EXPECT_EQ(spokenName(label(16)),
              QStringLiteral("Quotient : dénominateur de la deuxième fraction"));
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(label(QStringLiteral("P1")));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(QAccessible::Description), QStringLiteral("2x2x3x5"));
}

// Wherever the focus is, a screen reader is told the rows as a pupil reads them, fractions and
// all: the quotient's row, the last result, then the others.
TEST_F(Form11Test, AScreenReaderIsToldTheRowsAsFractions) {
    AccessibilityEvents events;
    operate("1", "2", "1", "3");
    const std::vector<AccessibilityEvents::Announcement>& told = events.announcements();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].result, QStringLiteral("1/2 ÷ 1/3 = (1 x 3)/(2 x 1) = (1x3)/(1x2) = 3/2"));
    EXPECT_EQ(told[0].working, QStringLiteral("1/2 + 1/3 = 3/6 + 2/6 = 5/6 ; "
                                              "1/2 - 1/3 = 3/6 - 2/6 = 1/6 ; "
                                              "1/2 × 1/3 = —/(2x3) = 1/6"));
}

} // namespace
