/*
 * Checks excerpt, which prepares a piece of user text for quoting in an error message: it shortens
 * long text and makes invisible characters readable. The last test follows the same path from
 * outside, through the description of the error that ToNumber throws.
 */
#include "common/conversions.h"
#include "common/errors.h"
#include "common/excerpt.h"

#include <gtest/gtest.h>

namespace {

TEST(Excerpt, QuotesAtMostFortyWholeCharacters) {
    EXPECT_EQ(excerpt(QStringLiteral("12,5")), QStringLiteral("12,5"));
    EXPECT_EQ(excerpt(QString(40, u'7')), QString(40, u'7'));
    // The ellipsis comes on top of the forty, and only when something was left out.
    EXPECT_EQ(excerpt(QString(41, u'7')), QString(40, u'7') + u'…');
    // A character beyond the first plane is never cut in two.
    EXPECT_EQ(excerpt(QString(39, u'7') + QStringLiteral("\U0001D70B\U0001D70B")),
              QString(39, u'7') + QStringLiteral("\U0001D70B…"));
}

// What shows nothing on screen is written as its code; everything else as typed.
TEST(Excerpt, InvisibleCharactersShowTheirCode) {
    // A no-break space stays as typed, while a tab shows its code. A surrogate on its own is
    // written as a code, but the complete pair of 𝜋 is left alone.
    const struct {
        const char* name;
        QString text;
        QString shown;
    } rows[] = {
        {"espace sans largeur", QStringLiteral("1\u200B2"), QStringLiteral("1<U+200B>2")},
        {"trait d'union conditionnel", QStringLiteral("1\u00AD2"), QStringLiteral("1<U+00AD>2")},
        {"marque d'ordre", QStringLiteral("\uFEFF12"), QStringLiteral("<U+FEFF>12")},
        {"marque droite-gauche", QStringLiteral("1\u200F2"), QStringLiteral("1<U+200F>2")},
        {"jointure de mots", QStringLiteral("1\u20602"), QStringLiteral("1<U+2060>2")},
        {"tabulation", QStringLiteral("1\t2"), QStringLiteral("1<U+0009>2")},
        {"caractere nul", QString(QChar(0)) + u'5', QStringLiteral("<U+0000>5")},
        {"separateur de ligne", QStringLiteral("1\u20282"), QStringLiteral("1<U+2028>2")},
        {"remplissage hangeul", QStringLiteral("1\u31642"), QStringLiteral("1<U+3164>2")},
        {"selecteur de variante", QStringLiteral("1\uFE0F"), QStringLiteral("1<U+FE0F>")},
        {"etiquette hors du premier plan", QStringLiteral("1\U000E0041"),
         QStringLiteral("1<U+E0041>")},
        {"demi-caractere isole", QString(QChar(0xD835)) + u'1', QStringLiteral("<U+D835>1")},
        {"lettres, accents et espaces", QStringLiteral("é π\u00A0√ 𝜋"),
         QStringLiteral("é π\u00A0√ 𝜋")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(excerpt(row.text), row.shown) << row.name;
    // Each counts as one character of the forty.
    EXPECT_EQ(excerpt(QString(41, QChar(0x200B))), QStringLiteral("<U+200B>").repeated(40) + u'…');
}

TEST(Excerpt, TheNumberMessageShowsWhyThePastedTextIsNoNumber) {
    try {
        ToNumber(QStringLiteral("1\u200B2"));
        // Reached only if nothing was thrown; without it the test would pass in that case.
        FAIL() << "not a number";
    } catch (const MathError& e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("Type incompatible : « 1<U+200B>2 » n'est pas un nombre"));
    }
}

} // namespace
