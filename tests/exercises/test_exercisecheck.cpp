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
        EXPECT_EQ(checkAnswer(f, doubled).kind, Answers::VerdictKind::Close)
            << f.code.toStdString();
    }
    const Exercise root = drawExercise(QStringLiteral("Form18"), Level::Easy, 3);
    EXPECT_EQ(checkAnswer(root, QStringLiteral("deux")).kind, Answers::VerdictKind::Unreadable);
}

// A length is asked in centimetres in a window that reads the decimal comma; a verdict is
// "oui" or "non".
TEST(ExerciseCheck, ALengthHasItsUnitAndTheWindowsCommaAndAVerdictItsWord) {
    const Exercise length = drawExercise(QStringLiteral("Form4"), Level::Easy, 0);
    ASSERT_EQ(length.expected.text, QStringLiteral("13,4"));
    const struct {
        const char* typed;
        Answers::VerdictKind kind;
    } rows[] = {
        {"13,4 cm", Answers::VerdictKind::Right}, {"13.4", Answers::VerdictKind::Close},
        {"134 mm", Answers::VerdictKind::Close},  {"13,4 m", Answers::VerdictKind::Close},
        {"13,4164", Answers::VerdictKind::Close}, {"13", Answers::VerdictKind::Wrong},
        {"13,5", Answers::VerdictKind::Wrong},
    };
    for (const auto& row : rows)
        EXPECT_EQ(checkAnswer(length, QString::fromUtf8(row.typed)).kind, row.kind) << row.typed;
    for (const char* window : {"Form9", "Form10"})
        for (uint32_t draw = 0; draw < 20; ++draw) {
            const Exercise verdict = drawExercise(QString::fromLatin1(window), Level::Medium, draw);
            const QString other =
                verdict.expected.yes ? QStringLiteral("non") : QStringLiteral("oui");
            EXPECT_EQ(checkAnswer(verdict, other).kind, Answers::VerdictKind::Wrong)
                << verdict.code.toStdString();
        }
}

} // namespace
