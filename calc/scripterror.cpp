/*
 * Builds the interpreter's failures as values, each with its French text; the callers do the
 * throwing. Overflow has an error type of its own and the others share one, so a handler that goes
 * by type sees only that difference.
 */
#include "calc/scripterror.h"

#include "calc/scriptparser.h"
#include "common/excerpt.h"

namespace ScriptErrors {

OtherError syntax(const QString& what, int line, int position) {
    // The free text goes in last, so a %1 or %2 inside it, which may quote the user's code, is not
    // filled with the line or the position.
    return OtherError(QStringLiteral("Erreur de syntaxe (ligne %1, position %2) : %3")
                          .arg(line)
                          .arg(position)
                          .arg(what));
}

OtherError divisionByZero() {
    return OtherError(QStringLiteral("Division par zéro"));
}

OverflowError overflow() {
    return OverflowError(QStringLiteral("Dépassement de capacité : le nombre est trop grand"));
}

// The parameter is a phrase to display, such as « Sqr (racine carrée) » or « le calcul », not a
// name to look up.
OtherError invalidArgument(const QString& function) {
    return OtherError(
        QStringLiteral("Argument incorrect : %1 n'est pas défini pour cette valeur").arg(function));
}

OtherError unknownName(const QString& name) {
    return OtherError(QStringLiteral("Nom inconnu : « %1 »").arg(excerpt(name)));
}

OtherError tooDeep() {
    return OtherError(
        QStringLiteral("Expression trop imbriquée : trop de parenthèses ou d'appels"));
}

OtherError tooManyTerms() {
    return OtherError(
        QStringLiteral("Expression trop longue : trop de termes ou d'opérations à la suite"));
}

OtherError expressionTooLong() {
    return OtherError(
        QStringLiteral("Expression trop longue : %1 caractères au plus").arg(kMaxScriptLength));
}

OtherError wrongArgumentCount(const QString& function) {
    return OtherError(
        QStringLiteral("Nombre d'arguments incorrect pour « %1 »").arg(excerpt(function)));
}

OtherError stackOverflow() {
    return OtherError(
        QStringLiteral("Dépassement de la pile : trop d'appels de fonctions imbriqués"));
}

OtherError tooLong() {
    return OtherError(QStringLiteral("Calcul trop long : il a été interrompu"));
}

} // namespace ScriptErrors
