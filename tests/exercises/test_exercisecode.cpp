/*
 * Holds codeOf and readCode to being inverses of each other over a spread of exercises, and
 * readCode to refusing text that is no code. An id goes through codeOf to a short text, and
 * readCode turns text back into a reading that has either an id or a French sentence saying why
 * there is none. The round trip and the typing errors are tried on the same sample, which is
 * rebuilt in the same order at each call; the other tests need a single code or the alphabet
 * alone.
 */
#include "exercises/exercisecode.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Exercises::ExerciseId;
using Exercises::kCodeAlphabet;
using Exercises::kCodeLength;
using Exercises::kCodeWindows;
using Exercises::kDrawsPerLevel;
using Exercises::Level;
using Exercises::readCode;

// Windows, levels and draws spread over the whole space, its corners included.
std::vector<ExerciseId> sampleIds() {
    std::vector<ExerciseId> ids;
    // The draws taken are 0, 97, 194 and so on, at every level of every window.
    for (int window = 0; window < kCodeWindows; ++window)
        for (Level level : Exercises::kLevels)
            for (uint32_t draw = 0; draw < kDrawsPerLevel; draw += 97)
                ids.push_back({window, level, draw});
    // The stride need not land on the last draw, so it is added by hand. Were kDrawsPerLevel - 1 a
    // multiple of 97, these ids would be in the list twice and the count of distinct codes would
    // fall short.
    for (Level level : Exercises::kLevels)
        ids.push_back({kCodeWindows - 1, level, kDrawsPerLevel - 1});
    return ids;
}

TEST(ExerciseCode, EveryIdReadsBackFromItsCodeAndNoTwoShareOne) {
    QSet<QString> codes;
    for (const ExerciseId& id : sampleIds()) {
        const QString code = Exercises::codeOf(id);
        ASSERT_EQ(code.size(), kCodeLength);
        for (QChar c : code)
            ASSERT_TRUE(QByteArray(kCodeAlphabet).contains(char(c.unicode())))
                << code.toStdString();
        const Exercises::CodeReading reading = readCode(code);
        // ASSERT leaves the test here, before the next line dereferences an id that is not there.
        ASSERT_TRUE(reading.id) << code.toStdString() << " " << reading.problem.toStdString();
        EXPECT_EQ(*reading.id, id) << code.toStdString();
        EXPECT_TRUE(reading.problem.isEmpty());
        codes.insert(code);
    }
    // The set drops repeats, so two ids sharing a code would make it smaller than the sample.
    EXPECT_EQ(size_t(codes.size()), sampleIds().size());
}

TEST(ExerciseCode, HasNoLookAlikeCharacters) {
    for (char c : {'0', 'O', '1', 'I', 'L'})
        EXPECT_FALSE(QByteArray(kCodeAlphabet).contains(c)) << c;
    // Ten digits and 26 capitals less the five above make 31.
    EXPECT_EQ(QByteArray(kCodeAlphabet).size(), 31);
}

// A mistyped code is refused, never read as another exercise: each character replaced by every
// other one, and each pair of different characters exchanged.
TEST(ExerciseCode, EveryChangeOfOneCharacterAndEveryExchangeIsRefused) {
    // Counts the replacements only, to prove that the loops really ran. A code of 5 characters has
    // 5 × 30 = 150 of them, so passing 10000 takes at least 67 codes.
    int tried = 0;
    for (size_t k = 0; k < sampleIds().size(); k += 41) {
        const QString code = Exercises::codeOf(sampleIds()[k]);
        for (int i = 0; i < kCodeLength; ++i) {
            for (char c : QByteArray(kCodeAlphabet)) {
                // Putting the same character back gives the code itself, which must be accepted.
                if (QLatin1Char(c) == code[i])
                    continue;
                QString typo = code;
                typo[i] = QLatin1Char(c);
                ASSERT_FALSE(readCode(typo).id) << typo.toStdString();
                ++tried;
            }
            for (int j = i + 1; j < kCodeLength; ++j) {
                // Exchanging two equal characters changes nothing, so there is no error to refuse.
                if (code[i] == code[j])
                    continue;
                QString swapped = code;
                std::swap(swapped[i], swapped[j]);
                ASSERT_FALSE(readCode(swapped).id) << swapped.toStdString();
                // An exchange keeps the length and the characters, so the message must be the one
                // for a badly copied code, not one about the form.
                EXPECT_TRUE(readCode(swapped).problem.contains(QStringLiteral("mal recopié")));
            }
        }
    }
    EXPECT_GT(tried, 10000);
}

TEST(ExerciseCode, ReadsSmallLettersBlanksAndHyphens) {
    const ExerciseId id{2, Level::Hard, 12345};
    const QString code = Exercises::codeOf(id);
    // If the code were ABCDE, this would type " ab-C de ": small and capital letters mixed, a
    // hyphen and a blank inside, a blank at each end.
    const QString typed = QStringLiteral(" ") + code.left(2).toLower() + QStringLiteral("-") +
                          code.mid(2, 1) + QStringLiteral(" ") + code.mid(3).toLower() + u' ';
    ASSERT_TRUE(readCode(typed).id) << typed.toStdString();
    EXPECT_EQ(*readCode(typed).id, id);
}

TEST(ExerciseCode, WhatIsNoCodeIsToldWhy) {
    const QString code = Exercises::codeOf({0, Level::Easy, 0});
    // The lengths tried are one below and one above the right one. In the last four rows the
    // length is right and a character is at fault; the message quotes the text as typed, so 7kl2f
    // stays in small letters although its l is refused as an L.
    const struct {
        QString typed;
        QString problem;
    } cases[] = {
        {QString(), QStringLiteral("Aucun code n'a été tapé : un code d'exercice a 5 caractères.")},
        {QStringLiteral("  "),
         QStringLiteral("Aucun code n'a été tapé : un code d'exercice a 5 caractères.")},
        {code.left(4), QStringLiteral("« %1 » n'est pas un code d'exercice : un code a 5 "
                                      "caractères, chiffres et lettres.")
                           .arg(code.left(4))},
        {code + u'A', QStringLiteral("« %1A » n'est pas un code d'exercice : un code a 5 "
                                     "caractères, chiffres et lettres.")
                          .arg(code)},
        {QStringLiteral("7K0FQ"), QStringLiteral("« 7K0FQ » n'est pas un code d'exercice : un code "
                                                 "n'a jamais de 0 ni de 1, ni de lettre I, L ou "
                                                 "O.")},
        {QStringLiteral("7kl2f"), QStringLiteral("« 7kl2f » n'est pas un code d'exercice : un code "
                                                 "n'a jamais de 0 ni de 1, ni de lettre I, L ou "
                                                 "O.")},
        {QStringLiteral("7K#2F"), QStringLiteral("« 7K#2F » n'est pas un code d'exercice : le "
                                                 "caractère « # » n'est pas un caractère de "
                                                 "code.")},
        {QStringLiteral("7KÉ2F"), QStringLiteral("« 7KÉ2F » n'est pas un code d'exercice : le "
                                                 "caractère « É » n'est pas un caractère de "
                                                 "code.")},
    };
    for (const auto& c : cases) {
        const Exercises::CodeReading reading = readCode(c.typed);
        EXPECT_FALSE(reading.id) << c.typed.toStdString();
        EXPECT_EQ(reading.problem, c.problem) << c.typed.toStdString();
    }
}

} // namespace
