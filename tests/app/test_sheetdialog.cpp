// The exercise sheet from the main window: "Feuille d'exercices…", its choices, its code, what
// it says when the choices make no sheet, its pages previewed and saved, the choices
// remembered, its size on a school laptop, and "Ouvrir une feuille…".
#include "tests/support/capture.h"

#include "app/sheetdialog.h"
#include "app/sheetsettings.h"
#include "app/sheetwindownames.h"
#include "common/settings.h"
#include "exercises/draws.h"
#include "exercises/sheetcode.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using Exercises::Level;
using Exercises::SheetChoices;

namespace {

// The number is a window's place in exerciseWindows(), which the tests also use to index
// SheetChoices::windows. A name that is not in that list gives -1, and cast to size_t that lands
// far outside the vector, so pass only windows that have exercises.
int windowNumber(const char* window) {
    return int(Exercises::exerciseWindows().indexOf(QString::fromLatin1(window)));
}

// A code of two windows in three versions.
QString sampleCode() {
    // Two questions of Form6 at Medium and three of Form4 at Hard, in three versions. Callers
    // compare the result of one call with that of another, so the same arguments must give the
    // same text each time.
    return Exercises::sheetCodeOf(
        {{{windowNumber("Form6"), 2, Level::Medium}, {windowNumber("Form4"), 3, Level::Hard}},
         3,
         4321});
}

// Each test gets a fixture of its own, hence a new dialog built before its body runs. The helpers
// find widgets by object name, such as "QuestionsForm6" or "LevelForm6". A renamed widget makes
// findChild return null, and the test then crashes instead of failing cleanly.
class SheetDialogTest : public ::testing::Test {
protected:
    QSpinBox* questions(const char* window) {
        return dialog.findChild<QSpinBox*>(QStringLiteral("Questions") + QLatin1String(window));
    }
    QComboBox* level(const char* window) {
        return dialog.findChild<QComboBox*>(QStringLiteral("Level") + QLatin1String(window));
    }
    QLineEdit* box(const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); }
    // Empty when nothing stands in the way of a sheet, so tests read it for both outcomes.
    QString said() { return dialog.findChild<QLabel*>(QStringLiteral("ProblemLabel"))->text(); }
    // Which of "Aperçu", "Enregistrer le PDF…" and "Imprimer…" can be pressed.
    std::vector<bool> buttonsEnabled() {
        // The order is preview, save, print. The comparisons with allEnabled and noneEnabled need
        // three entries, one for each name.
        std::vector<bool> enabled;
        for (const char* name : {"PreviewButton", "SavePdfButton", "PrintButton"})
            enabled.push_back(dialog.findChild<QPushButton*>(QLatin1String(name))->isEnabled());
        return enabled;
    }
    const std::vector<bool> allEnabled{true, true, true}, noneEnabled{false, false, false};

    SheetDialog dialog;
};

// Each window that has exercises is offered once, under the main window's menu that offers it,
// and is named on the command line as its page of the help is.
TEST(SheetWindows, AreTheMainWindowsMenusWindowsNamedAsTheirHelpPages) {
    const std::vector<SheetWindowGroup> groups = sheetWindowGroups();
    // Stops here on a wrong count, because the lines below index both groups.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].caption, QStringLiteral("Calculs Numériques"));
    EXPECT_EQ(groups[1].caption, QStringLiteral("Calculs Géométriques"));
    QStringList offered = groups[0].windows + groups[1].windows;
    // Taken before the sort below, this pins the order of the first menu's windows. The second
    // group's order is left free: its windows are only checked as part of the sorted whole.
    EXPECT_EQ(groups[0].windows, (QStringList{"Form6", "Form7", "Form11", "Form14", "Form18", "Form20"}));
    offered.sort();
    QStringList windows = Exercises::exerciseWindows();
    windows.sort();
    // Both lists are sorted and keep duplicates, so a window left out, added or offered twice
    // makes them differ.
    EXPECT_EQ(offered, windows);

    const std::pair<const char*, const char*> names[] = {
        {"Form6", "pgcd"},
        {"Form7", "ppcm"},
        {"Form11", "fractions"},
        {"Form18", "racines-carrees"},
        {"Form14", "nombres-premiers"},
        {"Form20", "statistiques"},
        {"Form5", "thales"},
        {"Form10", "reciproque-thales"},
        {"Form4", "pythagore"},
        {"Form9", "reciproque-pythagore"},
        {"Form13", "trigonometrie"},
        {"Form12", "triangle-quelconque"},
        {"Form8", "repere"},
        {"Form2", "formes"},
    };
    // Each pair is looked up both ways, so two windows sharing one name would fail in one
    // direction.
    for (const auto& [window, name] : names) {
        EXPECT_EQ(sheetWindowName(QString::fromLatin1(window)), QLatin1String(name));
        EXPECT_EQ(windowOfSheetName(QString::fromLatin1(name)), QLatin1String(window));
    }
    // The loop proves that the table's names are known; the equal count proves there are no
    // others. A new window with exercises needs its row here.
    EXPECT_EQ(sheetWindowNames().size(), qsizetype(std::size(names)));
    // A window without exercises has a help page, and still no name here.
    EXPECT_EQ(windowOfSheetName(QStringLiteral("calculatrice")), QString());
    EXPECT_EQ(windowOfSheetName(QString()), QString());
}

// Relies on a new dialog starting with no questions chosen, so no remembered choices may be left
// over when the fixture is built.
TEST_F(SheetDialogTest, ChoicesThatMakeNoSheetDisableTheButtonsAndSayWhy) {
    EXPECT_EQ(buttonsEnabled(), noneEnabled);
    // The expected text is computed from the dialog's own choices, so rewording the message does
    // not break the test. The next check is still needed, as two empty texts would be equal.
    EXPECT_EQ(said(), Exercises::choicesProblem(dialog.choices()));
    EXPECT_FALSE(said().isEmpty());
    EXPECT_EQ(dialog.sheet(), nullptr);

    // The buttons are read straight after setValue, with no event loop in between, so the dialog
    // has to update them within the value's change signal.
    questions("Form6")->setValue(2);
    EXPECT_EQ(buttonsEnabled(), allEnabled);
    EXPECT_EQ(said(), QString());
    questions("Form6")->setValue(0);
    EXPECT_EQ(buttonsEnabled(), noneEnabled);
}

// "Nombres premiers" at Facile has fewer different questions than ten in six versions ask.
TEST_F(SheetDialogTest, ASheetThatRunsOutOfExercisesSaysWhichWindowAndLevel) {
    // Ten questions in six versions ask for 60 different exercises.
    questions("Form14")->setValue(10);
    dialog.findChild<QSpinBox*>(QStringLiteral("VersionsBox"))->setValue(6);
    // The choices are valid in themselves, so the buttons start enabled. The shortage is only
    // found when sheet() tries to make the sheet, which then sets the message and disables the
    // buttons; checking the buttons after sheet() would miss this first state.
    ASSERT_EQ(buttonsEnabled(), allEnabled);
    EXPECT_EQ(dialog.sheet(), nullptr);
    EXPECT_TRUE(said().contains(QStringLiteral("« Les nombres premiers » au niveau Facile")))
        << said().toStdString();
    EXPECT_EQ(buttonsEnabled(), noneEnabled);
    EXPECT_EQ(box("CodeBox")->text(), QString());
    // Fewer questions make a sheet again.
    questions("Form14")->setValue(2);
    // Still in six versions, this asks for 12 exercises instead of 60. The earlier failure must
    // not stick once a choice changes.
    EXPECT_NE(dialog.sheet(), nullptr);
}

TEST_F(SheetDialogTest, TheSheetMadeShowsItsCodeWhichMakesItAgain) {
    questions("Form6")->setValue(2);
    questions("Form11")->setValue(1);
    level("Form11")->setCurrentIndex(2);
    dialog.findChild<QSpinBox*>(QStringLiteral("VersionsBox"))->setValue(2);
    box("TitleBox")->setText(QStringLiteral("Interrogation"));
    // The dialog keeps ownership of the sheet it returns: nothing here deletes it. Later checks
    // rely on the pointer staying good while only the title changes.
    const Exercises::Sheet* sheet = dialog.sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(box("CodeBox")->text(), sheet->code);
    EXPECT_EQ(sheet->versions.size(), 2u);
    EXPECT_EQ(sheet->choices.title, QStringLiteral("Interrogation"));
    // The title is printed, not in the code: the same sheet takes the new one.
    box("TitleBox")->setText(QStringLiteral("Contrôle n° 3"));
    // Comparing pointers, not contents, shows that no new sheet was made. The title is changed
    // inside the existing one, which the next line reads through the old pointer.
    EXPECT_EQ(dialog.sheet(), sheet);
    EXPECT_EQ(sheet->choices.title, QStringLiteral("Contrôle n° 3"));

    // A second dialog receives nothing from the first but the code, so whatever matches below was
    // carried by the code or made again from it.
    SheetDialog again;
    again.setCode(sheet->code);
    const Exercises::Sheet* remade = again.sheet();
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->code, sheet->code);
    // The sizes are asserted before the loops because both sheets are read with the same indexes.
    ASSERT_EQ(remade->versions.size(), sheet->versions.size());
    for (size_t v = 0; v < sheet->versions.size(); ++v) {
        ASSERT_EQ(remade->versions[v].exercises.size(), sheet->versions[v].exercises.size());
        for (size_t e = 0; e < sheet->versions[v].exercises.size(); ++e)
            EXPECT_EQ(remade->versions[v].exercises[e].code, sheet->versions[v].exercises[e].code);
    }
    const SheetChoices shown = again.choices();
    const SheetChoices chosen = dialog.choices();
    EXPECT_EQ(shown.versions, chosen.versions);
    // The choices shown must match too, not only the exercises, since setCode has to fill in the
    // boxes a user sees.
    for (size_t w = 0; w < shown.windows.size(); ++w) {
        EXPECT_EQ(shown.windows[w].questions, chosen.windows[w].questions);
        EXPECT_EQ(shown.windows[w].level, chosen.windows[w].level);
    }

    // Another choice is another sheet: the code no longer names it.
    questions("Form6")->setValue(3);
    // The code box empties as soon as the choice changes, before sheet() is called again. The old
    // sheet pointer is not read past this point.
    EXPECT_EQ(box("CodeBox")->text(), QString());
    const Exercises::Sheet* other = dialog.sheet();
    ASSERT_NE(other, nullptr);
    // Three questions of Form6 and one of Form11 make four exercises in each version.
    EXPECT_EQ(other->versions[0].exercises.size(), 4u);
}

TEST_F(SheetDialogTest, ACodeTypedShowsItsChoicesOrWhyItIsNone) {
    // Form2 is no part of the sample code. Giving it five questions first shows that setCode
    // clears the choices a code leaves out, which the check for 0 below confirms.
    questions("Form2")->setValue(5);
    box("TitleBox")->setText(QStringLiteral("Devoir maison"));
    // Small letters and a version's suffix are both accepted; the sheet's code further down comes
    // back without either.
    dialog.setCode(sampleCode().toLower() + QStringLiteral("-B"));
    EXPECT_EQ(buttonsEnabled(), allEnabled);
    EXPECT_EQ(questions("Form6")->value(), 2);
    EXPECT_EQ(level("Form6")->currentText(), QStringLiteral("Moyen"));
    EXPECT_EQ(questions("Form4")->value(), 3);
    EXPECT_EQ(level("Form4")->currentText(), QStringLiteral("Difficile"));
    EXPECT_EQ(questions("Form2")->value(), 0);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("VersionLetters"))->text(),
              QStringLiteral("versions A, B et C"));
    // A code does not hold the title.
    EXPECT_EQ(box("TitleBox")->text(), QStringLiteral("Devoir maison"));
    ASSERT_NE(dialog.sheet(), nullptr);
    EXPECT_EQ(dialog.sheet()->code, sampleCode());

    // The second text replaces the last character of a good code with 2. It is a wrong code only
    // while the sample does not itself end in 2, which matters if the sample's choices change.
    for (const QString& typed : {QStringLiteral("ZZZ"), sampleCode().chopped(1) + u'2'}) {
        dialog.setCode(typed);
        EXPECT_EQ(buttonsEnabled(), noneEnabled) << typed.toStdString();
        EXPECT_EQ(said(), Exercises::readSheetCode(typed).problem);
        EXPECT_EQ(dialog.sheet(), nullptr);
    }
}

TEST_F(SheetDialogTest, SavesTheSheetOrSaysWhyNot) {
    questions("Form7")->setValue(1);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("feuille.pdf"));
    EXPECT_TRUE(dialog.savePdf(file));
    EXPECT_GT(QFileInfo(file).size(), 0);
    // Success is silent: a message is recorded only by the failed save below, which is why exactly
    // one is expected there.
    EXPECT_TRUE(captured().messages.empty());

    // The subfolder "absent" is not created, so the file cannot be opened. Only the start of the
    // message is compared, because the reason after the colon comes from the system.
    const QString nowhere = folder.filePath(QStringLiteral("absent/feuille.pdf"));
    EXPECT_FALSE(dialog.savePdf(nowhere));
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_TRUE(captured().messages[0].text.startsWith(
        QStringLiteral("Le fichier ") + nowhere + QStringLiteral(" n'a pas pu être écrit : ")));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// "Aperçu" paints the sheet's pages in the preview: at least one page per version.
TEST_F(SheetDialogTest, ThePreviewShowsTheSheetsPages) {
    questions("Form6")->setValue(1);
    dialog.findChild<QSpinBox*>(QStringLiteral("VersionsBox"))->setValue(3);
    // Stays -1 if the preview never opened, which tells that failure apart from a preview with no
    // pages.
    int pages = -1;
    QTimer poll;
    // The click below does not return while the modal preview is open, so the pages have to be
    // counted from a timer running in the preview's own event loop. The timer must be started
    // before the click.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                pages = widget->pageCount();
            // Closing the preview lets click() return; without this the test would hang.
            preview->reject();
        }
    });
    poll.start(10);
    dialog.findChild<QPushButton*>(QStringLiteral("PreviewButton"))->click();
    EXPECT_GE(pages, 3);
}

TEST_F(SheetDialogTest, TheChoicesComeBackWhenTheDialogOpensAgain) {
    questions("Form9")->setValue(4);
    level("Form9")->setCurrentIndex(1);
    questions("Form8")->setValue(10);
    dialog.findChild<QSpinBox*>(QStringLiteral("VersionsBox"))->setValue(5);
    // The commas matter: an INI value with bare commas can be read as a list, and the title must
    // return as one text.
    box("TitleBox")->setText(QStringLiteral("Contrôle n° 2, trimestre 1"));
    box("ClassAndDateBox")->setText(QStringLiteral("3e A, le 4 février"));
    dialog.reject();

    // A new dialog shows the remembered choices as soon as it is built, without being shown. The
    // closed one still exists, so its choices can serve as the expected values.
    SheetDialog reopened;
    const SheetChoices before = dialog.choices(), after = reopened.choices();
    ASSERT_EQ(after.windows.size(), before.windows.size());
    for (size_t w = 0; w < after.windows.size(); ++w) {
        EXPECT_EQ(after.windows[w].questions, before.windows[w].questions)
            << after.windows[w].window.toStdString();
        EXPECT_EQ(after.windows[w].level, before.windows[w].level);
    }
    EXPECT_EQ(after.versions, 5);
    EXPECT_EQ(after.title, QStringLiteral("Contrôle n° 2, trimestre 1"));
    EXPECT_EQ(after.classAndDate, QStringLiteral("3e A, le 4 février"));
}

// What the settings hold that is no value of its key reads as absent.
TEST(SheetSettings, AValueThatIsNoneOfItsKeysReadsAsAbsent) {
    // The first two fields are the texts stored; the last two are what must be read back, where 0
    // questions and 1 version stand for an absent value.
    struct Row {
        const char* windows;
        const char* versions;
        int pgcdQuestions;
        int versionsRead;
    };
    // Numbers out of range are dropped, not brought back to the nearest limit: 11 questions read
    // as 0 and 7 versions as 1. Level names must match in case, so "moyen" fails. In the last row
    // the unusable first entry does not spoil the pgcd entry after it, which still gives 2.
    const Row rows[] = {
        {"pgcd 3 Moyen", "4", 3, 4},
        {"pgcd 11 Moyen", "7", 0, 1},
        {"pgcd 3 moyen", "0", 0, 1},
        {"pgcd trois Moyen, inconnue 2 Facile", "deux", 0, 1},
        {"calculatrice 2 Facile, pgcd 2 Difficile", "", 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.windows);
        // Clears what the previous row stored. A false result is ignored because there may be no
        // file yet.
        QFile::remove(userSettingsFile());
        ASSERT_TRUE(rememberUserChoice(kSheetWindowsKey, QString::fromUtf8(row.windows)));
        ASSERT_TRUE(rememberUserChoice(kSheetVersionsKey, QString::fromUtf8(row.versions)));
        const SheetChoices choices = rememberedSheetChoices();
        EXPECT_EQ(choices.windows.size(), size_t(Exercises::exerciseWindows().size()));
        EXPECT_EQ(choices.windows[size_t(windowNumber("Form6"))].questions, row.pgcdQuestions);
        EXPECT_EQ(choices.versions, row.versionsRead);
        // No row stores a title, so the default one must appear.
        EXPECT_EQ(choices.title, QStringLiteral("Contrôle de mathématiques"));
    }
}

// A file written by hand holds lists and texts with commas unquoted: they read whole.
TEST(SheetSettings, ReadsAFileWrittenByHand) {
    QFile file(userSettingsFile());
    // The settings folder may not exist yet, and open() does not create it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The escapes are the UTF-8 bytes of "ô", which keeps the written bytes independent of the
    // source's encoding.
    file.write("[Sheet]\nWindows=pgcd 3 Moyen, racines-carrees 2 Difficile\n"
               "Title=Contr\xc3\xb4le 2, trimestre 1\nVersions=2\n");
    // Closing writes out what is buffered, so the settings are read from a complete file.
    file.close();
    const SheetChoices choices = rememberedSheetChoices();
    EXPECT_EQ(choices.windows[size_t(windowNumber("Form6"))].questions, 3);
    EXPECT_EQ(choices.windows[size_t(windowNumber("Form6"))].level, Level::Medium);
    EXPECT_EQ(choices.windows[size_t(windowNumber("Form18"))].questions, 2);
    EXPECT_EQ(choices.windows[size_t(windowNumber("Form18"))].level, Level::Hard);
    EXPECT_EQ(choices.versions, 2);
    EXPECT_EQ(choices.title, QStringLiteral("Contrôle 2, trimestre 1"));
}

// On a 1366 x 768 screen less a panel, at every zoom: the dialog and its frame on the screen,
// its buttons in sight, every choice within reach of the scroll bar, none sideways.
TEST(SheetDialogSize, FitsASchoolLaptopAtEveryZoom) {
    // The panel takes 32 of the 768 rows, leaving 736.
    const QRect laptop(0, 0, 1366, 736);
    for (int percent : Zoom::kSteps) {
        SCOPED_TRACE(percent);
        // The zoom is set before the dialog is built, so that the dialog is laid out at that size
        // from the start.
        Zoom::setPercent(percent);
        SheetDialog dialog;
        dialog.show();
        // Called after show() because frameGeometry() includes the window's frame only once the
        // window is shown.
        dialog.fitIn(laptop);
        QApplication::processEvents();
        EXPECT_LE(dialog.frameGeometry().width(), laptop.width());
        EXPECT_LE(dialog.frameGeometry().height(), laptop.height());
        for (const char* name : {"PreviewButton", "CloseButton", "CodeBox"}) {
            auto* w = dialog.findChild<QWidget*>(QLatin1String(name));
            // The widget's rectangle is moved into the dialog's coordinates, and all of it must
            // lie inside, not just a corner.
            EXPECT_TRUE(dialog.rect().contains(QRect(w->mapTo(&dialog, QPoint()), w->size())))
                << name;
        }
        auto* area = dialog.findChild<QScrollArea*>(QStringLiteral("SheetChoicesArea"));
        const QSize content = area->widget()->size(), shown = area->viewport()->size();
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_GE(shown.width(), content.width());
        // What shows at once plus the scroll bar's travel must cover the content: with 400 pixels
        // showing and 700 of content, the bar has to reach 300.
        EXPECT_GE(shown.height() + area->verticalScrollBar()->maximum(), content.height());
        // Guards the check above, which squeezed content would also pass: the choices must keep at
        // least their minimum height.
        EXPECT_GE(content.height(), area->widget()->minimumSizeHint().height());
        // At the normal size it all shows at once, the menus' boxes side by side.
        if (percent == 100) {
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(dialog.columns(), 2);
        }
    }
    // The zoom is shared by the whole process, so later tests would otherwise run at the last
    // step.
    Zoom::setPercent(100);
}

// The main window's "Fichier" menu opens the dialog; "Ouvrir une feuille…" opens it with a
// code's choices, ready, or says why the text is no code.
TEST(SheetMenu, OpensTheDialogOrTheSheetOfACode) {
    const auto window = openWindowForTest(QStringLiteral("Form1"));
    auto* entry = window->findChild<QAction*>(QStringLiteral("FeuilleExercicesToolStripMenuItem"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("&Feuille d'exercices…"));
    entry->trigger();
    EXPECT_EQ(captured().opened, QStringList{QStringLiteral("SheetDialog")});
    EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("OuvrirFeuilleToolStripMenuItem"))->text(),
              QStringLiteral("&Ouvrir une feuille…"));

    // The caller owns the returned dialog. Declared after the window, it is destroyed first,
    // before the window it was given.
    const std::unique_ptr<SheetDialog> opened(sheetDialogOfCode(sampleCode(), window.get()));
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(captured().messages.empty());
    EXPECT_EQ(opened->findChild<QSpinBox*>(QStringLiteral("QuestionsForm4"))->value(), 3);
    ASSERT_NE(opened->sheet(), nullptr);
    EXPECT_EQ(opened->sheet()->code, sampleCode());
    EXPECT_TRUE(opened->findChild<QPushButton*>(QStringLiteral("SavePdfButton"))->isEnabled());

    // A text that is no code gives no dialog and a single message, the first one recorded in this
    // test.
    EXPECT_EQ(sheetDialogOfCode(QStringLiteral("3QX9"), window.get()), nullptr);
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text,
              Exercises::readSheetCode(QStringLiteral("3QX9")).problem);
}

} // namespace
