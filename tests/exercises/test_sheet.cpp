/*
 * Checks how a sheet of exercises is composed from choices and a seed, and what comes back when it
 * can't be. The choices go through composeSheet to versions holding exercises in matching places,
 * and the sheet's code, read back, must lead to the same exercises. Choices that break a rule
 * throw, whereas valid choices that ask for more different exercises than a window has give a
 * sheet without versions that names the window. Two sets of choices serve most tests: a mixed one
 * of twenty questions and the largest one allowed.
 */
#include "exercises/sheet.h"

#include "exercises/draws.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Exercises::composeSheet;
using Exercises::Level;
using Exercises::questionKind;
using Exercises::Sheet;
using Exercises::SheetChoices;

// 6 versions × 20 questions over windows with several kinds of question.
SheetChoices twentyQuestions() {
    SheetChoices c;
    c.versions = Exercises::kMostVersions;
    // 6 + 2 + 3 + 3 + 3 + 3 = 20 questions, listed out of the order of their numbers. Other tests
    // count on Form11 having 6 questions and standing first, and on a different window standing
    // second.
    c.windows = {
        {QStringLiteral("Form11"), 6, Level::Medium}, {QStringLiteral("Form6"), 2, Level::Easy},
        {QStringLiteral("Form14"), 3, Level::Hard},   {QStringLiteral("Form9"), 3, Level::Hard},
        {QStringLiteral("Form12"), 3, Level::Hard},   {QStringLiteral("Form2"), 3, Level::Medium}};
    return c;
}

// Every window, ten questions each, six versions.
SheetChoices mostQuestions(Level level) {
    SheetChoices c;
    c.versions = Exercises::kMostVersions;
    for (const QString& w : Exercises::exerciseWindows())
        c.windows.push_back({w, Exercises::kMostQuestionsPerWindow, level});
    return c;
}

// One list per version, in the order of the exercises, so comparing two results also compares
// places and versions.
std::vector<QStringList> codesOf(const Sheet& sheet) {
    std::vector<QStringList> codes;
    for (const auto& v : sheet.versions) {
        QStringList list;
        for (const auto& e : v.exercises)
            list << e.code;
        codes.push_back(list);
    }
    return codes;
}

TEST(Sheet, ItsCodeMakesTheSameSheetAgain) {
    // The first seed, one in between and the last one allowed.
    for (uint32_t seed : {0u, 4242u, Exercises::kSheetSeeds - 1}) {
        const Sheet sheet = composeSheet(twentyQuestions(), seed);
        const auto reading = Exercises::readSheetCode(sheet.code);
        ASSERT_TRUE(reading.id) << reading.problem.toStdString();
        // Only what was read from the code goes in here, not the choices, so the code must carry
        // all that the sheet depends on.
        const Sheet again = composeSheet(*reading.id);
        EXPECT_EQ(again.code, sheet.code);
        EXPECT_EQ(codesOf(again), codesOf(sheet));
        EXPECT_EQ(again.choices.title, QStringLiteral("Contrôle de mathématiques"));
    }
    EXPECT_NE(codesOf(composeSheet(twentyQuestions(), 1)),
              codesOf(composeSheet(twentyQuestions(), 2)));
}

TEST(Sheet, ListsTheExercisesWindowByWindowInTheOrderOfTheWindows) {
    const Sheet sheet = composeSheet(twentyQuestions(), 99);
    ASSERT_EQ(sheet.versions.size(), 6u);
    const QStringList order = Exercises::exerciseWindows();
    for (size_t v = 0; v < sheet.versions.size(); ++v) {
        const auto& exercises = sheet.versions[v].exercises;
        EXPECT_EQ(sheet.versions[v].letter, QChar(u'A' + int(v)));
        ASSERT_EQ(exercises.size(), 20u);
        // Neighbours may share a window, hence "at most" and not "less than". As the order never
        // goes back, the questions of one window stand together.
        for (size_t i = 1; i < exercises.size(); ++i)
            EXPECT_LE(order.indexOf(exercises[i - 1].window), order.indexOf(exercises[i].window));
        EXPECT_EQ(std::count_if(exercises.begin(), exercises.end(),
                                [](auto& e) { return e.window == QStringLiteral("Form11"); }),
                  6);
    }
}

TEST(Sheet, VersionsAskTheSameKindsOfQuestionWithOtherData) {
    for (uint32_t seed : {3u, 17u, 28000u}) {
        const Sheet sheet = composeSheet(twentyQuestions(), seed);
        EXPECT_EQ(sheet.unmatchedKinds, 0);
        const auto& first = sheet.versions[0].exercises;
        QSet<QString> kinds;
        for (const auto& v : sheet.versions) {
            // The loop below uses one index for both versions, so the sizes must agree first.
            ASSERT_EQ(v.exercises.size(), first.size());
            for (size_t i = 0; i < first.size(); ++i) {
                const auto& e = v.exercises[i];
                EXPECT_EQ(e.window, first[i].window);
                EXPECT_EQ(e.level, first[i].level);
                EXPECT_EQ(e.expected.kind, first[i].expected.kind);
                EXPECT_EQ(questionKind(e), questionKind(first[i])) << e.question.toStdString();
                // The loop also compares the first version with itself, where the boxes are equal;
                // the address tells that case apart.
                if (&v != &sheet.versions[0]) {
                    EXPECT_NE(e.boxes, first[i].boxes) << e.question.toStdString();
                }
                kinds.insert(questionKind(e));
            }
        }
        // Not one kind for the whole window: the first version draws them as they come.
        EXPECT_GT(kinds.size(), 8);
    }
}

TEST(Sheet, KindsOfQuestionTellTheCasesOfAWindowApart) {
    // Each number is a lower bound on the kinds found in 300 draws, except 1, which is checked as
    // the exact number.
    const struct {
        QString window;
        Level level;
        int leastKinds;
    } cases[] = {
        {QStringLiteral("Form11"), Level::Medium, 5}, // four operations and the simplification
        {QStringLiteral("Form14"), Level::Easy, 2},   // prime or not
        {QStringLiteral("Form9"), Level::Easy, 2},    // right or not
        {QStringLiteral("Form6"), Level::Easy, 1},
    };
    for (const auto& c : cases) {
        QSet<QString> kinds;
        for (uint32_t draw = 0; draw < 300; ++draw)
            kinds.insert(questionKind(Exercises::drawExercise(c.window, c.level, draw)));
        EXPECT_GE(kinds.size(), c.leastKinds) << c.window.toStdString();
        if (c.leastKinds == 1) {
            EXPECT_EQ(kinds.size(), 1) << c.window.toStdString();
        }
    }
}

// Counts over all versions together, so an exercise shared by versions A and B is found too: 6 ×
// 20 questions need 120 codes and 120 questions. The texts are compared as well because two
// different draws can ask the same thing. A sheet without versions passes with 0 = 0, so for the
// large choices the callers look at exhausted first.
void expectNoExerciseTwice(const Sheet& sheet) {
    QSet<QString> codes, questions;
    int count = 0;
    for (const auto& v : sheet.versions)
        for (const auto& e : v.exercises) {
            codes.insert(e.code);
            questions.insert(e.question);
            ++count;
        }
    EXPECT_EQ(codes.size(), count) << sheet.code.toStdString();
    EXPECT_EQ(questions.size(), count) << sheet.code.toStdString();
}

TEST(Sheet, NoExerciseIsOnASheetTwice) {
    for (uint32_t seed = 0; seed < 5; ++seed)
        expectNoExerciseTwice(composeSheet(twentyQuestions(), seed));
    // Facile is left out because these choices run out of exercises there, as the next test shows.
    for (Level level : {Level::Medium, Level::Hard}) {
        const Sheet sheet = composeSheet(mostQuestions(level), 11);
        // A sheet that ran out has no versions, and back() on an empty vector is undefined, so
        // this must stop the test.
        ASSERT_FALSE(sheet.exhausted);
        // Ten questions from each of 14 windows; the number changes when a window gains exercises.
        EXPECT_EQ(sheet.versions.back().exercises.size(), 140u);
        expectNoExerciseTwice(sheet);
    }
}

TEST(Sheet, SaysWhichWindowRunsOutOfDifferentExercises) {
    // The primes have 36 different questions at Facile: not sixty.
    const Sheet sheet = composeSheet(mostQuestions(Level::Easy), 11);
    // Running out gives no versions at all, not a sheet cut short.
    EXPECT_TRUE(sheet.versions.empty());
    ASSERT_TRUE(sheet.exhausted);
    // The window is given as an index into exerciseWindows(), not as a name.
    EXPECT_EQ(Exercises::exerciseWindows().at(sheet.exhausted->window), QStringLiteral("Form14"));
    EXPECT_EQ(sheet.exhausted->level, Level::Easy);
    // Six versions of four questions still fit.
    SheetChoices fewer = mostQuestions(Level::Easy);
    // 6 × 4 = 24 questions on the primes, within the 36 there are.
    for (auto& w : fewer.windows)
        w.questions = 4;
    const Sheet fits = composeSheet(fewer, 11);
    EXPECT_FALSE(fits.exhausted);
    expectNoExerciseTwice(fits);
}

TEST(Sheet, SaysInFrenchWhyChoicesMakeNoSheet) {
    // Makes one change to a fresh copy of valid choices, so each case has a single thing wrong and
    // its message can come from nothing else.
    auto with = [](auto change) {
        SheetChoices c = twentyQuestions();
        change(c);
        return c;
    };
    // The numbers lie just outside their ranges: 0 and 7 versions, -1 and 11 questions. Form11 is
    // already the first window, so naming it second makes the pair.
    const struct {
        SheetChoices choices;
        QString problem;
    } cases[] = {
        {with([](SheetChoices& c) { c.versions = 7; }),
         QStringLiteral("Une feuille a de 1 à 6 versions.")},
        {with([](SheetChoices& c) { c.versions = 0; }),
         QStringLiteral("Une feuille a de 1 à 6 versions.")},
        {with([](SheetChoices& c) { c.windows[1].questions = 11; }),
         QStringLiteral("Une fenêtre donne de 0 à 10 questions.")},
        {with([](SheetChoices& c) { c.windows[1].questions = -1; }),
         QStringLiteral("Une fenêtre donne de 0 à 10 questions.")},
        {with([](SheetChoices& c) { c.windows[1].window = QStringLiteral("Form1"); }),
         QStringLiteral("La fenêtre Form1 n'a pas d'exercices.")},
        {with([](SheetChoices& c) { c.windows[1].window = QStringLiteral("Form11"); }),
         QStringLiteral("La fenêtre Form11 est choisie deux fois.")},
        {with([](SheetChoices& c) {
             // Zero is allowed for one window; it is refused only when no window has a question
             // left.
             for (auto& w : c.windows)
                 w.questions = 0;
         }),
         QStringLiteral("Aucune question n'est choisie : donne un nombre de questions à une "
                        "fenêtre au moins.")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Exercises::choicesProblem(c.choices), c.problem);
        // Seed 0 makes a sheet in the tests above, so the exception comes from the choices.
        EXPECT_THROW(composeSheet(c.choices, 0), std::invalid_argument);
    }
    EXPECT_TRUE(Exercises::choicesProblem(twentyQuestions()).isEmpty());
    // The choices are valid here and the seed is the first one past the end.
    EXPECT_THROW(composeSheet(twentyQuestions(), Exercises::kSheetSeeds), std::invalid_argument);
}

} // namespace
