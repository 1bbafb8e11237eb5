/*
 * Checks the window that applies the converse of Thales' theorem to lengths typed for one of two
 * figures, TextBox1 to TextBox4 or TextBox5 to TextBox8. Each test fills boxes with type(), clicks
 * Button1 through compute(), then reads the two fractions and their values from Label1 to Label6
 * and the conclusion from Label7. Input that can't be worked out is expected either as a captured
 * message or, for a length of 0, as text in Label7. The parameterised cases hold the arithmetic,
 * and the single tests hold what is kept or cleared between runs.
 */
#include "tests/support/windowtest.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kParallel = QStringLiteral(
    "AM/AB = AN/AC Donc d'après la réciproque du théorème de thalès les droites (MN) et (BC) "
    "sont parallèles");
const QString kNotParallel = QStringLiteral(
    "AM/AB ≠ AN/AC Donc d'après la réciproque du théorème de thalès les droites (MN) et (BC) "
    "ne sont pas parallèles");

struct Case {
    const char* name;
    QStringList boxes;     // TextBox1 to TextBox8
    QStringList fractions; // Label1 to Label6
    QString conclusion;    // Label7
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Form10Test : public WindowTest {
protected:
    Form10Test() : WindowTest(QStringLiteral("Form10")) {}

    // Fills boxes from TextBox1 on and leaves those past the end of the list as they are. Four
    // texts after an earlier run thus replace the first figure and keep whatever the second one
    // holds.
    void type(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            control<QLineEdit>(window.get(), QStringLiteral("TextBox%1").arg(i + 1))
                ->setText(texts[i]);
    }
    void compute() { button(1)->click(); }
    // Label7 is left out because the conclusion can outlive the fractions: a failed run empties
    // these six and keeps the old conclusion.
    QStringList fractions() {
        QStringList f;
        for (int n = 1; n <= 6; ++n)
            f << label(n)->text();
        return f;
    }
    void expectMessage(const QString& text) {
        // Guards the index below. It returns from this helper only, so the calling test goes on to
        // its other checks. Exactly one message may have been captured, so a test that fails twice
        // must clear between the runs.
        ASSERT_EQ(captured().messages.size(), 1u);
        EXPECT_EQ(captured().messages[0].text, text);
    }
};

class Form10Cases : public Form10Test, public ::testing::WithParamInterface<Case> {};

// In the first figure the denominators are sums: 2, 3, 4, 6 gives 2/(2+3) and 4/(4+6), both 0,4.
// In the second the lengths are used as typed, but in another order: 4, 5, 2, "10,0" gives 2/5 and
// 4/10,0.
TEST_P(Form10Cases, ComparesTheRatiosToThreeDecimals) {
    const Case& c = GetParam();
    type(c.boxes);
    compute();
    EXPECT_EQ(fractions(), c.fractions);
    EXPECT_EQ(label(7)->text(), c.conclusion);
    // Holds for the zero length too, which is explained in Label7 and opens no message box.
    EXPECT_TRUE(captured().messages.empty());
}

// Finite ratios are compared as rounded: 1/3 and 2/6,01 (0,3328) both show 0,333 and count as
// equal. Two ratios shown as +Infini are not equal for that: 2E300 and 1E300 over the same 1E-300
// differ by a factor of 2. Infinite lengths give infinity over infinity, which is no number and so
// equals nothing. With 1 and -1 the sum is 0, which is accepted, unlike a typed length of 0.
INSTANTIATE_TEST_SUITE_P(
    Converse, Form10Cases,
    ::testing::Values(Case{"premier_cas_2_3_4_6",
                           {"2", "3", "4", "6"},
                           {"2", "5", "4", "10", "0,4", "0,4"},
                           kParallel},
                      Case{"premier_cas_5_5_10_10",
                           {"5", "5", "10", "10"},
                           {"5", "10", "10", "20", "0,5", "0,5"},
                           kParallel},
                      Case{"premier_cas_non_paralleles",
                           {"1", "2", "1", "3"},
                           {"1", "3", "1", "4", "0,333", "0,25"},
                           kNotParallel},
                      Case{"trois_decimales_4_01",
                           {"1", "2", "2", "4,01"},
                           {"1", "3", "2", "6,01", "0,333", "0,333"},
                           kParallel},
                      Case{"second_cas_textes_tels_que_tapes",
                           {"", "", "", "", "4", "5", "2", "10,0"},
                           {"2", "5", "4", "10,0", "0,4", "0,4"},
                           kParallel},
                      Case{"second_cas_non_paralleles",
                           {"", "", "", "", "4", "5", "2", "11"},
                           {"2", "5", "4", "11", "0,4", "0,364"},
                           kNotParallel},
                      Case{"second_cas_tiers_a_trois_decimales",
                           {"", "", "", "", "1", "3", "1", "4"},
                           {"1", "3", "1", "4", "0,333", "0,25"},
                           kNotParallel},
                      // Ratios beyond the double range: compared exactly on the numbers typed.
                      Case{"second_cas_rapports_infinis_differents",
                           {"", "", "", "", "1E300", "1E-300", "2E300", "1E-300"},
                           {"2E300", "1E-300", "1E300", "1E-300", "+Infini", "+Infini"},
                           kNotParallel},
                      Case{"second_cas_rapports_infinis_egaux",
                           {"", "", "", "", "1E300", "1E-300", "1E300", "1E-300"},
                           {"1E300", "1E-300", "1E300", "1E-300", "+Infini", "+Infini"},
                           kParallel},
                      Case{"premier_cas_longueurs_infinies",
                           {"+Infini", "1", "+Infini", "1"},
                           {"+Infini", "+Infini", "+Infini", "+Infini", "Non Numérique",
                            "Non Numérique"},
                           kNotParallel},
                      Case{"premier_cas_somme_nulle",
                           {"1", "-1", "2", "-2"},
                           {"1", "0", "2", "0", "+Infini", "+Infini"},
                           kNotParallel},
                      // No ratio can be formed with a length of 0.
                      Case{"longueur_nulle",
                           {"2", "0", "4", "6"},
                           {"", "", "", "", "", ""},
                           QStringLiteral("Une longueur ne peut pas être égale à 0")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form10Test, EmptyOrIncompleteFigureIsATypeMismatch) {
    type({"2", "3", "4", "6"});
    compute();
    for (const QStringList& boxes : {QStringList{"", "", "", ""}, QStringList{"2", "3", "4", ""}}) {
        // Each round expects exactly one message, so the one from the round before must go first.
        captured().clear();
        type(boxes);
        compute();
        expectMessage(QStringLiteral("Vérifier le contenu de vos cases"));
        EXPECT_EQ(fractions(), QStringList(6, QString()));
        EXPECT_EQ(label(7)->text(), kParallel); // the previous conclusion stays
    }
}

TEST_F(Form10Test, BothFiguresUsed) {
    // The fifth text goes to TextBox5, so a single length in the second figure is enough to make
    // the choice unclear.
    type({"2", "3", "4", "6", "1"});
    compute();
    expectMessage(
        QStringLiteral("Il faut choisir entre le 1er cas ou le 2e d'une situation de Thalès"));
    EXPECT_EQ(fractions(), QStringList(6, QString()));
}

// The results must outlive the boxes: 0,4 and the conclusion still show after Button2.
TEST_F(Form10Test, ClearEmptiesOnlyTheBoxes) {
    type({"2", "3", "4", "6"});
    compute();
    control<QPushButton>(window.get(), QStringLiteral("Button2"))->click();
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(
            control<QLineEdit>(window.get(), QStringLiteral("TextBox%1").arg(i))->text().isEmpty());
    EXPECT_EQ(label(5)->text(), QStringLiteral("0,4"));
    EXPECT_EQ(label(7)->text(), kParallel);
}

// The sum is 9876543209,8765433, shown with 15 significant digits as 9876543209,87654.
TEST_F(Form10Test, ALongSumShowsWholeUnderItsBar) {
    type({"-0,1234567", "9876543210", "-0,1234567", "9876543210"});
    compute();
    // Label2 and Label4 are the two denominators. The text is asserted before its width, so a
    // shortened number can't pass as one that fits.
    for (int n : {2, 4}) {
        ASSERT_EQ(label(n)->text(), QStringLiteral("9876543209,87654"));
        EXPECT_LE(QFontMetrics(label(n)->font()).horizontalAdvance(label(n)->text()),
                  label(n)->width());
    }
}

} // namespace
