/*
 * Types a number into the square root window and checks the four lines it writes: the factored
 * radical, the simplified form, an opening "√n = " and the decimal value. Failures must leave the
 * previous lines alone.
 */
#include "tests/support/windowtest.h"

#include <gtest/gtest.h>

namespace {

class Form18Test : public WindowTest {
protected:
    Form18Test() : WindowTest(QStringLiteral("Form18")) {}

    void simplify(const QString& typed) {
        box(1)->setText(typed);
        button(1)->click();
    }
    // Label6, Label1, Label2 and Label3, top to bottom.
    QStringList lines() {
        return {label(6)->text(), label(1)->text(), label(2)->text(), label(3)->text()};
    }
};

TEST_F(Form18Test, OpensWithOnlyTheRadicalSign) {
    EXPECT_EQ(label(4)->text(), QStringLiteral("√"));
    EXPECT_EQ(lines(), QStringList(4, QString()));
    EXPECT_TRUE(box(1)->text().isEmpty());
}

TEST_F(Form18Test, WritesTheFourLines) {
    simplify(QStringLiteral("12"));
    // 12 is 2^2 x 3, so one 2 leaves the radical and 3 stays. The value has 15 significant digits
    // and a decimal comma.
    EXPECT_EQ(lines(),
              QStringList({"√12 = √(2^2 x 3)", "√12 = 2√3", "√12 = ", "3,46410161513775"}));
    simplify(QStringLiteral("16"));
    // A perfect square loses its radical: 2^4 comes out as 4.
    EXPECT_EQ(lines(), QStringList({"√16 = √(2^4)", "√16 = 4", "√16 = ", "4"}));
    EXPECT_TRUE(captured().messages.empty());
}

TEST_F(Form18Test, NegativeOrEmptyShowsTheErrorAndKeepsTheLines) {
    // Gives the lines a text to keep, so that an erased line would show.
    simplify(QStringLiteral("72"));
    const QStringList before = lines();
    for (const char* typed : {"-4", ""}) {
        captured().clear();
        simplify(QString::fromUtf8(typed));
        ASSERT_EQ(captured().messages.size(), 1u) << typed;
        const Message& m = captured().messages[0];
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Vérifier votre calcul\r\n\r\n"))) << typed;
        EXPECT_EQ(m.title, QStringLiteral("Error"));
        EXPECT_EQ(m.icon, MessageIcon::Information);
        EXPECT_EQ(lines(), before) << typed;
    }
}

} // namespace
