/*
 * Builds and registers the expectations for the window Form2, whose labels change their text with
 * the chosen figure. Labels with the same role therefore share a list of candidate texts, and
 * loops over label numbers attach the lists to Label1 to Label15. The computation picks a list row
 * and types values, with no button to press.
 */
#include "tests/support/conventions.h"

namespace {

WindowConventions form2() {
    // Candidates for Label1 to Label6, which show either a number or a sentence. Both kinds are
    // listed because the widest number does not stand in for the widest sentence.
    const QStringList results = {
        QStringLiteral("Iconnu car il n'y pas l'indication d'un périmêtre"),
        QStringLiteral("Les dimensions de ce triangle sont impossibles !"),
        QStringLiteral("Dépant du périmêtre d'une base"), QStringLiteral("-1,23456789012346E+308"),
        // The exact sum of three twenty-character sides.
        QStringLiteral("-2999999999999999999,7")};
    const QStringList captions = {QStringLiteral("Le rayon de la sphère circonscrit :"),
                                  QStringLiteral("Le périmêtre du cercle de rayon b :"),
                                  QStringLiteral("L'aire de la base de rayon a :"),
                                  QStringLiteral("Le rayon du cercle circonscrit :")};
    // The exact sum in the results above depends on the limit of twenty characters for the first
    // three boxes. If that limit changes, the text must be worked out again.
    WindowConventions row{
        .className = QStringLiteral("Form2"),
        .title = QStringLiteral("Calculs sur les formes géométriques"),
        .typingLimits = {{QStringLiteral("TextBox1"), 20},
                         {QStringLiteral("TextBox2"), 20},
                         {QStringLiteral("TextBox3"), 20},
                         {QStringLiteral("TextBox4"), 30}},
        .longestTexts =
            {
                {QStringLiteral("Label20"),
                 {QStringLiteral("Le parallélépipède rectangle"),
                  QStringLiteral("La pyramide a base triangulaire"),
                  QStringLiteral("Le triangle rectangle isocèle"),
                  QStringLiteral("Le icosidodécaèdre tronqué")}},
                {QStringLiteral("Label19"), {QStringLiteral("Les Surface planes")}},
                {QStringLiteral("Label21"), {QStringLiteral("Les Solides")}},
                {QStringLiteral("Label17"), {QStringLiteral("Les formules :")}},
                {QStringLiteral("Label18"), {QStringLiteral("Tapez le nom d'une figure :")}},
            },
    };
    // Each label receives the whole list, not one text of its own.
    for (int n = 1; n <= 6; ++n)
        row.longestTexts.push_back({QStringLiteral("Label%1").arg(n), results});
    for (int n = 10; n <= 15; ++n)
        row.longestTexts.push_back({QStringLiteral("Label%1").arg(n), captions});
    // The ring: its two radii typed after it is chosen, each key computing anew.
    row.computation = {.list = QStringLiteral("ListBox1"),
                       .row = 21,
                       .typed = {{QStringLiteral("TextBox1"), QStringLiteral("3")},
                                 {QStringLiteral("TextBox2"), QStringLiteral("2")}}};
    // These three labels name the inputs, so they take short captions instead of the results or
    // the longer captions of Label10 to Label15.
    for (int n = 7; n <= 9; ++n)
        row.longestTexts.push_back(
            {QStringLiteral("Label%1").arg(n),
             {QStringLiteral("Longueur de a :"), QStringLiteral("La surface a :"),
              QStringLiteral("La hauteur c :"), QStringLiteral("L'angle b :")}});
    return row;
}

const RegisterConventions registered(form2());

} // namespace
