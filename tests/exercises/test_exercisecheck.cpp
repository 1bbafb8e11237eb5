#include "exercises/draws.h"
#include "exercises/exercisecheck.h"

#include <gtest/gtest.h>

namespace {

using namespace Exercises;

// The window's own answer, typed as it writes it, is right for the checker: the draw and the
// checker agree on every exercise, and a pupil who writes what the window writes is told so.
TEST(ExerciseCheck, TheWindowsAnswerIsRightForEveryDraw) {
    for (const QString& window : exerciseWindows())
        for (Level level : kLevels)
            for (uint32_t draw = 0; draw < 2000; ++draw) {
                const Exercise e = drawExercise(window, level, draw);
                QString typed = e.expected.text;
                if (e.expected.kind == AnswerKind::YesNo && !e.expected.yes)
                    typed += QStringLiteral(" ") + e.expected.divisor;
                const Answers::Verdict v = checkAnswer(e, typed);
                ASSERT_EQ(v.kind, Answers::VerdictKind::Right)
                    << e.code.toStdString() << " " << e.question.toStdString() << " "
                    << typed.toStdString() << ": " << v.word.toStdString();
            }
}

// A wrong answer is wrong, and a form not asked for is close, in a few kinds.
TEST(ExerciseCheck, AWrongAnswerIsWrongAndANotReducedOneClose) {
    const Exercise gcd = drawExercise(QStringLiteral("Form6"), Level::Easy, 7);
    EXPECT_EQ(checkAnswer(gcd, QString::number(gcd.expected.text.toLongLong() + 1)).kind,
              Answers::VerdictKind::Wrong);
    for (uint32_t draw = 0; draw < 50; ++draw) {
        const Exercise f = drawExercise(QStringLiteral("Form11"), Level::Medium, draw);
        if (f.expected.denominator == QLatin1String("1"))
            continue;
        const QString doubled = QString::number(f.expected.numerator.toLongLong() * 2) + u'/' +
                                QString::number(f.expected.denominator.toLongLong() * 2);
        EXPECT_EQ(checkAnswer(f, doubled).kind, Answers::VerdictKind::Close) << f.code.toStdString();
    }
    const Exercise root = drawExercise(QStringLiteral("Form18"), Level::Easy, 3);
    EXPECT_EQ(checkAnswer(root, QStringLiteral("deux")).kind, Answers::VerdictKind::Unreadable);
}

} // namespace
