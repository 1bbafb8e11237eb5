#include "tests/support/windowtest.h"

#include "common/settings.h"
#include "common/windowdescriptor.h"
#include "exercises/exercisecheck.h"
#include "exercises/exercisemode.h"
#include "toolkit/picturepart.h"
#include "exercises/sheet.h"
#include "exercises/sheetpages.h"
#include "tests/support/filesizelimit.h"
#include "toolkit/accessibility.h"
#include "toolkit/controltext.h"
#include "toolkit/solution.h"
#include "toolkit/solutiontext.h"
#include "toolkit/stepbystep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

using Exercises::Exercise;
using Exercises::Level;
using Exercises::Sheet;

// Two versions, two questions at Moyen in the GCD, fractions, Pythagoras, Thales and shape
// windows: figures drawn from the window, and windows without one.
Exercises::SheetChoices fiveWindows() {
    Exercises::SheetChoices c;
    c.versions = 2;
    c.classAndDate = QStringLiteral("3e B, le 12 janvier");
    for (const char* w : {"Form6", "Form11", "Form4", "Form5", "Form2"})
        c.windows.push_back({QString::fromLatin1(w), 2, Level::Medium});
    return c;
}

// Ligatures read back as their letters.
QString simplified(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

// The PDF's text, page by page, as pdftotext lays it out.
QStringList pagesOf(const QString& file) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

class SheetPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }

    // The pages of a sheet written to a file.
    QStringList written(const Sheet& sheet) {
        const QString file = folder_.filePath(QStringLiteral("feuille%1.pdf").arg(count_++));
        const WriteOutcome outcome = SheetPages::writePdf(sheet, file);
        EXPECT_TRUE(outcome.written) << outcome.reason.toStdString();
        return pagesOf(file);
    }

    QTemporaryDir folder_;
    int count_ = 0;
};

// The text of one version's pages: exercise pages, then correction pages.
struct VersionText {
    QString exercises, corrections;
};

std::vector<VersionText> versionsOf(const QStringList& pages, const QString& code) {
    std::vector<VersionText> versions;
    for (const QString& page : pages) {
        const QRegularExpressionMatch footer =
            QRegularExpression(QStringLiteral("Feuille %1-([A-F]), page (\\d+)/(\\d+)").arg(code))
                .match(page);
        if (!footer.hasMatch())
            continue;
        const size_t v = size_t(footer.captured(1).at(0).unicode() - u'A');
        if (versions.size() <= v)
            versions.resize(v + 1);
        const bool corrections = page.contains(QStringLiteral("Corrigé — version")) ||
                                 !versions[v].corrections.isEmpty();
        (corrections ? versions[v].corrections : versions[v].exercises) += simplified(page) + u' ';
    }
    return versions;
}

// The part of a text about exercise `number`, up to the next one.
QString partOf(const QString& text, int number) {
    const qsizetype start = text.indexOf(QStringLiteral("Exercice %1 ").arg(number));
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(QStringLiteral("Exercice %1 ").arg(number + 1), start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

// The correction the window itself shows for the exercise, once the right answer is checked:
// its lines without the title and the values the statement gives.
QStringList windowsCorrection(const Exercise& e) {
    auto window = openWindowForTest(e.window);
    EXPECT_TRUE(ExerciseMode::open(window.get(), e.code));
    QString typed = e.expected.text;
    if (e.expected.kind == Exercises::AnswerKind::YesNo && !e.expected.yes)
        typed += u'\t' + e.expected.divisor;
    ExerciseMode::answer(window.get(), typed);
    ExerciseMode::check(window.get());
    QStringList lines = SolutionText::lines(window.get());
    lines.removeFirst(); // the title
    // What no computation wrote: the data, the formula sheet, the pupil's answer.
    const Solution::Record* record = Solution::Record::find(window.get());
    for (QWidget* box : window->findChildren<QWidget*>()) {
        if (!isTextBox(box))
            continue;
        const Solution::Entry* entry = record->shownEntry(box);
        if (!entry || entry->kind == Solution::Kind::Given)
            lines.removeAll(spokenName(box).trimmed() + QStringLiteral(" : ") + readableText(box));
    }
    return lines;
}

TEST_F(SheetPagesTest, EveryExerciseHasItsStatementCodeFigureRoomAndTheWindowsCorrection) {
    const Sheet sheet = Exercises::composeSheet(fiveWindows(), 321);
    const std::vector<VersionText> versions = versionsOf(written(sheet), sheet.code);
    ASSERT_EQ(versions.size(), sheet.versions.size());
    for (size_t v = 0; v < versions.size(); ++v) {
        const QString letter(Exercises::versionLetter(int(v)));
        const VersionText& text = versions[v];
        EXPECT_TRUE(text.exercises.contains(QStringLiteral("Version ") + letter));
        EXPECT_TRUE(text.exercises.contains(QStringLiteral("Contrôle de mathématiques")));
        EXPECT_TRUE(text.exercises.contains(QStringLiteral("3e B, le 12 janvier")));
        EXPECT_TRUE(text.exercises.contains(simplified(QStringLiteral("Nom : ……"))));
        EXPECT_TRUE(text.exercises.contains(simplified(QStringLiteral("Prénom : ……"))));
        EXPECT_TRUE(text.exercises.contains(simplified(QStringLiteral("Classe : ……"))));
        EXPECT_TRUE(text.corrections.startsWith(QStringLiteral("Corrigé — version ") + letter))
            << text.corrections.left(80).toStdString();
        const auto& exercises = sheet.versions[v].exercises;
        ASSERT_EQ(exercises.size(), 10u);
        for (size_t k = 0; k < exercises.size(); ++k) {
            const Exercise& e = exercises[k];
            SCOPED_TRACE(letter.toStdString() + " " + e.code.toStdString());
            const int number = int(k) + 1;
            const QString asked = partOf(text.exercises, number);
            EXPECT_TRUE(
                asked.startsWith(QStringLiteral("Exercice %1 (code %2) ").arg(number).arg(e.code)))
                << asked.left(60).toStdString();
            EXPECT_TRUE(asked.contains(simplified(e.question))) << asked.toStdString();
            const QString corrected = partOf(text.corrections, number);
            EXPECT_TRUE(corrected.startsWith(
                QStringLiteral("Exercice %1 (code %2) ").arg(number).arg(e.code)));
            EXPECT_TRUE(corrected.contains(simplified(e.question)));
            const QStringList lines = windowsCorrection(e);
            EXPECT_FALSE(lines.isEmpty());
            for (const QString& line : lines)
                EXPECT_TRUE(corrected.contains(simplified(line)))
                    << line.toStdString() << "\nin: " << corrected.toStdString();
            // The window's title and the values given are left out: the statement gives them.
            EXPECT_FALSE(corrected.contains(simplified(descriptorOf(e.window)->title)));
            const QString unit = Answers::unitSymbol(Exercises::checkedAnswer(e).form().unit);
            EXPECT_TRUE(corrected.contains(QStringLiteral("Réponse : ") +
                                           Exercises::checkedAnswer(e).text()))
                << corrected.toStdString();
            EXPECT_TRUE(unit.isEmpty() || corrected.contains(simplified(unit)));
        }
    }
}

TEST_F(SheetPagesTest, TheSameCodeGivesTheSameTextAndVersionsDiffer) {
    const Sheet sheet = Exercises::composeSheet(fiveWindows(), 77);
    const QStringList first = written(sheet);
    const Sheet again = Exercises::composeSheet(*Exercises::readSheetCode(sheet.code).id);
    // The code holds neither the title nor the line for the class.
    Sheet sameChoices = again;
    sameChoices.choices = sheet.choices;
    EXPECT_EQ(written(sameChoices), first);
    const std::vector<VersionText> versions = versionsOf(first, sheet.code);
    ASSERT_EQ(versions.size(), 2u);
    const auto withoutLetter = [](QString text, QChar letter) {
        return text.remove(QStringLiteral("ersion ") + letter)
            .remove(QStringLiteral("-") + letter + QStringLiteral(", page"));
    };
    EXPECT_NE(withoutLetter(versions[0].exercises, u'A'),
              withoutLetter(versions[1].exercises, u'B'));
    EXPECT_NE(withoutLetter(versions[0].corrections, u'A'),
              withoutLetter(versions[1].corrections, u'B'));
}

// With "Pas à pas" on, the windows hold their steps back: the corrections show them all.
TEST_F(SheetPagesTest, StepByStepLeavesTheCorrectionsWhole) {
    const Sheet sheet = Exercises::composeSheet(fiveWindows(), 12);
    const QStringList whole = written(sheet);
    rememberUserChoice(StepByStep::kSettingKey, true);
    const QStringList stepped = written(sheet);
    rememberUserChoice(StepByStep::kSettingKey, false);
    EXPECT_EQ(stepped, whole);
}

// k/n count the pages of the version, exercise pages and correction pages together.
TEST_F(SheetPagesTest, EveryPageHasTheFooterOfItsVersion) {
    Exercises::SheetChoices choices = fiveWindows();
    choices.versions = 3;
    for (auto& w : choices.windows)
        w.questions = 4;
    const Sheet sheet = Exercises::composeSheet(choices, 9);
    const QStringList pages = written(sheet);
    ASSERT_FALSE(pages.isEmpty());
    std::vector<int> pagesOfVersion(3, 0);
    const QRegularExpression footer(QStringLiteral("Feuille (\\S+)-([A-F]), page (\\d+)/(\\d+)"));
    std::vector<std::pair<int, int>> seen; // version, page
    for (const QString& page : pages) {
        const QRegularExpressionMatch m = footer.match(page);
        ASSERT_TRUE(m.hasMatch()) << page.toStdString();
        EXPECT_EQ(m.captured(1), sheet.code);
        // The footer is the page's last line.
        EXPECT_TRUE(page.trimmed().endsWith(m.captured(0)));
        const int v = m.captured(2).at(0).unicode() - u'A';
        seen.emplace_back(v, m.captured(3).toInt());
        ++pagesOfVersion[size_t(v)];
    }
    for (const QString& page : pages) {
        const QRegularExpressionMatch m = footer.match(page);
        EXPECT_EQ(m.captured(4).toInt(),
                  pagesOfVersion[size_t(m.captured(2).at(0).unicode() - u'A')]);
    }
    std::vector<std::pair<int, int>> inOrder;
    for (int v = 0; v < 3; ++v) {
        EXPECT_GE(pagesOfVersion[size_t(v)], 2) << "exercise pages, then correction pages";
        for (int k = 1; k <= pagesOfVersion[size_t(v)]; ++k)
            inOrder.emplace_back(v, k);
    }
    EXPECT_EQ(seen, inOrder);
}

// The figures are vectors, no picture; the labels and boxes drawn over them are text.
TEST_F(SheetPagesTest, TheFiguresAreVectors) {
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfimages.isEmpty())
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    Exercises::SheetChoices choices;
    for (const char* w :
         {"Form2", "Form4", "Form5", "Form8", "Form9", "Form10", "Form12", "Form13"})
        choices.windows.push_back({QString::fromLatin1(w), 1, Level::Hard});
    const Sheet sheet = Exercises::composeSheet(choices, 5);
    const QString file = folder_.filePath(QStringLiteral("figures.pdf"));
    ASSERT_TRUE(SheetPages::writePdf(sheet, file).written);
    QProcess process;
    process.start(pdfimages, {QStringLiteral("-list"), file});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QStringList listed =
        QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(listed.size(), 2) << "the list's heading alone:\n"
                                << listed.join(u'\n').toStdString();
    // Eight figures hold only what they show: the whole pictures under their clips would
    // make it about 1 MB (and 6 versions of 20 such questions some 10 MB).
    EXPECT_LT(QFileInfo(file).size(), 500 * 1024);
    // The figures' words are text: the shape window's captions, the cases of Thales, the
    // angles' names; not the windows' headings and hints above them, nor what lies below.
    const std::vector<VersionText> versions = versionsOf(pagesOf(file), sheet.code);
    ASSERT_EQ(versions.size(), 1u);
    for (const char* shown : {"Longueur de a :", "1er cas", "2e cas", "BAC", "ACB"})
        EXPECT_TRUE(versions[0].exercises.contains(QString::fromUtf8(shown))) << shown;
    for (const char* hidden : {"Veuillez remplire", "Le théorème de Pythagore", "Hypothèses",
                               "Calculs sur les formes géométriques", "Donc :"})
        EXPECT_FALSE(versions[0].exercises.contains(QString::fromUtf8(hidden))) << hidden;
}

// A figure holds only the part of the window's picture it shows: what lies outside would be
// hidden under its clip and still make the file larger. Its words come out of the drawing, to
// be painted as text, with their place, font and colour.
TEST(PicturePart, KeepsTheElementsWithinTheAreaAndTakesTheirWords) {
    QFile file(QStringLiteral(":/pictures/form5.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    const QRectF figure = QSvgRenderer(whole).boundsOnElement(QStringLiteral("Figure"));
    ASSERT_FALSE(figure.isEmpty());
    const PicturePart part = pictureWithin(whole, figure);
    QSvgRenderer renderer(part.drawing);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QSvgRenderer(whole).viewBox());
    // Within: the lines of the figures, the boxes' places, the gradient it uses; no words.
    for (const char* kept : {"x1=\"40.0\" y1=\"240.0\"", "id=\"TextBox3\"", "id=\"band\""})
        EXPECT_TRUE(part.drawing.contains(kept)) << kept;
    EXPECT_FALSE(part.drawing.contains("<text"));
    QStringList words;
    for (const PictureText& t : part.texts)
        words << t.text;
    // The cases' headings and the points, twice; not the heading, the hypotheses, the
    // conclusion above and below.
    EXPECT_EQ(words,
              QStringList({"1er cas", "2e cas", "A", "B", "C", "M", "N", "A", "B", "C", "M", "N"}));
    const PictureText& first = part.texts.front();
    EXPECT_EQ(first.baseline, QPointF(245, 88));
    EXPECT_EQ(first.family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(first.size, 15);
    EXPECT_TRUE(first.bold);
    EXPECT_EQ(first.colour, QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(first.anchor, Qt::AlignHCenter);
}

// A word a group places, sizes and colours takes what its group gives it; one the group moves
// stays in the drawing.
TEST(PicturePart, AWordTakesItsGroupsLookAndAMovedOneStaysDrawn) {
    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
        "viewBox=\"0 0 100 100\"><g font-size=\"18\" fill=\"#ff0000\" text-anchor=\"end\">"
        "<text x=\"44\" y=\"20\">A(</text></g>"
        "<g transform=\"rotate(90)\"><text x=\"10\" y=\"-50\">B</text></g></svg>";
    const PicturePart part = pictureWithin(svg, QRectF(0, 0, 100, 100));
    ASSERT_EQ(part.texts.size(), 1u);
    EXPECT_EQ(part.texts[0].text, QStringLiteral("A("));
    EXPECT_EQ(part.texts[0].size, 18);
    EXPECT_EQ(part.texts[0].colour, QColor(Qt::red));
    EXPECT_EQ(part.texts[0].anchor, Qt::AlignRight);
    EXPECT_TRUE(part.drawing.contains(">B</text>"));
}

// A file that cannot be written leaves nothing behind and says why.
TEST_F(SheetPagesTest, AFileThatCannotBeWrittenIsLeftAsItWas) {
    const Sheet sheet = Exercises::composeSheet(fiveWindows(), 3);
    QTemporaryDir readOnly;
    ASSERT_TRUE(QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner));
    const struct {
        const char* name;
        QString file;
        QString folder;
    } rows[] = {
        {"a folder that does not exist", folder_.filePath(QStringLiteral("absent/feuille.pdf")),
         folder_.filePath(QStringLiteral("absent"))},
        {"a folder", folder_.path(), QString()},
        {"a read-only folder", QDir(readOnly.path()).filePath(QStringLiteral("feuille.pdf")),
         readOnly.path()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.folder.isEmpty() && QFileInfo(row.folder).isDir() &&
            QFileInfo(row.folder).isWritable())
            continue; // the superuser writes into a read-only folder
        const auto entries = [&row] {
            return row.folder.isEmpty()
                       ? QStringList()
                       : QDir(row.folder)
                             .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
        };
        const QStringList before = entries();
        const WriteOutcome outcome = SheetPages::writePdf(sheet, row.file);
        EXPECT_FALSE(outcome.written);
        EXPECT_FALSE(outcome.reason.isEmpty());
        EXPECT_EQ(entries(), before);
    }
    QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A disk that fills up keeps the last sheet whole, and nothing beside it.
    QTemporaryDir full;
    const QString last = QDir(full.path()).filePath(QStringLiteral("feuille.pdf"));
    ASSERT_TRUE(SheetPages::writePdf(sheet, last).written);
    QFile before(last);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray written = before.readAll();
    {
        const FileSizeLimit disk(4096);
        const WriteOutcome outcome =
            SheetPages::writePdf(Exercises::composeSheet(fiveWindows(), 4), last);
        EXPECT_FALSE(outcome.written);
        EXPECT_FALSE(outcome.reason.isEmpty());
    }
    QFile after(last);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_TRUE(after.readAll() == written) << "the last sheet changed";
    EXPECT_EQ(QDir(full.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("feuille.pdf")});
}

} // namespace
