/*
 * Runs the export of a solution from a window: the actions offered on it, the image copied to the
 * clipboard and the PDF. computeGcd fills two boxes and clicks the button, so that the label and
 * the PDF have a result to compare. The two tests of a failed save read messages() for the exact
 * text reported, and the one with a size limit also checks that the file already there survives.
 */
#include "tests/support/windowtest.h"

#include "common/solutionexport.h"
#include "tests/support/filesizelimit.h"
#include "tools/mathivo-drive/driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

class SolutionExportTest : public WindowTest {
protected:
    SolutionExportTest() : WindowTest(QStringLiteral("Form6")) {}
    // Euclid's algorithm gives 1071 = 2 x 462 + 147, 462 = 3 x 147 + 21 and 147 = 7 x 21, hence
    // the 21 expected in the PDF.
    void computeGcd() {
        box(1)->setText(QStringLiteral("1071"));
        box(2)->setText(QStringLiteral("462"));
        button(1)->click();
    }
};

TEST_F(SolutionExportTest, TheMenuOffersCopySavePrintAndTheZoomWithTheirShortcuts) {
    QStringList texts, shortcuts;
    // The order of the actions is compared too. toString() gives the portable form, so the
    // shortcuts read the same whatever the language.
    for (const QAction* a : window->actions()) {
        texts << a->text();
        shortcuts << a->shortcut().toString();
    }
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Copier l'image de la fenêtre"),
                           QStringLiteral("Enregistrer la solution en PDF…"),
                           QStringLiteral("Imprimer la solution…"), QStringLiteral("Agrandir"),
                           QStringLiteral("Réduire"), QStringLiteral("Taille normale"),
                           QStringLiteral("Aide sur cette fenêtre")}));
    EXPECT_EQ(shortcuts,
              (QStringList{QString(), QStringLiteral("Ctrl+Shift+S"), QStringLiteral("Ctrl+P"),
                           QStringLiteral("Ctrl++"), QStringLiteral("Ctrl+-"),
                           QStringLiteral("Ctrl+0"), QStringLiteral("F1")}));
}

TEST_F(SolutionExportTest, TheCopyIsTheWindowAtTwiceItsSizeAndChangesNothing) {
    computeGcd();
    const QString result = label(33)->text();
    SolutionExport::copyWindowImage(window.get());
    const QImage image = QApplication::clipboard()->image();
    EXPECT_EQ(image.size(), window->size() * 2);
    EXPECT_EQ(label(33)->text(), result);
}

TEST_F(SolutionExportTest, ThePdfHoldsTheResultLineAsText) {
    computeGcd();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pgcd.pdf"));
    ASSERT_TRUE(SolutionExport::savePdf(window.get(), file));
    // Saving is checked before this point, so a machine without pdftotext skips only the reading
    // of the text.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess process;
    // The dash sends the text to standard output.
    process.start(pdftotext, {file, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("PGCD (1071;462) = 21"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Le PGCD avec l'algorithme d'euclide")));
}

TEST_F(SolutionExportTest, AFileThatCannotBeWrittenIsReported) {
    EXPECT_FALSE(
        SolutionExport::savePdf(window.get(), QStringLiteral("/nonexistent/folder/x.pdf")));
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "Le fichier /nonexistent/folder/x.pdf n'a pas pu être écrit : le "
                              "dossier /nonexistent/folder n'existe pas.")});
}

TEST_F(SolutionExportTest, AFullDiskKeepsTheEarlierPdf) {
    computeGcd();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pgcd.pdf"));
    {
        // The block closes the file, so its bytes are written before savePdf runs.
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF earlier solution");
    }
    // Starts true so that the false expected below can only come from savePdf.
    bool saved = true;
    {
        const FileSizeLimit disk(2048);
        saved = SolutionExport::savePdf(window.get(), file);
    }
    EXPECT_FALSE(saved);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "%PDF earlier solution");
    // Hidden files are listed as well, so a temporary file left behind by the failed save would
    // show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("pgcd.pdf")});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Le fichier ") + file +
                                      QStringLiteral(" n'a pas pu être écrit : l'écriture sur le "
                                                     "disque a échoué.")});
}

} // namespace
