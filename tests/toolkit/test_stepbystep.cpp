/*
 * Checks the step-by-step mode, in which a computation shows its first line at once and holds the
 * others back until F6 or an action asks for them. The fixture opens a window and switches the
 * mode on; derived fixtures only change the window. Single tests follow the prompt, the actions,
 * the boxes and the labels from one step to the next. The last part runs the same computations
 * with and without the mode and requires the same texts at the end. The mode is a remembered
 * choice, so it passes from one window to the next.
 */
#include "tests/support/windowtest.h"

#include "common/settings.h"
#include "toolkit/stepbystep.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {

// The window's class name is a parameter with a default, so that a derived fixture can run the
// same helpers on another window.
class StepByStepTest : public WindowTest {
protected:
    explicit StepByStepTest(QString className = QStringLiteral("Form6"))
        : WindowTest(std::move(className)) {}
    // The base class goes first because action() searches the window. The mode is on before a test
    // computes anything.
    void SetUp() override {
        WindowTest::SetUp();
        action("StepByStepAction")->setChecked(true);
    }

    // Gives null when the window has no such action. Most callers use the pointer directly; the
    // test that replaces the window asserts it first.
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
        // Division k uses labels 4k - 3 to 4k: 1 to 4 for the first, 5 to 8 for the second, 29 to
        // 32 for the eighth. They hold the dividend, divisor, remainder and quotient, in that
        // order.
        for (int n = 4 * k - 3; n <= 4 * k; ++n)
            texts << label(n)->text();
        return texts;
    }
};

// What division() returns while its four labels are still held back.
const QStringList kNothing{QString(), QString(), QString(), QString()};

TEST_F(StepByStepTest, TheGcdComesOneDivisionAtATimeThenItsResult) {
    computeGcd("1071", "462");
    EXPECT_EQ(division(1), (QStringList{"1071", "462", "147", "2"}));
    EXPECT_EQ(division(2), kNothing);
    EXPECT_TRUE(label(33)->text().isEmpty());
    // Four steps: three divisions and the result line. The first needed no key, so the prompt
    // starts at 1.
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
    // With the last line shown there is nothing left to ask for: the prompt goes and both actions
    // are disabled.
    EXPECT_FALSE(prompt()->isVisibleTo(window.get()));
    EXPECT_FALSE(action("NextStepAction")->isEnabled());
    EXPECT_FALSE(action("ShowAllStepsAction")->isEnabled());
}

// The last non-zero remainder stands out with the result line, not one division before it.
TEST_F(StepByStepTest, TheHighlightComesWithTheResultLine) {
    computeGcd("1071", "462");
    // Two triggers after the computation bring the third division; the result is the fourth step
    // and is still held back.
    action("NextStepAction")->trigger();
    action("NextStepAction")->trigger();
    ASSERT_EQ(division(3), (QStringList{"147", "21", "0", "7"}));
    // Label 7 is the remainder of the second division (4 × 2 - 1). Its 21 has been in view since
    // step 2, so bold type here would give the answer away.
    EXPECT_FALSE(label(7)->font().bold()) << "the remainder 21 stands out before the result";
    action("NextStepAction")->trigger();
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (1071;462) = 21"));
    EXPECT_TRUE(label(7)->font().bold());
}

// An edit of a box ends the steps: what they held back does not come under the new numbers.
TEST_F(StepByStepTest, AnEditOfABoxEndsTheSteps) {
    computeGcd("1071", "462");
    box(2)->setText(QStringLiteral("463"));
    EXPECT_FALSE(action("NextStepAction")->isEnabled());
    EXPECT_FALSE(prompt()->isVisibleTo(window.get()));
    // The key and the action are both tried after the edit, and neither may bring back a line
    // worked out for 462.
    QTest::keyClick(window.get(), Qt::Key_F6);
    action("ShowAllStepsAction")->trigger();
    EXPECT_TRUE(label(33)->text().isEmpty());
    EXPECT_EQ(division(2), kNothing);
}

TEST_F(StepByStepTest, ShowAllRevealsTheRest) {
    // These numbers make a long chain whose quotients are 1 this far: 89/55, 55/34, 34/21, 21/13,
    // 13/8, 8/5, 5/3, then 3 = 2 × 1 + 1 as the eighth division.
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
    // Starts while the first computation still has lines held back. 18 = 6 × 3 + 0 takes one
    // division, so with the result there are two steps.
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
    // The default passed is the opposite of the value expected, here and at the end, so a choice
    // that was never stored fails the test.
    EXPECT_TRUE(userChoice(StepByStep::kSettingKey, false).toBool());
    action("StepByStepAction")->setChecked(false);
    // Switching the mode off in the middle shows what was still held back, with no further step.
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (1071;462) = 21"));
    EXPECT_EQ(division(3), (QStringList{"147", "21", "0", "7"}));
    EXPECT_FALSE(prompt()->isVisibleTo(window.get()));
    EXPECT_FALSE(userChoice(StepByStep::kSettingKey, true).toBool());
}

TEST_F(StepByStepTest, AWindowOpenedLaterKeepsTheChoice) {
    // The fixture switched the mode on in its first window. This one is not touched, so a checked
    // action can only come from the remembered choice.
    window = openWindowForTest(QStringLiteral("Form4"));
    ASSERT_TRUE(action("StepByStepAction"));
    EXPECT_TRUE(action("StepByStepAction")->isChecked());
}

class PythagorasStepsTest : public StepByStepTest {
protected:
    PythagorasStepsTest() : StepByStepTest(QStringLiteral("Form4")) {}
};

// Nothing computed shows before its step: the side found comes into its box with the line
// that finds it, the result after it.
TEST_F(PythagorasStepsTest, TheSideFoundShowsWithTheLineThatFindsIt) {
    box(1)->setText(QStringLiteral("3"));
    box(2)->setText(QStringLiteral("4"));
    button(1)->click();
    // The first of five steps. The sides 3 and 4 give 9 + 16 = 25, so the side to find is 5.
    EXPECT_EQ(label(1)->text(), QStringLiteral("AC² = BC² + AB² "));
    EXPECT_TRUE(label(2)->text().isEmpty());
    EXPECT_TRUE(box(3)->text().isEmpty()) << "the answer before its line";
    // Steps 2 and 3 are still working lines, and the box must not give the answer before step 4.
    for (int step = 2; step <= 3; ++step) {
        action("NextStepAction")->trigger();
        EXPECT_TRUE(box(3)->text().isEmpty()) << step;
    }
    action("NextStepAction")->trigger();
    EXPECT_EQ(label(4)->text(), QStringLiteral("AC  = 5"));
    EXPECT_EQ(box(3)->text(), QStringLiteral("5"));
    EXPECT_TRUE(label(9)->text().isEmpty()) << "the result comes last";
    action("NextStepAction")->trigger();
    EXPECT_FALSE(label(9)->text().isEmpty());
    EXPECT_FALSE(action("NextStepAction")->isEnabled());
}

TEST_F(PythagorasStepsTest, AClearingLeavesNoStepToShow) {
    box(1)->setText(QStringLiteral("3"));
    box(2)->setText(QStringLiteral("4"));
    button(1)->click();
    // Pressed with four of the five steps still to come, which the clearing must drop along with
    // the text already shown.
    button(2)->click();
    EXPECT_FALSE(action("NextStepAction")->isEnabled());
    EXPECT_FALSE(prompt()->isVisibleTo(window.get()));
    // Asked for again after the clearing, to show that no line was kept somewhere to come back.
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
    // The first entry is spelt out as std::pair to give the list its element type; the others are
    // converted to it.
    for (const auto& [n, text] : {std::pair{1, "1"}, {2, "2"}, {3, "0"}, {4, "4"}})
        box(n)->setText(QString::fromUtf8(text));
    button(1)->click();
    // The message is there after the click alone, although lines are still held back.
    ASSERT_EQ(messages(), QStringList{QStringLiteral("Nombres trop longs")});
    EXPECT_EQ(label(QStringLiteral("S1"))->text(), QStringLiteral("2"));
    EXPECT_EQ(label(QStringLiteral("S2"))->text(), QStringLiteral("4"));
    EXPECT_TRUE(label(QStringLiteral("S3"))->text().isEmpty());
    EXPECT_TRUE(label(QStringLiteral("S4"))->text().isEmpty());
    action("NextStepAction")->trigger();
    // Both halves of the next fraction come with a single trigger, so a numerator never waits for
    // its denominator here.
    EXPECT_EQ(label(QStringLiteral("S3"))->text(), QStringLiteral("0"));
    EXPECT_EQ(label(QStringLiteral("S4"))->text(), QStringLiteral("4"));
    // Showing a further step must not repeat the message.
    EXPECT_EQ(messages().size(), 1);
}

// Step by step changes when the lines show, never what they show: computations one after the
// other, each left after its first step, end as they do without step by step once all is shown.
// The controls a computation does not write keep their texts; a message in the middle of a
// computation loses nothing of it.
struct Sequence {
    // Also becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    const char* window;
    // Box texts to set ("" empties a box), then the button that computes; one row a computation.
    std::vector<std::vector<std::pair<const char*, const char*>>> computations;
};

// Where a window computes twice, the second run differs on purpose: another button, zeros, emptied
// boxes or a shorter chain. Lines of the first run that were still held back must then end as they
// would without steps. In the first sequence Button2 simplifies 12/18 while the lines of Button1
// are not all shown.
const Sequence kSequences[] = {
    {"Fractions_puis_simplification",
     "Form11",
     {{{"TextBox1", "1"}, {"TextBox2", "2"}, {"TextBox3", "1"}, {"TextBox4", "3"}, {"", "Button1"}},
      {{"TextBox5", "12"}, {"TextBox6", "18"}, {"", "Button2"}}}},
    {"PPCM_puis_zeros",
     "Form7",
     {{{"TextBox1", "18"}, {"TextBox2", "12"}, {"", "Button1"}},
      {{"TextBox1", "0"}, {"TextBox2", "0"}, {"", "Button1"}}}},
    {"Trigonometrie_puis_deux_angles",
     "Form13",
     {{{"TextBox1", "3"}, {"TextBox4", "30"}, {"", "Button1"}},
      {{"TextBox1", ""}, {"TextBox5", "60"}, {"", "Button1"}}}},
    {"Repere_puis_A_et_B_seuls",
     "Form8",
     {{{"TextBox1", "1"},
       {"TextBox2", "2"},
       {"TextBox3", "3"},
       {"TextBox4", "4"},
       {"TextBox5", "-2"},
       {"TextBox6", "1"},
       {"TextBox7", "5"},
       {"TextBox8", "-3"},
       {"", "Button1"}},
      {{"TextBox1", "0"},
       {"TextBox5", ""},
       {"TextBox6", ""},
       {"TextBox7", ""},
       {"TextBox8", ""},
       {"", "Button1"}}}},
    {"Triangle_impossible_avec_messages",
     "Form12",
     {{{"TextBox1", "1"}, {"TextBox2", "2"}, {"TextBox3", "10"}, {"", "Button1"}}}},
    {"PGCD_deux_fois",
     "Form6",
     {{{"TextBox1", "1071"}, {"TextBox2", "462"}, {"", "Button1"}},
      {{"TextBox1", "18"}, {"TextBox2", "6"}, {"", "Button1"}}}},
};

// Each case opens its own window twice, once in each mode, so nothing of one run is left in the
// other.
class StepSequences : public testing::TestWithParam<Sequence> {
protected:
    // Every label's and box's text once the sequence has run, with step by step or without.
    static std::map<QString, QString> after(const Sequence& sequence, bool stepByStep) {
        captured().silentFailuresExpected = true;
        auto window = openWindowForTest(QString::fromUtf8(sequence.window));
        auto* toggle = window->findChild<QAction*>(QStringLiteral("StepByStepAction"));
        // Set in both cases, not only for true: a new window takes over the remembered choice.
        toggle->setChecked(stepByStep);
        auto* next = window->findChild<QAction*>(QStringLiteral("NextStepAction"));
        for (const auto& computation : sequence.computations) {
            for (const auto& [name, text] : computation) {
                // An empty name marks the pair whose text is the button to press. Boxes are set in
                // the order listed, so the button comes last.
                if (*name)
                    control<QLineEdit>(window.get(), QString::fromUtf8(name))
                        ->setText(QString::fromUtf8(text));
                else
                    control<QPushButton>(window.get(), QString::fromUtf8(text))->click();
            }
            // One step further and no more: the next computation then starts while lines may still
            // be held back. The call is made in both modes so that the runs stay alike.
            next->trigger();
        }
        window->findChild<QAction*>(QStringLiteral("ShowAllStepsAction"))->trigger();
        std::map<QString, QString> texts;
        // A hidden label counts as empty, since what it still holds is not seen. The prompt is
        // left out because it belongs to the mode and not to the solution.
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->objectName() != StepByStep::kPromptName)
                texts[l->objectName()] = l->isVisibleTo(window.get()) ? l->text() : QString();
        for (QLineEdit* b : window->findChildren<QLineEdit*>())
            texts[b->objectName()] = b->text();
        // The choice is remembered, so it is switched off before another window opens.
        toggle->setChecked(false);
        return texts;
    }
};

TEST_P(StepSequences, EndAsTheyDoWithoutSteps) {
    const auto without = after(GetParam(), false);
    const auto withSteps = after(GetParam(), true);
    // at() throws when a control is absent from the other run, which fails the test as well.
    for (const auto& [name, text] : without)
        EXPECT_EQ(withSteps.at(name), text) << name.toStdString();
}

// Cases are listed under the names in the table, not under their index.
INSTANTIATE_TEST_SUITE_P(Windows, StepSequences, testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
