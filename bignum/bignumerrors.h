#pragma once

#include <QString>

// What the big-number routines say when they fail; the window shows it after "Vérifier votre
// calcul".

inline const QString kCapacityExceeded =
    QStringLiteral("Nombre trop grand : la capacité de 80000 chiffres est dépassée");
// Each capacity refusal names the limit the operation met.
inline const QString kSumOperandTooLong =
    QStringLiteral("Nombre trop grand : une somme ou une différence accepte des nombres de 79996 "
                   "chiffres au plus");
inline const QString kProductTooLong =
    QStringLiteral("Nombre trop grand : le produit dépasserait 80000 chiffres en cours de calcul "
                   "(ses deux facteurs réunis ont plus de 20000 tranches de 4 chiffres)");
inline const QString kPowerTooLong = QStringLiteral(
    "Nombre trop grand : la puissance dépasserait 80000 chiffres en cours de calcul");
inline const QString kFactorialTooLarge =
    QStringLiteral("Dépassement de capacité : la factorielle se calcule jusqu'à 10294! seulement");
inline const QString kMalformedNumber =
    QStringLiteral("Nombre mal formé : chaque tranche doit valoir de 0 à 9999");
inline const QString kTextTooLong =
    QStringLiteral("Dépassement de capacité : un texte de plus de 32767 caractères ne peut pas "
                   "être traité");
inline const QString kSubtractionTooLong =
    QStringLiteral("Dépassement de capacité : la soustraction de textes porte sur 32759 chiffres "
                   "au plus");

// The description of a piece of text that is not a run of digits.
QString notDigitsDescription(const QString& piece);
// The description of a character (whole, even outside the basic plane) outside the alphabet of
// the digit-wise logic operations.
QString outsideAlphabetDescription(const QString& character);
