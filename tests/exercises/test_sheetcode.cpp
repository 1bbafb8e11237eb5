/*
 * Checks that a sheet's description (windows with their question counts and levels, number of
 * versions, seed) turns into a short typed code and back without loss. One shared list of sample
 * ids feeds the tests: each is encoded, then decoded as it is, damaged, or retyped loosely. A
 * reading gives an id, perhaps a version index, or a French sentence telling the problem, and the
 * tests look at all three.
 */
#include "exercises/sheetcode.h"

#include "exercises/draws.h"
#include "exercises/exercisecode.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Exercises::kCodeAlphabet;
using Exercises::kMostQuestionsPerWindow;
using Exercises::kMostVersions;
using Exercises::kSheetSeeds;
using Exercises::Level;
using Exercises::readSheetCode;
using Exercises::sheetCodeOf;
using Exercises::SheetId;

// Valid window indexes run from 0 to kWindows - 1, so kWindows itself serves below as an index
// that no window has.
const int kWindows = int(Exercises::exerciseWindows().size());

SheetId everyWindow(int questions, Level level, int versions, uint32_t seed) {
    SheetId id{{}, versions, seed};
    for (int w = 0; w < kWindows; ++w)
        id.windows.push_back({w, questions, level});
    return id;
}

// The corners of every field, and a few sheets between them.
std::vector<SheetId> sampleIds() {
    // Tests pick samples 2, 3 and 4 by position, so new entries belong after these. The steps
    // below keep their places: generated ids are appended, and the sort works inside each id.
    std::vector<SheetId> ids = {
        {{{0, 1, Level::Easy}}, 1, 0},
        {{{0, 1, Level::Easy}}, kMostVersions, kSheetSeeds - 1},
        {{{kWindows - 1, kMostQuestionsPerWindow, Level::Hard}}, 2, 12345},
        {{{0, 3, Level::Medium}, {2, 10, Level::Hard}, {5, 1, Level::Easy}}, 4, 777},
        everyWindow(kMostQuestionsPerWindow, Level::Hard, kMostVersions, kSheetSeeds - 1),
        everyWindow(1, Level::Easy, 1, 0),
    };
    // Pairs each window with the one four further on, wrapping at the end. The remainders keep the
    // fields in range: versions from 1 to kMostVersions, seeds below kSheetSeeds.
    for (int w = 0; w < kWindows; ++w)
        for (Level level : Exercises::kLevels)
            for (int questions = 1; questions <= kMostQuestionsPerWindow; questions += 3)
                ids.push_back({{{w, questions, level}, {(w + 4) % kWindows, 2, Level::Medium}},
                               1 + w % kMostVersions,
                               uint32_t(w * 2311 + questions * 17) % kSheetSeeds});
    // The wrap can put the lower index second: with six windows, w = 5 is paired with window 3.
    // Ids are put in window order before being compared with what is read back.
    for (SheetId& id : ids)
        std::sort(id.windows.begin(), id.windows.end(),
                  [](auto& a, auto& b) { return a.window < b.window; });
    // A pair names one window twice only when kWindows divides 4; such an id describes no proper
    // sheet.
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [](const SheetId& id) {
                                 // The size is tested first, since an id with one window has no
                                 // windows[1].
                                 return id.windows.size() == 2 &&
                                        id.windows[0].window == id.windows[1].window;
                             }),
              ids.end());
    return ids;
}

TEST(SheetCode, EveryIdReadsBackFromItsCodeAndNoTwoShareOne) {
    QSet<QString> codes;
    for (const SheetId& id : sampleIds()) {
        const QString code = sheetCodeOf(id);
        const auto reading = readSheetCode(code);
        // Stops the test here on a failed reading, as the next line dereferences the id.
        ASSERT_TRUE(reading.id) << code.toStdString() << " " << reading.problem.toStdString();
        EXPECT_EQ(*reading.id, id) << code.toStdString();
        EXPECT_FALSE(reading.version);
        EXPECT_TRUE(reading.problem.isEmpty());
        codes.insert(code);
    }
    // The set drops repeated codes, so equal sizes mean that no two ids share one. A sample listed
    // twice would fail here too.
    EXPECT_EQ(codes.size(), qsizetype(sampleIds().size()));
}

TEST(SheetCode, IsShortForAFewWindows) {
    // About one character a window over the versions, the seed and the check.
    EXPECT_EQ(sheetCodeOf({{{0, 3, Level::Easy}}, 2, 5}).size(), 9);
    EXPECT_EQ(sheetCodeOf({{{0, 3, Level::Easy}, {5, 2, Level::Hard}}, 2, 5}).size(), 10);
    EXPECT_LE(sheetCodeOf(everyWindow(10, Level::Hard, 6, kSheetSeeds - 1)).size(), 22);
}

TEST(SheetCode, EveryChangedOrExchangedCharacterIsRefused) {
    // The last window alone, three windows of mixed levels, and every window with each field at
    // its maximum.
    for (const SheetId& id : {sampleIds()[2], sampleIds()[3], sampleIds()[4]}) {
        const QString code = sheetCodeOf(id);
        for (qsizetype i = 0; i < code.size(); ++i) {
            for (const char* c = kCodeAlphabet; *c; ++c) {
                if (code[i] == QLatin1Char(*c))
                    continue;
                QString changed = code;
                changed[i] = QLatin1Char(*c);
                EXPECT_FALSE(readSheetCode(changed).id) << changed.toStdString();
            }
            // Exchanging two equal neighbours would give the same valid code, so those are passed
            // over.
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                QString exchanged = code;
                std::swap(exchanged[i], exchanged[i + 1]);
                EXPECT_FALSE(readSheetCode(exchanged).id) << exchanged.toStdString();
            }
        }
        EXPECT_FALSE(readSheetCode(code.chopped(1)).id);
        EXPECT_FALSE(readSheetCode(code + code.back()).id);
    }
}

TEST(SheetCode, ReadsTheCodeAsItIsTypedAndTheVersionOfAFooter) {
    const SheetId id = sampleIds()[3];
    const QString code = sheetCodeOf(id);
    // Lower case, spaces and a hyphen after the fourth character must not change the reading.
    const QString spaced = code.left(4).toLower() + QStringLiteral(" - ") + code.mid(4);
    EXPECT_EQ(readSheetCode(spaced).id, id);
    const auto footer = readSheetCode(QStringLiteral(" %1-c ").arg(code));
    EXPECT_EQ(footer.id, id);
    // Versions count from 0: the letter c, typed in either case, is 2.
    EXPECT_EQ(footer.version, 2);
    // A hyphen before the code's own last letter: no version letter.
    for (const SheetId& other : sampleIds()) {
        const QString c = sheetCodeOf(other);
        // Only A to F can be taken for a version letter, so only codes ending in one of them are
        // ambiguous once hyphenated.
        if (c.back() >= u'A' && c.back() <= u'F') {
            const auto hyphened = readSheetCode(c.chopped(1) + u'-' + c.back());
            EXPECT_EQ(hyphened.id, other) << c.toStdString();
            EXPECT_FALSE(hyphened.version);
        }
    }
    // Version index 1 prints as B, while the page numbers print as given.
    EXPECT_EQ(Exercises::sheetFooter(code, 1, 2, 4),
              QStringLiteral("Feuille %1-B, page 2/4").arg(code));
}

TEST(SheetCode, SaysInFrenchWhyATextIsNoCode) {
    const QString code = sheetCodeOf(sampleIds()[3]);
    QString changed = code;
    // Always a real change, and to a character codes may hold, so the refusal comes from the check
    // and not from the alphabet.
    changed[2] = changed[2] == u'2' ? u'3' : u'2';
    // A window this version of the program does not have, though the code is well formed.
    const QString unknown = sheetCodeOf({{{kWindows, 1, Level::Easy}}, 1, 0});
    // Each text fails for one reason: those with 0 and ? have the full 9 characters, while 7K2FQ
    // has only allowed characters but 5 of them.
    const struct {
        QString typed, problem;
    } cases[] = {
        {QStringLiteral("  "), QStringLiteral("Aucun code n'a été tapé : le code d'une feuille "
                                              "est imprimé au bas de chacune de ses pages.")},
        {QStringLiteral("3QX0MT7KB"),
         QStringLiteral("« 3QX0MT7KB » n'est pas un code de feuille : un code n'a jamais de 0 ni "
                        "de 1, ni de lettre I, L ou O.")},
        {QStringLiteral("3QX?MT7KB"),
         QStringLiteral("« 3QX?MT7KB » n'est pas un code de feuille : le caractère « ? » n'est "
                        "pas un caractère de code.")},
        {QStringLiteral("7K2FQ"),
         QStringLiteral("« 7K2FQ » n'est pas un code de feuille : le code d'une feuille a au "
                        "moins 9 caractères, chiffres et lettres.")},
        {changed, QStringLiteral("Le code %1 n'existe pas : un caractère a sans doute été mal "
                                 "recopié.")
                      .arg(changed)},
        {unknown, QStringLiteral("Le code %1 ne correspond à aucune feuille de cette version de "
                                 "Mathivo.")
                      .arg(unknown)},
    };
    for (const auto& c : cases) {
        const auto reading = readSheetCode(c.typed);
        EXPECT_FALSE(reading.id) << c.typed.toStdString();
        EXPECT_EQ(reading.problem, c.problem) << c.typed.toStdString();
    }
}

} // namespace
