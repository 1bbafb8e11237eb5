/*
 * Checks a window that computes a least common multiple as the product of two numbers divided by
 * their greatest common divisor. The seven labels are filled in order, so a failure leaves the
 * later ones with their former text. The parameterised test makes this visible by running 7 and 5
 * first and comparing the labels before and after a second run. The remaining tests cover the
 * button caption, the exchange of the boxes and the look of the result.
 */
#include "tests/support/windowtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class Form7Test : public WindowTest {
protected:
    Form7Test() : WindowTest(QStringLiteral("Form7")) {}

    void compute(const char* first, const char* second) {
        box(1)->setText(QString::fromUtf8(first));
        box(2)->setText(QString::fromUtf8(second));
        button(1)->click();
    }

    // Returns Label1 to Label7 in order, so entry n - 1 of the list belongs to label n.
    QStringList formulas() {
        QStringList shown;
        for (int n = 1; n <= 7; ++n)
            shown << label(n)->text();
        return shown;
    }
};

TEST_F(Form7Test, OpensEmptyAndTheCaptionFollowsTheBoxes) {
    for (const QString& text : formulas())
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(button(1)->text(), QStringLiteral("Remplissez les deux cases"));
    box(1)->setText(QStringLiteral("12"));
    EXPECT_EQ(button(1)->text(), QStringLiteral("Remplissez les deux cases"));
    box(2)->setText(QStringLiteral("18"));
    EXPECT_EQ(button(1)->text(), QStringLiteral("Calculer le PPCM de 12 et de 18"));
    box(1)->clear();
    EXPECT_EQ(button(1)->text(), QStringLiteral("Remplissez les deux cases"));
}

struct Case {
    const char* name;
    const char *first, *second;
    // Label1 to Label7 as "text|text|...", "@" for a label that keeps its text.
    const char* formulas;
    const char* boxesAfter; // "first|second"
    // Left empty when the run must succeed without a message, so that most cases can omit it.
    const char* message = "";
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Form7Cases : public Form7Test, public ::testing::WithParamInterface<Case> {};

// Each case follows the computation of 7 and 5, whose texts a failure leaves in place.
TEST_P(Form7Cases, WritesBothFormulas) {
    const Case& c = GetParam();
    compute("7", "5");
    // Taken between the two runs. The check on = 35 makes sure that the kept texts are those of a
    // finished computation and not empty labels.
    const QStringList before = formulas();
    ASSERT_EQ(before.last(), QStringLiteral("= 35"));

    compute(c.first, c.second);
    // Empty parts are kept by split, so a wrong number of separators in a case shows up as a size
    // other than 7.
    const QStringList expected = QString::fromUtf8(c.formulas).split(u'|');
    ASSERT_EQ(expected.size(), 7);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(label(n)->text(),
                  expected[n - 1] == QStringLiteral("@") ? before[n - 1] : expected[n - 1])
            << "Label" << n;
    EXPECT_EQ(box(1)->text() + u'|' + box(2)->text(), QString::fromUtf8(c.boxesAfter));
    const QStringList expectedMessages =
        *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
    EXPECT_EQ(messages(), expectedMessages);
}

// For 12 and 18 the labels show 216, 6 and 216 / 6 = 36. The position of the first @ tells how far
// a failing run got: an empty second box stops it before the product, while 0 and 0 writes the
// product 0 and then fails. 9999999999 fails only as the first number; as the second it gives a
// result.
INSTANTIATE_TEST_SUITE_P(
    Lcm, Form7Cases,
    ::testing::Values(
        Case{"12_et_18", "12", "18",
             "PPCM (12;18) = |12 x 18|PGCD (12;18)|PPCM (12;18) = |216|6|= 36", "12|18"},
        // The formulas keep the order typed; the boxes are exchanged.
        Case{"18_et_12", "18", "12",
             "PPCM (18;12) = |18 x 12|PGCD (18;12)|PPCM (18;12) = |216|6|= 36", "12|18"},
        // The text 9 comes after the text 12, but 9 is not greater than 12: no exchange.
        Case{"9_et_12", "9", "12", "PPCM (9;12) = |9 x 12|PGCD (9;12)|PPCM (9;12) = |108|3|= 36",
             "9|12"},
        Case{"100_et_20", "100", "20",
             "PPCM (100;20) = |100 x 20|PGCD (100;20)|PPCM (100;20) = |2000|20|= 100", "100|20"},
        Case{"0_et_5", "0", "5", "PPCM (0;5) = |0 x 5|PGCD (0;5)|PPCM (0;5) = |0|5|= 0", "0|5"},
        Case{"0_et_0", "0", "0", "PPCM (0;0) = |0 x 0|PGCD (0;0)|PPCM (0;0) = |0|@|@", "0|0",
             "Nombres trop longs"},
        // The exchange test reads the first text as a 32-bit whole number.
        Case{"9999999999_et_1", "9999999999", "1",
             "PPCM (9999999999;1) = |9999999999 x 1|PGCD (9999999999;1)|PPCM (9999999999;1) = "
             "|9999999999|@|@",
             "9999999999|1", "Nombres trop longs"},
        Case{"1_et_9999999999", "1", "9999999999",
             "PPCM (1;9999999999) = |1 x 9999999999|PGCD (1;9999999999)|PPCM (1;9999999999) = "
             "|9999999999|1|= 9999999999",
             "1|9999999999"},
        Case{"deuxieme_case_vide", "12", "", "PPCM (12;) = |12 x |PGCD (12;)|PPCM (12;) = |@|@|@",
             "12|", "Vérifier le contenu de vos cases"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form7Test, ExchangeRewritesTheCaption) {
    // The boxes end as 12 and 18, and the caption must follow them although the formulas keep the
    // typed order.
    compute("18", "12");
    EXPECT_EQ(button(1)->text(), QStringLiteral("Calculer le PPCM de 12 et de 18"));
}

TEST_F(Form7Test, ResultIsBoldDarkRed) {
    compute("4", "6");
    EXPECT_EQ(label(7)->text(), QStringLiteral("= 12"));
    EXPECT_TRUE(label(7)->font().bold());
    EXPECT_EQ(label(7)->palette().color(QPalette::WindowText), QColor(139, 0, 0));
}

} // namespace
