// `mathivo --feuille`: the program itself, run as a teacher runs it from a terminal with no
// display at all, writes a sheet's PDF and prints its code, which makes the same sheet again;
// anything that is not a sheet gets a French message, a non-zero status, and no file.
#include "app/sheetwindownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int status = -1;
    QString out, err;
};

class SheetCommand : public ::testing::Test {
protected:
    // No display, no platform chosen, settings of its own.
    Outcome run(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.start(QStringLiteral(MATHIVO_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(50000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString file(const char* name) const { return home.filePath(QString::fromLatin1(name)); }

    QTemporaryDir home;
};

// The text of a PDF's pages, or its bytes where pdftotext is not installed.
QByteArray textOf(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? QByteArray::number(file.size()) : QByteArray();
    }
    QProcess process;
    process.start(pdftotext, {pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return process.readAllStandardOutput();
}

TEST_F(SheetCommand, WritesTheSheetAndItsCodeMakesItAgain) {
    const Outcome made = run({"--feuille", "--fenetres", "pgcd,pythagore", "--questions", "3",
                              "--versions", "2", "--niveau", "Moyen", "--pdf", file("a.pdf")});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    const QString code = made.out.trimmed();
    EXPECT_EQ(code.size(), 10) << made.out.toStdString();
    EXPECT_GT(QFileInfo(file("a.pdf")).size(), 0);

    // From the code as printed, and as a page's footer writes it, in small letters.
    for (const QString& typed : {code, code.toLower() + QStringLiteral("-B")}) {
        SCOPED_TRACE(typed.toStdString());
        QFile::remove(file("b.pdf"));
        const Outcome again = run({"--feuille", typed, "--pdf", file("b.pdf")});
        ASSERT_EQ(again.status, 0) << again.err.toStdString();
        EXPECT_EQ(again.out.trimmed(), code);
        const QByteArray text = textOf(file("a.pdf"));
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(textOf(file("b.pdf")), text);
    }
    // A title of one's own does not change the code.
    const Outcome titled =
        run({"--feuille", code, "--titre", "Devoir surveillé", "--pdf", file("c.pdf")});
    EXPECT_EQ(titled.status, 0) << titled.err.toStdString();
    EXPECT_EQ(titled.out.trimmed(), code);
}

TEST_F(SheetCommand, RefusesWhatIsNoSheetWithAMessageAndNoFile) {
    struct Row {
        QStringList arguments; // the file to write added after --pdf
        const char* said;      // part of the message
        bool withPdf = true;
    };
    const Row rows[] = {
        {{"--feuille", "3QX9"}, "n'est pas un code de feuille"},
        {{"--feuille", "--fenetres", "pgcd,calculatrice", "--questions", "2"},
         "« calculatrice » n'est pas une fenêtre"},
        {{"--feuille", "--fenetres", "pgcd,pgcd", "--questions", "2"}, "nommée deux fois"},
        {{"--feuille", "--fenetres", "pgcd", "--questions", "0"}, "nombre de questions"},
        {{"--feuille", "--fenetres", "pgcd", "--questions", "3,5"}, "nombre de questions"},
        {{"--feuille", "--fenetres", "pgcd"}, "il manque --questions"},
        {{"--feuille", "--questions", "2"}, "il manque --fenetres"},
        {{"--feuille", "--fenetres", "pgcd", "--questions", "2", "--versions", "7"},
         "nombre de versions"},
        {{"--feuille", "--fenetres", "pgcd", "--questions", "2", "--niveau", "Expert"},
         "n'est pas un niveau"},
        {{"--feuille", "--fenetres", "pgcd", "--questions", "2"}, "il manque --pdf", false},
        {{"--fenetres", "pgcd", "--questions", "2"}, "va avec --feuille"},
        {{"--feuille", "--fenetres", "pgcd", "--questions", "2", "--couleur", "bleu"},
         "« --couleur » n'est pas une option"},
        {{"--feuille", "--fenetres", "pgcd", "--questions", "2", "--pdf"},
         "attend une valeur",
         false},
        {{"--feuille", "--fenetres", "nombres-premiers", "--questions", "10", "--versions", "6",
          "--niveau", "Facile"},
         "« Les nombres premiers » au niveau Facile"},
    };
    for (const Row& row : rows) {
        QStringList arguments = row.arguments;
        if (row.withPdf)
            arguments << "--pdf" << file("refused.pdf");
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const Outcome refused = run(arguments);
        EXPECT_NE(refused.status, 0);
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(row.said))) << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file("refused.pdf")));
    }
}

// A file that cannot be written is said, and nothing is left of it.
TEST_F(SheetCommand, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft) {
    const QString nowhere = file("absent/feuille.pdf");
    const Outcome refused =
        run({"--feuille", "--fenetres", "ppcm", "--questions", "1", "--pdf", nowhere});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Le fichier ") + nowhere +
                                     QStringLiteral(" n'a pas pu être écrit")))
        << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(nowhere).path()));
    EXPECT_TRUE(refused.out.isEmpty());
}

TEST_F(SheetCommand, HelpListsTheOptionsAndTheWindowsNames) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--help", "--feuille", "--fenetres", "--questions", "--niveau",
                               "--versions", "--titre", "--pdf", "Facile, Moyen ou Difficile"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(option))) << option;
    for (const QString& name : sheetWindowNames())
        EXPECT_TRUE(help.out.contains(name)) << name.toStdString();
}

// Without the sheet's options Mathivo still asks for a display, as before.
TEST_F(SheetCommand, AStartWithoutOptionsStillNeedsADisplay) {
    const Outcome start = run({});
    EXPECT_EQ(start.status, 1);
    EXPECT_TRUE(start.err.contains(QStringLiteral("aucun affichage graphique")))
        << start.err.toStdString();
}

} // namespace
