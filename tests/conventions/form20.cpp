#include "tests/support/conventions.h"

#include "statistics/seriesworking.h"

namespace {

// The two widest values, side by side 5 000 times each: the longest lines the engine writes
// (values of 20 characters, the 5000e and 5001e values named, the sum of 10 000 of them).
const QString kWidest = QStringLiteral("-123456789012,123456");
const QString kNextWidest = QStringLiteral("-123456789011,123457");

// Every text the engine gives each line for a series, and for a table, of the widest values.
std::vector<std::pair<QString, QStringList>> longestLines() {
    QStringList series, tableValues, tableCounts;
    for (int i = 0; i < Statistics::kMostValues / 2; ++i)
        series << kWidest << kNextWidest;
    for (int i = 0; i < Statistics::kMostTableColumns; ++i) {
        tableValues << QStringLiteral("-12345678901%1,12345%1").arg(i % 10);
        tableCounts << QStringLiteral("500");
    }
    std::array<QStringList, 5> lines;
    const Statistics::WorkingOutput output{
        .sortedSeries = [&](const Statistics::LongLine& l) { lines[0] << l.shown; },
        .totalCount = [&](const QString& text) { lines[1] << text; },
        .mean = [&](const Statistics::LongLine& l) { lines[2] << l.shown; },
        .median = [&](const QString& text) { lines[3] << text; },
        .range = [&](const QString& text) { lines[4] << text; },
        .table = [](const auto&, const auto&) {},
        .charts = [](const auto&) {},
        .message = [](const QString&) {},
    };
    Statistics::workOutSeries(series.join(QStringLiteral(" ; ")), output);
    Statistics::workOutTable(tableValues, tableCounts, output);
    std::vector<std::pair<QString, QStringList>> texts;
    for (int i = 0; i < 5; ++i)
        texts.push_back({QStringLiteral("Label%1").arg(i + 1), lines[size_t(i)]});
    texts.push_back(
        {QStringLiteral("Label8"),
         {QStringLiteral("Le tableau a 10000 valeurs : seules les 11 premières sont montrées "
                         "ici ; la copie de la solution (texte) le donne en entier.")}});
    return texts;
}

WindowConventions form20() {
    WindowConventions row{
        .className = QStringLiteral("Form20"),
        .title = QStringLiteral("Les statistiques"),
        .defaultButton = QStringLiteral("Button1"),
        .longestTexts = longestLines(),
    };
    for (int i = 0; i < Statistics::kMostTableColumns; ++i) {
        row.typingLimits.push_back({QStringLiteral("TextBox%1").arg(i + 2), 20});
        row.typingLimits.push_back({QStringLiteral("TextBox%1").arg(i + 22), 7});
    }
    // The cells of the table of values take the columns each computation needs.
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 13; ++c)
            row.placedAtRunTime << QStringLiteral("Cell%1_%2").arg(r).arg(c);
    row.computation = {
        .typed = {{QStringLiteral("TextBox1"), QStringLiteral("12 ; 15 ; 9 ; 15 ; 11")}},
        .button = QStringLiteral("Button1")};
    row.resultLine = QStringLiteral("Label5");
    return row;
}

const RegisterConventions registered(form20());

} // namespace
