#include "tests/support/windowtest.h"

#include "common/settings.h"
#include "toolkit/stepbystep.h"

#include <QAction>
#include <QTest>

namespace {

class StepByStepTest : public WindowTest {
protected:
    explicit StepByStepTest(QString className = QStringLiteral("Form6"))
        : WindowTest(std::move(className)) {}
    void SetUp() override {
        WindowTest::SetUp();
        action("StepByStepAction")->setChecked(true);
    }
    void TearDown() override { rememberUserChoice(StepByStep::kSettingKey, false); }

    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    QLabel* prompt() { return label(StepByStep::kPromptName); }
    void computeGcd(const char* first, const char* second) {
        box(1)->setText(QString::fromUtf8(first));
        box(2)->setText(QString::fromUtf8(second));
        button(1)->click();
    }
    // The texts of the four labels of division k.
    QStringList division(int k) {
        QStringList texts;
        for (int n = 4 * k - 3; n <= 4 * k; ++n)
            texts << label(n)->text();
        return texts;
    }
};

const QStringList kNothing{QString(), QString(), QString(), QString()};

TEST_F(StepByStepTest, TheGcdComesOneDivisionAtATimeThenItsResult) {
    computeGcd("1071", "462");
    EXPECT_EQ(division(1), (QStringList{"1071", "462", "147", "2"}));
    EXPECT_EQ(division(2), kNothing);
    EXPECT_TRUE(label(33)->text().isEmpty());
    EXPECT_EQ(prompt()->text(), QStringLiteral("Étape 1 sur 4 · F6 : Étape suivante"));
    EXPECT_TRUE(prompt()->isVisibleTo(window.get()));

    // F6 reaches the window from a box too.
    QTest::keyClick(box(2), Qt::Key_F6);
    EXPECT_EQ(division(2), (QStringList{"462", "147", "21", "3"}));
    EXPECT_EQ(division(3), kNothing);
    EXPECT_EQ(prompt()->text(), QStringLiteral("Étape 2 sur 4 · F6 : Étape suivante"));

    QTest::keyClick(window.get(), Qt::Key_F6);
    EXPECT_EQ(division(3), (QStringList{"147", "21", "0", "7"}));
    EXPECT_TRUE(label(33)->text().isEmpty());
    QTest::keyClick(window.get(), Qt::Key_F6);
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (1071;462) = 21"));
    EXPECT_FALSE(prompt()->isVisibleTo(window.get()));
    EXPECT_FALSE(action("NextStepAction")->isEnabled());
    EXPECT_FALSE(action("ShowAllStepsAction")->isEnabled());
}

TEST_F(StepByStepTest, ShowAllRevealsTheRest) {
    computeGcd("89", "55");
    action("NextStepAction")->trigger();
    action("ShowAllStepsAction")->trigger();
    EXPECT_EQ(division(8), (QStringList{"3", "2", "1", "1"}));
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (89;55) = 1"));
    EXPECT_FALSE(prompt()->isVisibleTo(window.get()));
}

TEST_F(StepByStepTest, ANewComputationStartsAgainFromItsFirstLine) {
    computeGcd("1071", "462");
    action("NextStepAction")->trigger();
    computeGcd("18", "6");
    EXPECT_EQ(division(1), (QStringList{"18", "6", "0", "3"}));
    EXPECT_TRUE(label(33)->text().isEmpty());
    EXPECT_EQ(prompt()->text(), QStringLiteral("Étape 1 sur 2 · F6 : Étape suivante"));
    action("NextStepAction")->trigger();
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (18;6) = 6"));
    // Nothing of the first computation comes back: its second division is hidden.
    EXPECT_FALSE(label(5)->isVisibleTo(window.get()));
}

TEST_F(StepByStepTest, TurningItOffShowsEverythingAndIsRemembered) {
    computeGcd("1071", "462");
    EXPECT_TRUE(userChoice(StepByStep::kSettingKey, false).toBool());
    action("StepByStepAction")->setChecked(false);
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (1071;462) = 21"));
    EXPECT_EQ(division(3), (QStringList{"147", "21", "0", "7"}));
    EXPECT_FALSE(prompt()->isVisibleTo(window.get()));
    EXPECT_FALSE(userChoice(StepByStep::kSettingKey, true).toBool());
}

TEST_F(StepByStepTest, AWindowOpenedLaterKeepsTheChoice) {
    window = openWindowForTest(QStringLiteral("Form4"));
    ASSERT_TRUE(action("StepByStepAction"));
    EXPECT_TRUE(action("StepByStepAction")->isChecked());
}

class PythagorasStepsTest : public StepByStepTest {
protected:
    PythagorasStepsTest() : StepByStepTest(QStringLiteral("Form4")) {}
};

TEST_F(PythagorasStepsTest, AClearingLeavesNoStepToShow) {
    box(1)->setText(QStringLiteral("3"));
    box(2)->setText(QStringLiteral("4"));
    button(1)->click();
    EXPECT_EQ(label(1)->text(), QStringLiteral("AC² = BC² + AB² "));
    EXPECT_TRUE(label(2)->text().isEmpty());
    EXPECT_EQ(box(3)->text(), QStringLiteral("5")) << "the boxes show what they show";
    button(2)->click();
    EXPECT_FALSE(action("NextStepAction")->isEnabled());
    EXPECT_FALSE(prompt()->isVisibleTo(window.get()));
    action("NextStepAction")->trigger();
    for (int n : {1, 2, 3, 4, 9})
        EXPECT_TRUE(label(n)->text().isEmpty()) << n;
}

class FractionStepsTest : public StepByStepTest {
protected:
    FractionStepsTest() : StepByStepTest(QStringLiteral("Form11")) {}
};

TEST_F(FractionStepsTest, AFractionComesWholeAndAMessageShowsAtOnce) {
    // A zero c: every row is written, then "Nombres trop longs".
    captured().silentFailuresExpected = true;
    for (const auto& [n, text] : {std::pair{1, "1"}, {2, "2"}, {3, "0"}, {4, "4"}})
        box(n)->setText(QString::fromUtf8(text));
    button(1)->click();
    ASSERT_EQ(messages(), QStringList{QStringLiteral("Nombres trop longs")});
    EXPECT_EQ(label(QStringLiteral("S1"))->text(), QStringLiteral("2"));
    EXPECT_EQ(label(QStringLiteral("S2"))->text(), QStringLiteral("4"));
    EXPECT_TRUE(label(QStringLiteral("S3"))->text().isEmpty());
    EXPECT_TRUE(label(QStringLiteral("S4"))->text().isEmpty());
    action("NextStepAction")->trigger();
    EXPECT_EQ(label(QStringLiteral("S3"))->text(), QStringLiteral("0"));
    EXPECT_EQ(label(QStringLiteral("S4"))->text(), QStringLiteral("4"));
    EXPECT_EQ(messages().size(), 1);
}

} // namespace
