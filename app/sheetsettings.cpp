/*
 * Reads and writes the sheet dialog's choices in the user's settings. Reading starts from a full
 * list of windows at zero questions and lays each valid entry over it, so a damaged or unknown
 * entry costs only itself. Writing keeps just the windows with questions, and the next reading
 * fills in the others.
 */
#include "app/sheetsettings.h"

#include "app/sheetwindownames.h"
#include "common/settings.h"
#include "exercises/draws.h"

#include <QRegularExpression>

using Exercises::SheetChoices;
using Exercises::WindowQuestions;

namespace {

// A list written by the settings reads back as a list; one typed by hand may be one text.
QStringList listSetting(const QString& key) {
    const QVariant value = userChoice(key, QVariant());
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList();
    // A missing key ends here as one empty item, which the entry pattern then refuses.
    return value.toString().split(u',');
}

// A text the settings may have split at its commas comes back whole.
QString textSetting(const QString& key, const QString& fallback) {
    const QVariant value = userChoice(key, fallback);
    // "Calcul, fractions" read back as two items becomes one title again.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

} // namespace

SheetChoices rememberedSheetChoices() {
    SheetChoices choices;
    for (const QString& window : Exercises::exerciseWindows())
        choices.windows.push_back({window, 0, Exercises::Level::Easy});
    static const QRegularExpression entry(QStringLiteral(R"(^\s*(\S+)\s+(\d+)\s+(\S+)\s*$)"));
    for (const QString& item : listSetting(kSheetWindowsKey)) {
        const QRegularExpressionMatch m = entry.match(item);
        if (!m.hasMatch())
            continue;
        const QString window = windowOfSheetName(m.captured(1));
        // The pattern lets only digits through, so there is no negative number; one too large for
        // an int reads as 0.
        const int questions = m.captured(2).toInt();
        const auto level = Exercises::levelNamed(m.captured(3));
        if (window.isEmpty() || questions > Exercises::kMostQuestionsPerWindow || !level)
            continue;
        // Replaces the window's default in place, which keeps the order of exerciseWindows(); if a
        // window is named twice, the last entry wins.
        for (WindowQuestions& w : choices.windows)
            if (w.window == window)
                w = {window, questions, *level};
    }
    const int versions = userChoiceAmong(kSheetVersionsKey, {1, 2, 3, 4, 5, 6}, 1);
    choices.versions = versions;
    choices.title = textSetting(kSheetTitleKey, choices.title);
    choices.classAndDate = textSetting(kSheetClassKey, QString());
    return choices;
}

bool rememberSheetChoices(const SheetChoices& choices) {
    QStringList windows;
    for (const WindowQuestions& w : choices.windows)
        if (w.questions > 0)
            windows << QStringLiteral("%1 %2 %3")
                           .arg(sheetWindowName(w.window))
                           .arg(w.questions)
                           .arg(Exercises::levelName(w.level));
    // An empty list is written as an empty text, which reads as no window.
    bool written = rememberUserChoice(kSheetWindowsKey,
                                      windows.isEmpty() ? QVariant(QString()) : QVariant(windows));
    // The call stands before the &&, so a failed write does not keep the later keys from being
    // written.
    written = rememberUserChoice(kSheetVersionsKey, choices.versions) && written;
    written = rememberUserChoice(kSheetTitleKey, choices.title) && written;
    written = rememberUserChoice(kSheetClassKey, choices.classAndDate) && written;
    return written;
}
