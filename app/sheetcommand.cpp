/*
 * Makes an exercise sheet from the command line and writes it as a PDF. runSheetCommand() leads
 * the way: readRequest() sorts the arguments, sheetOf() composes a sheet from a code or from
 * options, then the PDF is written and the code printed. Each step hands back a French problem
 * text instead of printing it, and failed() alone writes it and gives the exit status. The cheap
 * checks come first, so a bad request stops before a sheet is composed or a file written.
 */
#include "app/sheetcommand.h"

#include "app/sheetwindownames.h"
#include "common/safewrite.h"
#include "exercises/sheet.h"
#include "exercises/sheetcode.h"
#include "exercises/sheetpages.h"

#include <QMap>
#include <QTextStream>
#include <optional>

using Exercises::Level;
using Exercises::Sheet;
using Exercises::SheetChoices;

namespace {

// Exit statuses: 2 for a request that cannot be met as typed, 1 for a PDF that could not be
// written, and 0 for success.
constexpr int kBadInput = 2;
constexpr int kNotWritten = 1;

const QString kSheet = QStringLiteral("--feuille");
const QString kWindows = QStringLiteral("--fenetres");
const QString kQuestions = QStringLiteral("--questions");
const QString kVersions = QStringLiteral("--versions");
const QString kLevel = QStringLiteral("--niveau");
const QString kTitle = QStringLiteral("--titre");
const QString kPdf = QStringLiteral("--pdf");

// The options followed by a value.
const QStringList& valuedOptions() {
    static const QStringList options = {kWindows, kQuestions, kVersions, kLevel, kTitle, kPdf};
    return options;
}

// Such an argument is never taken as a value, so a forgotten value is noticed instead of
// swallowing the next option. A text like -3 does pass as a value and is left to the number
// checks.
bool isOption(const QString& argument) {
    return argument.startsWith(QStringLiteral("--"));
}

// What the command line asks for, as typed; read() says what is wrong with it.
struct SheetRequest {
    bool sheet = false;
    // Set only when a value follows the sheet option; without it the sheet is described by the
    // other options.
    std::optional<QString> code;
    QMap<QString, QString> values; // option → its value
};

// Why the arguments are no request, or empty.
QString readRequest(const QStringList& arguments, SheetRequest& request) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        const bool hasValue = i + 1 < arguments.size() && !isOption(arguments[i + 1]);
        if (option == kSheet) {
            if (request.sheet)
                return QStringLiteral("l'option %1 est donnée deux fois.").arg(option);
            request.sheet = true;
            // Taking the value also steps over it. With --feuille 3QX9MT7KB --pdf a.pdf, i goes
            // from 0 to 1 here, and the loop goes on at --pdf.
            if (hasValue)
                request.code = arguments[++i];
        } else if (valuedOptions().contains(option)) {
            if (request.values.contains(option))
                return QStringLiteral("l'option %1 est donnée deux fois.").arg(option);
            if (!hasValue)
                return QStringLiteral("l'option %1 attend une valeur.").arg(option);
            request.values.insert(option, arguments[++i]);
        } else {
            // A stray value ends up here too, such as a second word after an option that has
            // already taken its own.
            return QStringLiteral("« %1 » n'est pas une option de Mathivo.").arg(option);
        }
    }
    // firstKey() needs a non-empty map. Any argument that gets this far without the sheet option
    // was stored in it, so only an empty argument list would break this. The option named is the
    // first in sorted order, not the first typed.
    if (!request.sheet)
        return QStringLiteral("l'option %1 va avec %2.").arg(request.values.firstKey(), kSheet);
    if (!request.values.contains(kPdf))
        return QStringLiteral("il manque %1 FICHIER, le fichier PDF à écrire.").arg(kPdf);
    return QString();
}

// A whole number from `lowest` to `highest`, or nothing.
std::optional<int> wholeNumberIn(const QString& text, int lowest, int highest) {
    // toInt() clears ok for an empty text, for trailing letters and on overflow, so "3a" gives
    // nothing while " 3 " gives 3.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= lowest && n <= highest ? std::optional<int>(n) : std::nullopt;
}

struct ChoicesReading {
    SheetChoices choices;
    // Empty when the choices can be used; otherwise the choices are left at their defaults.
    QString problem;
};

// The choices of the options that describe a sheet (no code).
ChoicesReading choicesOfOptions(const QMap<QString, QString>& values) {
    // Checks the options one after the other and reports only the first problem, with the text as
    // typed so that the user can find it.
    ChoicesReading r;
    if (!values.contains(kWindows))
        return {{},
                QStringLiteral("il manque %1 NOMS, les fenêtres des questions, par exemple "
                               "%1 pgcd,pythagore.")
                    .arg(kWindows)};
    if (!values.contains(kQuestions))
        return {{},
                QStringLiteral("il manque %1 N, le nombre de questions de chaque fenêtre "
                               "(de 1 à %2).")
                    .arg(kQuestions)
                    .arg(Exercises::kMostQuestionsPerWindow)};
    const auto questions = wholeNumberIn(values[kQuestions], 1, Exercises::kMostQuestionsPerWindow);
    if (!questions)
        return {{},
                QStringLiteral("« %1 » n'est pas un nombre de questions : de 1 à %2 par "
                               "fenêtre.")
                    .arg(values[kQuestions])
                    .arg(Exercises::kMostQuestionsPerWindow)};
    // A missing option becomes "1" and passes through the same check as a typed number.
    const auto versions =
        wholeNumberIn(values.value(kVersions, QStringLiteral("1")), 1, Exercises::kMostVersions);
    if (!versions)
        return {{},
                QStringLiteral("« %1 » n'est pas un nombre de versions : de 1 à %2.")
                    .arg(values[kVersions])
                    .arg(Exercises::kMostVersions)};
    std::optional<Level> level = Level::Medium;
    if (values.contains(kLevel)) {
        // The default is dropped once a level is given, so that an unknown name leaves nothing
        // instead of silently meaning Medium. Case and outer spaces do not matter.
        level.reset();
        for (Level l : Exercises::kLevels)
            if (Exercises::levelName(l).compare(values[kLevel].trimmed(), Qt::CaseInsensitive) == 0)
                level = l;
        if (!level)
            return {{},
                    QStringLiteral("« %1 » n'est pas un niveau : Facile, Moyen ou Difficile.")
                        .arg(values[kLevel])};
    }
    r.choices.versions = *versions;
    for (const QString& name : values[kWindows].split(u',')) {
        const QString window = windowOfSheetName(name.trimmed());
        if (window.isEmpty())
            return {{},
                    QStringLiteral("« %1 » n'est pas une fenêtre qui a des exercices : %2.")
                        .arg(name.trimmed(), sheetWindowNames().join(QStringLiteral(", ")))};
        // The windows found are compared, not the names typed, so two spellings leading to one
        // window count as a repetition.
        for (const Exercises::WindowQuestions& w : r.choices.windows)
            if (w.window == window)
                return {{},
                        QStringLiteral("la fenêtre %1 est nommée deux fois.").arg(name.trimmed())};
        // Every window gets the same number of questions and the same level: pgcd,pythagore with 3
        // questions makes two entries of 3 each.
        r.choices.windows.push_back({window, *questions, *level});
    }
    return r;
}

struct SheetReading {
    // Empty on failure, and then the problem and the status say why.
    std::optional<Sheet> sheet;
    QString problem;
    int status = 0;
};

SheetReading sheetOf(const SheetRequest& request) {
    if (request.code) {
        // A code fixes these choices itself, so giving them as well is refused and not ignored.
        // The title and the PDF file remain allowed.
        for (const QString& option : {kWindows, kQuestions, kVersions, kLevel})
            if (request.values.contains(option))
                return {{},
                        QStringLiteral("un code fait la feuille à lui seul : %1 ne va pas "
                                       "avec un code.")
                            .arg(option),
                        kBadInput};
        const Exercises::SheetCodeReading reading = Exercises::readSheetCode(*request.code);
        if (!reading.id)
            return {{}, reading.problem, kBadInput};
        return {Exercises::composeSheet(*reading.id), {}, 0};
    }
    const ChoicesReading reading = choicesOfOptions(request.values);
    if (!reading.problem.isEmpty())
        return {{}, reading.problem, kBadInput};
    // Each option was valid alone; this checks the choices taken together before anything is
    // composed.
    if (const QString problem = Exercises::choicesProblem(reading.choices); !problem.isEmpty())
        return {{}, problem, kBadInput};
    // Without a code the seed is fresh, so repeating the same options may give other questions.
    // The printed code is the way back to this sheet.
    return {Exercises::composeSheet(reading.choices, Exercises::freshSheetSeed()), {}, 0};
}

// Returns the status it was given, so a caller can report and leave in one statement. The pointer
// to the help is added only for bad input, as the options are not at issue when a file cannot be
// written.
int failed(QTextStream& err, const QString& problem, int status) {
    err << "mathivo : " << problem << '\n';
    if (status == kBadInput)
        err << "« mathivo --help » liste les options.\n";
    err.flush();
    return status;
}

} // namespace

bool asksForHelp(const QStringList& arguments) {
    // Found at any position, even where a value is expected.
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

// One of the sheet's options is enough, even without --feuille: an incomplete request then gets
// its message from readRequest() instead of opening the main window.
bool asksForSheet(const QStringList& arguments) {
    for (const QString& a : arguments)
        if (a == kSheet || valuedOptions().contains(a))
            return true;
    return false;
}

QString commandLineHelp() {
    // Each arg() call replaces the lowest marker left, so the order of the calls must follow the
    // numbering: names, questions, versions.
    return QStringLiteral(
               "Usage : mathivo [OPTION…]\n"
               "Sans option, Mathivo ouvre sa fenêtre principale (il lui faut un affichage "
               "graphique).\n"
               "\n"
               "  -h, --help          affiche cette aide\n"
               "  --feuille [CODE]    écrit une feuille d'exercices en PDF, sans fenêtre ; "
               "avec un code, la feuille de ce code, telle qu'elle a été faite\n"
               "  --fenetres NOMS     les fenêtres des questions, séparées par des virgules :\n"
               "                      %1\n"
               "  --questions N       le nombre de questions de chaque fenêtre nommée (1 à %2)\n"
               "  --niveau NIVEAU     Facile, Moyen ou Difficile (Moyen par défaut)\n"
               "  --versions N        le nombre de versions, nommées A, B, C… (1 à %3, 1 par "
               "défaut)\n"
               "  --titre TEXTE       le titre de la feuille (« Contrôle de mathématiques » par "
               "défaut)\n"
               "  --pdf FICHIER       le fichier PDF à écrire\n"
               "\n"
               "Mathivo écrit le code de la feuille sur la sortie standard : « mathivo --feuille "
               "CODE » fait la même feuille.\n"
               "Les options de Qt (-platform, -style…) sont acceptées aussi.\n"
               "\n"
               "Exemples :\n"
               "  mathivo --feuille --fenetres pgcd,pythagore --questions 3 --versions 2 "
               "--niveau Moyen --pdf controle.pdf\n"
               "  mathivo --feuille 3QX9MT7KB --pdf controle.pdf\n")
        .arg(sheetWindowNames().join(QStringLiteral(", ")))
        .arg(Exercises::kMostQuestionsPerWindow)
        .arg(Exercises::kMostVersions);
}

int runSheetCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    SheetRequest request;
    if (const QString problem = readRequest(arguments, request); !problem.isEmpty())
        return failed(err, problem, kBadInput);
    SheetReading reading = sheetOf(request);
    if (!reading.sheet)
        return failed(err, reading.problem, reading.status);
    Sheet& sheet = *reading.sheet;
    // An exhausted sheet is refused before the PDF is begun, so no file is written for it.
    if (sheet.exhausted)
        return failed(err, exhaustedMessage(*sheet.exhausted), kBadInput);
    // The title is set after composing, so it changes neither the questions nor the code already
    // in the sheet. Without the option the sheet keeps the title it was composed with.
    if (request.values.contains(kTitle))
        sheet.choices.title = request.values[kTitle];
    const QString file = request.values[kPdf];
    if (const WriteOutcome outcome = SheetPages::writePdf(sheet, file); !outcome)
        return failed(err, notWrittenMessage(file, outcome.reason), kNotWritten);
    // The code is printed only once the PDF is written, so a script that reads one knows that the
    // file was made.
    out << sheet.code << '\n';
    out.flush();
    return 0;
}
