/*
 * Builds the two French error descriptions that quote the offending text, which arg() puts in
 * place of %1.
 */
#include "bignum/bignumerrors.h"

QString notDigitsDescription(const QString& piece) {
    return QStringLiteral("Type incompatible : « %1 » n'est pas une suite de chiffres").arg(piece);
}

QString outsideAlphabetDescription(const QString& character) {
    return QStringLiteral(
               "Le caractère « %1 » n'est pas un symbole des opérations logiques (0 à 9, "
               "A à Z, a à z, { et |)")
        .arg(character);
}
