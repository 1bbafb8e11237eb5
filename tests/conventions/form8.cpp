/*
 * Builds and registers the expectations for the window Form8, which works with two segments, AB
 * and CD, in a coordinate system. The widest numbers are constants, and the texts are composed
 * from them in the same steps as the working: formula, typed values, intermediate result, final
 * result. One loop serves both segments, taking the letters and label names from a table. The
 * lines on collinearity and the fixed captions are added afterwards.
 */
#include "tests/support/conventions.h"

namespace {

// Coordinates hold three characters and must map to a 32-bit pixel, so they stay within 9E7
// in size with at most two decimals. That bounds every number the lines show: differences
// and sums of eleven characters or twelve with a sign or a third decimal of a half, squares
// and lengths in exponent form or sixteen characters, products with their sign.
const QString kDifference = QStringLiteral("-88888888,88");
// One character shorter than the difference, as it carries no sign.
const QString kSum = QStringLiteral("88888888,88");
// Halving can add a decimal: 0,25 / 2 = 0,125, hence three places here against two in the sum.
const QString kHalf = QStringLiteral("88888888,888");
const QString kSquare = QStringLiteral("8,88888888888888E+88");
// Sixteen characters: nine digits, the comma and six decimals.
const QString kLength = QStringLiteral("888888888,888888");
const QString kProduct = QStringLiteral("-8,88888888888888E+88");
// The widest texts of three characters a box can hold.
const QStringList kTyped = {"-88", "&HD", "&HB", "9E7", "-,8"};

// One segment's letters and labels. The vector runs from p to q, and middle names the midpoint.
// The position of a label in lines selects its text, so the order matters and is not numerical:
// for AB it starts Label9, Label7, Label6, Label5.
struct Column {
    QString segment, p, q, middle;
    QStringList lines;
};

WindowConventions form8() {
    WindowConventions row{
        .className = QStringLiteral("Form8"),
        .title = QStringLiteral("Calculs dans un repère"),
        .placedAtRunTime = {"Label1", "Label2", "Label3", "Label4"},
    };
    // Every box gets all the typed texts, since which three characters are widest depends on the
    // font.
    for (int n = 1; n <= 8; ++n) {
        row.typingLimits.push_back({QStringLiteral("TextBox%1").arg(n), 3});
        row.longestTexts.push_back({QStringLiteral("TextBox%1").arg(n), kTyped});
    }
    const Column columns[] = {{"AB",
                               "A",
                               "B",
                               "I",
                               {"Label9", "Label7", "Label6", "Label5", "Label10", "Label11",
                                "Label12", "Label13", "Label14", "Label15", "Label16"}},
                              {"CD",
                               "C",
                               "D",
                               "J",
                               {"Label20", "Label21", "Label22", "Label23", "Label24", "Label25",
                                "Label26", "Label27", "Label28", "Label29", "Label30"}}};
    for (const Column& c : columns) {
        const QString s = c.segment;
        // Eleven lines for each segment: 0 to 3 work out the length, 4 to 6 the vector and 7 to 10
        // the midpoint.
        std::vector<QStringList> texts(11);
        for (const QString& t : kTyped) {
            // For AB this gives "AB = Sqrt((xB - xA)² + (yB - yA)²)": the end point comes first,
            // as in the vector.
            texts[0] << s + " = Sqrt((x" + c.q + " - x" + c.p + ")² + (y" + c.q + " - y" + c.p +
                            ")²)";
            texts[1] << s + " = Sqrt((" + t + " - " + t + ")² + (" + t + " - " + t + ")²)";
            texts[2] << s + " = Sqrt(" + kSquare + " + " + kSquare + ")";
            texts[3] << s + " = " + kLength;
            texts[4] << "Vecteur " + s + "(x" + c.q + " - x" + c.p + " ; y" + c.q + " - y" + c.p +
                            ")";
            texts[5] << "Vecteur " + s + "(" + t + " - " + t + " ; " + t + " - " + t + ")";
            texts[6] << "Vecteur " + s + "(" + kDifference + " ; " + kDifference + ")";
            texts[7] << "Milieu " + c.middle + "((x" + c.q + " + x" + c.p + ") / 2 ; (y" + c.q +
                            " + y" + c.p + ") / 2)";
            texts[8] << "Milieu " + c.middle + "((" + t + " + " + t + ") / 2 ; (" + t + " + " + t +
                            ") / 2)";
            texts[9] << "Milieu " + c.middle + "(" + kSum + " / 2 ; " + kSum + " / 2)";
            texts[10] << "Milieu " + c.middle + "(" + kHalf + " ; " + kHalf + ")";
        }
        // The index into texts is not checked, so a column may list at most eleven labels.
        for (int i = 0; i < c.lines.size(); ++i)
            row.longestTexts.push_back({c.lines[i], texts[size_t(i)]});
    }
    const QString d = kDifference;
    // The determinant x(AB) * y(CD) - y(AB) * x(CD) with numbers in place of the names; it is zero
    // when the vectors are collinear. Label33 and Label34 both quote it.
    const QString product = "x(" + d + ") * y(" + d + ") - y(" + d + ") * x(" + d + ")";
    row.longestTexts.push_back(
        {"Label32",
         {"Si x(AB) * y(CD) - y(AB) * x(CD) = 0 alors les vecteurs AB et CD sont colinéaires"}});
    row.longestTexts.push_back(
        {"Label33", {"Si " + product + " = 0 alors les vecteurs AB et CD sont colinéaires"}});
    // The conclusion wraps within its height.
    row.longestTexts.push_back({"Label34",
                                {"Comme " + product + " = " + kProduct + " - " + kProduct + " = " +
                                 kProduct + " ≠ 0 Alors les vecteurs ne sont pas colinéaires"}});
    const std::pair<const char*, const char*> captions[] = {
        {"label100", "La longueur AB"},
        {"Label101", "Les coordonnées du vecteur AB"},
        {"Label102", "Les coordonnées du milieu I de AB"},
        {"Label103", "La longueur CD"},
        {"Label104", "Les coordonnées du vecteur CD"},
        {"Label105", "Les coordonnées du milieu J de CD"},
        {"Label18", "Les vecteurs AB et CD sont-ils colinéaires ? "},
        {"Label8", "Couleur de AB"},
        {"Label17", "Couleur de DC"},
        {"Label19", "Eppaisseur des traits"},
        {"Label36", "Garder A, B, C et D ?"},
        {"Button1", "Calculer et Tracer"},
        {"Button2", "Effacer seulement les tracés"},
        {"Button5", "Effacer tous les tracés et les coordonnées"}};
    // The table holds plain char pointers, so the accented captions have to be decoded as UTF-8
    // here.
    for (const auto& [name, text] : captions)
        row.longestTexts.push_back({QString::fromUtf8(name), {QString::fromUtf8(text)}});
    // Read as A(1 ; 2), B(4 ; 6), C(0 ; 0) and D(3 ; 4), these give AB = (3 ; 4) and CD = (3 ; 4).
    // The determinant is 3 x 4 - 4 x 3 = 0, so the vectors are collinear and each segment has
    // length 5.
    row.computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("1")},
                                 {QStringLiteral("TextBox2"), QStringLiteral("2")},
                                 {QStringLiteral("TextBox3"), QStringLiteral("4")},
                                 {QStringLiteral("TextBox4"), QStringLiteral("6")},
                                 {QStringLiteral("TextBox5"), QStringLiteral("0")},
                                 {QStringLiteral("TextBox6"), QStringLiteral("0")},
                                 {QStringLiteral("TextBox7"), QStringLiteral("3")},
                                 {QStringLiteral("TextBox8"), QStringLiteral("4")}},
                       .button = QStringLiteral("Button1")};
    row.resultLine = QStringLiteral("Label34");
    return row;
}

const RegisterConventions registered(form8());

} // namespace
