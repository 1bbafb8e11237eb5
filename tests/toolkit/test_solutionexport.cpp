/*
 * Checks that a solved window can be exported as a picture, a PDF and an SVG drawing, and that its
 * context actions are the expected ones. The tests that need a solution call the fixture's
 * computeGcd first, then look for its result line in what was exported to the clipboard or a
 * temporary folder. Failed saves are judged by the false return, by the French message shown and
 * by what stays on disk. For the SVG, renderedSvg draws the saved file again and textsAtTheirSize
 * compares its ink, found by inkColumns, with the window's own picture.
 */
#include "tests/support/windowtest.h"

#include "tests/support/filesizelimit.h"
#include "toolkit/solutionexport.h"
#include "toolkit/zoom.h"
#include "tools/mathivo-drive/driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Works on Form6. The computation is left to each test, so the tests on the menu and on unwritable
// paths run on a window that holds no result.
class SolutionExportTest : public WindowTest {
protected:
    SolutionExportTest() : WindowTest(QStringLiteral("Form6")) {}
    // Goes through the boxes and the button as a user does. 1071 = 462 × 2 + 147, 462 = 147 × 3 +
    // 21 and 147 = 21 × 7 + 0, hence the 21 that the other tests expect.
    void computeGcd() {
        box(1)->setText(QStringLiteral("1071"));
        box(2)->setText(QStringLiteral("462"));
        button(1)->click();
    }
};

TEST_F(SolutionExportTest, TheMenuOffersCopySavePrintAndTheZoomWithTheirShortcuts) {
    QStringList texts, shortcuts;
    // Both lists follow the order of the actions, so an action that is moved fails the test as
    // surely as one that is missing.
    for (const QAction* a : window->actions()) {
        texts << a->text();
        // An action without a shortcut adds an empty string, which keeps the two lists in step:
        // the fourth shortcut is empty because the SVG action has none.
        shortcuts << a->shortcut().toString();
    }
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Copier l'image de la fenêtre"),
                           QStringLiteral("Copier la solution (texte)"),
                           QStringLiteral("Enregistrer la solution en PDF…"),
                           QStringLiteral("Enregistrer l'image (SVG)…"),
                           QStringLiteral("Imprimer la solution…"), QStringLiteral("Agrandir"),
                           QStringLiteral("Réduire"), QStringLiteral("Taille normale"),
                           QStringLiteral("Aide sur cette fenêtre"), QStringLiteral("Pas à pas"),
                           QStringLiteral("Étape suivante"), QStringLiteral("Tout afficher"),
                           QStringLiteral("S'entraîner"), QStringLiteral("Exercice suivant"),
                           QStringLiteral("Ouvrir un exercice…"), QStringLiteral("Facile"),
                           QStringLiteral("Moyen"), QStringLiteral("Difficile")}));
    EXPECT_EQ(
        shortcuts,
        (QStringList{QString(), QStringLiteral("Ctrl+Shift+C"), QStringLiteral("Ctrl+Shift+S"),
                     QString(), QStringLiteral("Ctrl+P"), QStringLiteral("Ctrl++"),
                     QStringLiteral("Ctrl+-"), QStringLiteral("Ctrl+0"), QStringLiteral("F1"),
                     QString(), QStringLiteral("F6"), QString(), QStringLiteral("F7"),
                     QStringLiteral("F8"), QString(), QString(), QString(), QString()}));
}

TEST_F(SolutionExportTest, TheCopyIsTheWindowAtTwiceItsSizeAndChangesNothing) {
    computeGcd();
    // Read before the copy, to show afterwards that taking the picture left the label alone.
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
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The skip comes after the save was asserted, so a machine without the tool still checks that
    // the PDF is written.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess process;
    // The dash sends the extracted text to standard output. The wait below fails after 30 seconds,
    // or when the process could not start.
    process.start(pdftotext, {file, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // A page drawn as a picture would give no such text, so finding the line shows that it was
    // written as characters.
    EXPECT_TRUE(text.contains(QStringLiteral("PGCD (1071;462) = 21"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Le PGCD avec l'algorithme d'euclide")));
}

TEST_F(SolutionExportTest, AFileThatCannotBeWrittenIsReported) {
    EXPECT_FALSE(
        SolutionExport::savePdf(window.get(), QStringLiteral("/nonexistent/folder/x.pdf")));
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "Le fichier /nonexistent/folder/x.pdf n'a pas pu être écrit : le "
                              "dossier /nonexistent/folder n'existe pas.")});
    EXPECT_FALSE(
        SolutionExport::saveSvg(window.get(), QStringLiteral("/nonexistent/folder/x.svg")));
    // Messages add up within a test: one from the PDF, one from the SVG.
    EXPECT_EQ(messages().size(), 2);
}

TEST_F(SolutionExportTest, TheSvgIsTheWindowDrawnWithItsTextsAsText) {
    computeGcd();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pgcd.svg"));
    ASSERT_TRUE(SolutionExport::saveSvg(window.get(), file));
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<svg"))) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("viewBox=\"0 0 1300 600\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("PGCD (1071;462) = 21")));
    // An apostrophe may be written either way in XML, so both spellings of the title are accepted.
    EXPECT_TRUE(
        text.contains(QStringLiteral("<title>Le PGCD avec l&apos;algorithme d&apos;euclide")) ||
        text.contains(QStringLiteral("<title>Le PGCD avec l'algorithme d'euclide")));
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (1071;462) = 21")) << "nothing changes";

    // Zoomed in, the drawing is the same.
    svg.close();
    // A drawing that followed the zoom would be 1950 by 900 here; the viewBox must stay at 1300 by
    // 600. The file is closed first because it is written again and the same QFile is reopened
    // below.
    Zoom::setPercent(150);
    ASSERT_TRUE(SolutionExport::saveSvg(window.get(), file));
    Zoom::setPercent(100);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(svg.readAll()).contains(QStringLiteral("viewBox=\"0 0 1300 600\"")));
}

// The saved drawing rendered at twice its size, as the window's picture is copied.
QImage renderedSvg(QWidget* window, const QString& file) {
    // EXPECT is used because ASSERT can only leave a function that returns void.
    EXPECT_TRUE(SolutionExport::saveSvg(window, file));
    QSvgRenderer renderer(file);
    EXPECT_TRUE(renderer.isValid());
    // Taken for its size alone: the drawing must have the same pixels as the picture it is
    // compared with.
    const QImage picture = SolutionExport::windowImage(window);
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. White makes whatever the drawing leaves unpainted count
    // as paper.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// The columns of a region that hold ink (a pixel clearly darker than white).
std::pair<int, int> inkColumns(const QImage& image, const QRect& region) {
    // Stays at -1, -1 when the region has no ink. Ink in columns 12, 13 and 40 gives 12 and 40.
    // The region must lie inside the image, which the caller checks.
    int first = -1, last = -1;
    for (int x = region.left(); x <= region.right(); ++x)
        for (int y = region.top(); y <= region.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// How many texts of the window the drawing shows at the window's size and place (texts too
// short to measure left out); a failure names the label.
int textsAtTheirSize(QWidget* window, const QString& file) {
    const QImage drawn = renderedSvg(window, file);
    const QImage picture = SolutionExport::windowImage(window).convertToFormat(drawn.format());
    EXPECT_EQ(drawn.size(), picture.size());
    int compared = 0;
    for (const QLabel* text : window->findChildren<QLabel*>()) {
        if (!text->isVisible() || text->text().isEmpty())
            continue;
        // The picture is at twice the window's size: a label at (10, 20) of 100 x 30 is looked for
        // at (20, 40) over 200 x 60.
        const QRect region(text->mapTo(window, QPoint()) * 2, text->size() * 2);
        if (!picture.rect().contains(region))
            continue;
        const auto [shownFirst, shownLast] = inkColumns(picture, region);
        const auto [drawnFirst, drawnLast] = inkColumns(drawn, region);
        const int shown = shownLast - shownFirst;
        // Under 40 picture pixels, the 4 % allowed below would be less than 1.6 pixels, too fine
        // for a comparison.
        if (shownFirst < 0 || shown < 40)
            continue;
        ++compared;
        const std::string where =
            window->objectName().toStdString() + " " + text->objectName().toStdString();
        // The renderer lays the text out at its own fractional size: a few per cent apart.
        EXPECT_NEAR(drawnLast - drawnFirst, shown, shown * 0.04) << where;
        // The sum of both ends is twice the middle, so 12 lets the middles lie 6 picture pixels
        // apart, which is 3 in the window.
        EXPECT_NEAR(drawnFirst + drawnLast, shownFirst + shownLast, 12) << where;
    }
    // Callers ask for a minimum, so a loop that skipped its labels cannot pass unnoticed.
    return compared;
}

// The drawing shows every text at the window's size: the SVG's font sizes are in the window's
// pixels, as its coordinates are (in points they would shrink every text to 3/4).
TEST_F(SolutionExportTest, TheSvgRenderedShowsEveryTextAtTheWindowsSize) {
    computeGcd();
    QTemporaryDir folder;
    EXPECT_GE(textsAtTheirSize(window.get(), folder.filePath(QStringLiteral("pgcd.svg"))), 8);
    // The plane's headings, which its underlines follow.
    const auto plane = openWindowForTest(QStringLiteral("Form8"));
    EXPECT_GE(textsAtTheirSize(plane.get(), folder.filePath(QStringLiteral("plane.svg"))), 4);
}

TEST_F(SolutionExportTest, AFullDiskKeepsTheEarlierPdf) {
    computeGcd();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pgcd.pdf"));
    {
        // The block closes the file, so its content is on disk before the save tries to replace
        // it.
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF earlier solution");
    }
    bool saved = true;
    {
        // The limit object lives only around the save; the checks that follow run after it is
        // gone.
        const FileSizeLimit disk(2048);
        saved = SolutionExport::savePdf(window.get(), file);
    }
    EXPECT_FALSE(saved);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "%PDF earlier solution");
    // Hidden files are listed too, so a half-written temporary file left beside the PDF would
    // show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("pgcd.pdf")});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Le fichier ") + file +
                                      QStringLiteral(" n'a pas pu être écrit : l'écriture sur le "
                                                     "disque a échoué.")});
}

} // namespace
