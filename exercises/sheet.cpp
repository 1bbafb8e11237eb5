/*
 * Turns a choice of windows, question counts and levels, plus a seed, into a sheet of exercises in
 * several versions. The choices are checked first, then reduced to an id of window numbers sorted
 * in order, from which both the sheet's code and the draws follow. One generator, seeded from the
 * sheet's seed, feeds every draw, so the order of the loops and the number of draws decide which
 * exercises come out. A record of what is already drawn is shared by all versions, so none repeats
 * another's code or question.
 */
#include "exercises/sheet.h"

#include "common/randomgenerator.h"
#include "exercises/draws.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace Exercises {

namespace {

// The position in exerciseWindows(), or -1 for an unknown name. Ids hold this number, so
// reordering that list would make an existing id point to another window.
int numberOf(const QString& window) {
    return int(exerciseWindows().indexOf(window));
}

SheetId idOf(const SheetChoices& choices, uint32_t seed) {
    SheetId id;
    id.versions = choices.versions;
    id.seed = seed;
    for (const WindowQuestions& w : choices.windows)
        if (w.questions > 0)
            id.windows.push_back({numberOf(w.window), w.questions, w.level});
    // Sorted so that the order in which windows were chosen changes neither the code nor the
    // draws.
    std::sort(id.windows.begin(), id.windows.end(),
              [](const SheetWindow& a, const SheetWindow& b) { return a.window < b.window; });
    return id;
}

// What is already on the sheet: codes and questions.
struct Drawn {
    QSet<QString> codes, questions;

    bool has(const Exercise& e) const {
        // Either match is enough: two different codes can state the same question.
        return codes.contains(e.code) || questions.contains(e.question);
    }
    void add(const Exercise& e) {
        codes.insert(e.code);
        questions.insert(e.question);
    }
};

// One exercise of the window and level not on the sheet yet, of the kind asked when one is
// given and a draw matches it.
std::optional<Exercise> drawNew(const QString& window, Level level, RandomGenerator& generator,
                                const Drawn& drawn, const QString& kind, bool& matched) {
    // The first new exercise of another kind, returned if no attempt gives the kind asked. The
    // result is empty only when every attempt fell on something already on the sheet.
    std::optional<Exercise> unmatched;
    for (int i = 0; i < kMostCaseAttempts; ++i) {
        Exercise e = drawExercise(window, level, uint32_t(generator.below(kDrawsPerLevel)));
        if (drawn.has(e))
            continue;
        if (kind.isEmpty() || questionKind(e) == kind) {
            matched = true;
            return e;
        }
        if (!unmatched)
            unmatched = std::move(e);
    }
    matched = false;
    return unmatched;
}

} // namespace

QString choicesProblem(const SheetChoices& choices) {
    if (choices.versions < 1 || choices.versions > kMostVersions)
        return QStringLiteral("Une feuille a de 1 à %1 versions.").arg(kMostVersions);
    QSet<QString> seen;
    int questions = 0;
    for (const WindowQuestions& w : choices.windows) {
        if (!hasExercises(w.window))
            return QStringLiteral("La fenêtre %1 n'a pas d'exercices.").arg(w.window);
        if (seen.contains(w.window))
            return QStringLiteral("La fenêtre %1 est choisie deux fois.").arg(w.window);
        // Recorded even with 0 questions, so a window listed twice is refused whatever its counts.
        seen.insert(w.window);
        if (w.questions < 0 || w.questions > kMostQuestionsPerWindow)
            return QStringLiteral("Une fenêtre donne de 0 à %1 questions.")
                .arg(kMostQuestionsPerWindow);
        questions += w.questions;
    }
    if (questions == 0)
        return QStringLiteral("Aucune question n'est choisie : donne un nombre de questions à "
                              "une fenêtre au moins.");
    return QString();
}

SheetChoices choicesOf(const SheetId& id) {
    SheetChoices choices;
    choices.versions = id.versions;
    // Every window gets an entry, with 0 questions at the easy level unless the id names it; the
    // level of a window chosen with 0 questions is therefore not kept by an id.
    const QStringList windows = exerciseWindows();
    for (const QString& w : windows)
        choices.windows.push_back({w, 0, Level::Easy});
    for (const SheetWindow& w : id.windows) {
        if (w.window < 0 || w.window >= int(windows.size()))
            throw std::invalid_argument("no such window");
        choices.windows[size_t(w.window)] = {windows.at(w.window), w.questions, w.level};
    }
    return choices;
}

QString questionKind(const Exercise& e) {
    static const QRegularExpression number(QStringLiteral("[-−]?\\d+(?:[,.]\\d+)?"));
    QString question = e.question;
    // Numbers are masked so that questions differing only by their values compare equal: "12,5 +
    // 3" and "7 + 20" both become "# + #".
    question.replace(number, QStringLiteral("#"));
    QString kind =
        e.window + u'|' + QString::number(int(e.level)) + u'|' + question + u'|' + e.selection.box +
        u'|' + e.selection.text + u'|' + QString::number(int(e.expected.kind)) + u'|' +
        QString::number(int(e.expected.rounding)) + u'|' + QString::number(int(e.expected.unit));
    // With only two possible answers, the answer is part of the kind: a "oui" question does not
    // match a "non" one.
    if (e.expected.kind == AnswerKind::YesNo || e.expected.kind == AnswerKind::Verdict)
        kind += e.expected.yes ? QStringLiteral("|oui") : QStringLiteral("|non");
    return kind;
}

Sheet composeSheet(const SheetChoices& choices, uint32_t seed) {
    if (!choicesProblem(choices).isEmpty() || seed >= kSheetSeeds)
        throw std::invalid_argument("no such sheet");
    const SheetId id = idOf(choices, seed);
    Sheet sheet;
    sheet.choices = choices;
    sheet.seed = seed;
    sheet.code = sheetCodeOf(id);
    for (int v = 0; v < choices.versions; ++v)
        sheet.versions.push_back({versionLetter(v), {}});
    // The sheet's own sequence of draws, apart from the exercises' seeds.
    RandomGenerator generator(0x5EE7000000000000ull | seed);
    Drawn drawn;
    const QStringList windows = exerciseWindows();
    for (const SheetWindow& w : id.windows) {
        for (int q = 0; q < w.questions; ++q) {
            // Empty for the first version, whose exercise then sets the kind the other versions
            // look for.
            QString kind;
            for (SheetVersion& version : sheet.versions) {
                bool matched = true;
                std::optional<Exercise> e =
                    drawNew(windows.at(w.window), w.level, generator, drawn, kind, matched);
                if (!e) {
                    // A sheet is whole or has no versions at all: `exhausted` then names the
                    // window and level that ran out.
                    sheet.versions.clear();
                    sheet.exhausted = w;
                    return sheet;
                }
                if (!matched)
                    ++sheet.unmatchedKinds;
                if (kind.isEmpty())
                    kind = questionKind(*e);
                drawn.add(*e);
                version.exercises.push_back(*std::move(e));
            }
        }
    }
    return sheet;
}

Sheet composeSheet(const SheetId& id) {
    return composeSheet(choicesOf(id), id.seed);
}

uint32_t freshSheetSeed() {
    return uint32_t(RandomGenerator(clockSeed()).below(kSheetSeeds));
}

} // namespace Exercises
