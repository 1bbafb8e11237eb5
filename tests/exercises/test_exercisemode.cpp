#include "tests/support/windowtest.h"

#include "common/datafolder.h"
#include "common/settings.h"
#include "common/windowdescriptor.h"
#include "exercises/draws.h"
#include "exercises/exercisemode.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/solution.h"
#include "toolkit/stepbystep.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using Exercises::Level;

QLabel* verdictOf(QWidget* window) {
    return control<QLabel>(window, QStringLiteral("ExerciseVerdict"));
}

// What of the window's solution shows: every result label's text that is no value given.
QStringList solutionShown(QWidget* window) {
    QStringList shown;
    const Solution::Record* record = Solution::Record::find(window);
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!isResultLabel(l) || !l->isVisibleTo(window) || spokenText(l).isEmpty())
            continue;
        const Solution::Entry* e = record ? record->shownEntry(l) : nullptr;
        if (!e || e->kind != Solution::Kind::Given)
            shown << l->objectName() + QStringLiteral(": ") + l->text();
    }
    return shown;
}

// In every window that has exercises, at every level: the data in read-only boxes, the
// question stated, and nothing of the solution before the check; the window's own answer is
// right, and then the solution shows.
TEST(ExerciseMode, NothingOfTheSolutionShowsBeforeTheCheck) {
    for (const QString& name : Exercises::exerciseWindows())
        for (Level level : Exercises::kLevels)
            for (uint32_t draw : {0u, 17u, 4242u}) {
                SCOPED_TRACE(name.toStdString() + " " + Exercises::levelName(level).toStdString());
                auto window = openWindowForTest(name);
                ASSERT_TRUE(window) << "no window " << name.toStdString();
                ASSERT_TRUE(ExerciseMode::isEnabled(window.get()));
                const Exercises::Exercise e = Exercises::drawExercise(name, level, draw);
                ASSERT_TRUE(ExerciseMode::open(window.get(), e.code));
                for (const Exercises::BoxText& b : e.boxes) {
                    // A box of one line, or of several where a series is pasted.
                    QWidget* box = control<QWidget>(window.get(), b.box);
                    auto* line = qobject_cast<QLineEdit*>(box);
                    auto* lines = qobject_cast<QPlainTextEdit*>(box);
                    ASSERT_TRUE(line || lines) << b.box.toStdString();
                    EXPECT_TRUE(line ? line->isReadOnly() : lines->isReadOnly())
                        << b.box.toStdString();
                }
                EXPECT_EQ(solutionShown(window.get()), QStringList());
                EXPECT_TRUE(control<QLabel>(window.get(), QStringLiteral("ExerciseQuestion"))
                                ->text()
                                .contains(e.question));
                QString typed = e.expected.text;
                if (e.expected.kind == Exercises::AnswerKind::YesNo && !e.expected.yes)
                    typed += u'\t' + e.expected.divisor;
                ExerciseMode::answer(window.get(), typed);
                ExerciseMode::check(window.get());
                const ExerciseMode::State s = ExerciseMode::stateOf(window.get());
                EXPECT_EQ(s.verdict, QStringLiteral("juste")) << typed.toStdString();
                EXPECT_EQ(verdictOf(window.get())->text(), QStringLiteral("Bravo !"));
                EXPECT_FALSE(solutionShown(window.get()).isEmpty()) << "the correction";
            }
}

// The help page of every window that has exercises leads to the page on them.
TEST(ExerciseMode, EveryWindowsHelpPageLeadsToTheExercisesPage) {
    for (const QString& name : Exercises::exerciseWindows()) {
        const WindowDescriptor* descriptor = descriptorOf(name);
        ASSERT_TRUE(descriptor) << name.toStdString();
        QFile page(dataFile(QStringLiteral("Aide/") + descriptor->helpPage));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(page.readAll().contains("href=\"sentrainer.html\"")) << name.toStdString();
    }
}

// The shape window's lists choose the data too: they wait with the boxes, and come back after.
TEST(ExerciseMode, TheShapeWindowsListsWaitWithTheBoxes) {
    auto window = openWindowForTest(QStringLiteral("Form2"));
    ExerciseMode::start(window.get(), Level::Medium);
    for (const char* name : {"ListBox1", "ListBox2"})
        EXPECT_FALSE(control<QWidget>(window.get(), QString::fromLatin1(name))->isEnabled()) << name;
    ExerciseMode::leave(window.get());
    for (const char* name : {"ListBox1", "ListBox2"})
        EXPECT_TRUE(control<QWidget>(window.get(), QString::fromLatin1(name))->isEnabled()) << name;
}

// The statistics window's series box holds several lines and its choice of a series or a table
// chooses what is computed: the exercise makes the choice it needs, both wait with the boxes,
// and the pupil's own choice and texts come back after.
TEST(ExerciseMode, TheStatisticsWindowsChoiceWaitsAndComesBack) {
    if (!descriptorOf(QStringLiteral("Form20")))
        GTEST_SKIP() << "the statistics window is not in this build";
    auto window = openWindowForTest(QStringLiteral("Form20"));
    auto* series = control<QRadioButton>(window.get(), QStringLiteral("RadioButton1"));
    auto* table = control<QRadioButton>(window.get(), QStringLiteral("RadioButton2"));
    auto* pasted = control<QPlainTextEdit>(window.get(), QStringLiteral("TextBox1"));
    auto* firstValue = control<QLineEdit>(window.get(), QStringLiteral("TextBox2"));
    pasted->setPlainText(QStringLiteral("1\n2\n3"));
    table->setChecked(true);
    firstValue->setText(QStringLiteral("5"));

    const Exercises::Exercise onSeries =
        Exercises::drawExercise(QStringLiteral("Form20"), Level::Easy, 0);
    ASSERT_TRUE(ExerciseMode::open(window.get(), onSeries.code));
    EXPECT_TRUE(series->isChecked());
    EXPECT_FALSE(series->isEnabled());
    EXPECT_FALSE(table->isEnabled());
    EXPECT_EQ(pasted->toPlainText(), onSeries.boxes.front().text);
    EXPECT_TRUE(pasted->isReadOnly());
    ExerciseMode::answer(window.get(), onSeries.expected.text);
    ExerciseMode::check(window.get());
    EXPECT_EQ(ExerciseMode::stateOf(window.get()).verdict, QStringLiteral("juste"));

    const Exercises::Exercise onTable =
        Exercises::drawExercise(QStringLiteral("Form20"), Level::Hard, 19239);
    ASSERT_EQ(onTable.selection.box, QStringLiteral("RadioButton2"));
    ASSERT_TRUE(ExerciseMode::open(window.get(), onTable.code));
    EXPECT_TRUE(table->isChecked());
    EXPECT_EQ(firstValue->text(), QStringLiteral("17"));
    ExerciseMode::answer(window.get(), onTable.expected.text);
    ExerciseMode::check(window.get());
    EXPECT_EQ(ExerciseMode::stateOf(window.get()).verdict, QStringLiteral("juste"));

    ExerciseMode::leave(window.get());
    EXPECT_TRUE(table->isChecked());
    EXPECT_TRUE(series->isEnabled() && table->isEnabled());
    EXPECT_EQ(pasted->toPlainText(), QStringLiteral("1\n2\n3"));
    EXPECT_FALSE(pasted->isReadOnly());
    EXPECT_EQ(firstValue->text(), QStringLiteral("5"));
}

class GcdExercise : public WindowTest {
protected:
    GcdExercise() : WindowTest(QStringLiteral("Form6")) {}
    Exercises::Exercise exercise = Exercises::drawExercise(QStringLiteral("Form6"), Level::Easy, 5);
    void SetUp() override {
        WindowTest::SetUp();
        box(1)->setText(QStringLiteral("1071"));
        box(2)->setText(QStringLiteral("462"));
        button(1)->click();
        heightBefore = window->height();
        ASSERT_TRUE(ExerciseMode::open(window.get(), exercise.code));
    }
    ExerciseMode::State state() { return ExerciseMode::stateOf(window.get()); }
    int heightBefore = 0;
};

// A wrong answer says so in red; the pupil may try again before seeing the correction; the
// exercise counts once.
TEST_F(GcdExercise, AWrongAnswerMayBeTriedAgainAndCountsOnce) {
    ExerciseMode::answer(window.get(), QString::number(exercise.expected.text.toInt() + 1));
    ExerciseMode::check(window.get());
    EXPECT_EQ(state().verdict, QStringLiteral("faux"));
    EXPECT_EQ(state().expected, QString()) << "the answer before the pupil asks for it";
    EXPECT_EQ(verdictOf(window.get())->text(), QStringLiteral("Ce n'est pas tout à fait ça."));
    EXPECT_EQ(textColor(verdictOf(window.get())), Colors::Red);
    EXPECT_TRUE(label(33)->text().isEmpty());
    button(QStringLiteral("ExerciseRetryButton"))->click();
    ExerciseMode::answer(window.get(), exercise.expected.text);
    ExerciseMode::check(window.get());
    EXPECT_EQ(state().verdict, QStringLiteral("juste"));
    EXPECT_EQ(state().right, 0);
    EXPECT_EQ(state().done, 1);
    EXPECT_EQ(label(QStringLiteral("ExerciseScore"))->text(), QStringLiteral("0 juste sur 1"));
    EXPECT_FALSE(label(33)->text().isEmpty());
}

// An answer that is no answer gets the reader's message, and nothing is counted.
TEST_F(GcdExercise, AnAnswerNotUnderstoodIsNotCounted) {
    ExerciseMode::answer(window.get(), QStringLiteral("vingt"));
    ExerciseMode::check(window.get());
    EXPECT_EQ(state().verdict, QStringLiteral("illisible"));
    EXPECT_EQ(state().done, 0);
    EXPECT_FALSE(verdictOf(window.get())->text().isEmpty());
    EXPECT_TRUE(label(33)->text().isEmpty());
}

// Escape once gives the window back as it was: its boxes, its lines, its size.
TEST_F(GcdExercise, LeavingGivesTheWindowBackAsItWas) {
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(state().on);
    EXPECT_EQ(box(1)->text(), QStringLiteral("1071"));
    EXPECT_FALSE(box(1)->isReadOnly());
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (1071;462) = 21"));
    EXPECT_EQ(window->height(), heightBefore);
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("ExerciseModeAction"))->isChecked());
}

// With "Pas à pas" on, the correction comes step by step.
TEST_F(GcdExercise, TheCorrectionComesStepByStepWhenItIsOn) {
    window->findChild<QAction*>(QStringLiteral("StepByStepAction"))->setChecked(true);
    ExerciseMode::open(window.get(), exercise.code);
    ExerciseMode::answer(window.get(), exercise.expected.text);
    ExerciseMode::check(window.get());
    EXPECT_FALSE(label(1)->text().isEmpty());
    EXPECT_TRUE(label(33)->text().isEmpty()) << "the result comes last";
    window->findChild<QAction*>(QStringLiteral("ShowAllStepsAction"))->trigger();
    EXPECT_FALSE(label(33)->text().isEmpty());
}

// Turning "Pas à pas" off before the check gives nothing of the answer away.
TEST_F(GcdExercise, StepByStepTurnedOffGivesNothingAway) {
    auto* toggle = window->findChild<QAction*>(QStringLiteral("StepByStepAction"));
    toggle->setChecked(true);
    ExerciseMode::open(window.get(), exercise.code);
    toggle->setChecked(false);
    EXPECT_TRUE(label(33)->text().isEmpty());
    EXPECT_TRUE(label(1)->text().isEmpty());
}

// A code gives the same exercise anywhere; a code that is none says why.
TEST_F(GcdExercise, ACodeGivesTheSameExerciseAndABadOneSaysWhy) {
    EXPECT_EQ(state().question, exercise.question);
    EXPECT_EQ(box(1)->text(), exercise.boxes[0].text);
    EXPECT_FALSE(ExerciseMode::open(window.get(), QStringLiteral("ZZZZ")));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(state().code, exercise.code) << "the exercise stays";
}

// The level chosen is remembered; "Exercice suivant" draws at it.
TEST_F(GcdExercise, TheLevelChosenIsRemembered) {
    window->findChild<QAction*>(QStringLiteral("ExerciseLevel2"))->trigger();
    EXPECT_EQ(state().level, QStringLiteral("Difficile"));
    EXPECT_EQ(userChoice(ExerciseMode::kLevelKey, QString()).toString(),
              QStringLiteral("Difficile"));
    window->findChild<QAction*>(QStringLiteral("NextExerciseAction"))->trigger();
    EXPECT_EQ(state().level, QStringLiteral("Difficile"));
    auto again = openWindowForTest(QStringLiteral("Form7"));
    ExerciseMode::start(again.get());
    EXPECT_EQ(ExerciseMode::stateOf(again.get()).level, QStringLiteral("Difficile"));
}

} // namespace
