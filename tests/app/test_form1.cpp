/*
 * Exercises the main window through clicks, key presses and triggered actions, and checks its
 * frame, menus, tab order, help and the window each launcher opens. Form1Test opens a new window
 * before each test; what the window asks of the outside is then read from captured(), which the
 * table-driven loops clear at the start of each round. Two tables pair captions with window names,
 * and their sizes are compared with the live widgets, so that an added launcher or entry cannot go
 * unnoticed. HelpTest puts its folders in place before the window opens and resets the data folder
 * afterwards.
 */
#include "tests/support/capture.h"
#include "tests/support/currentfolder.h"

#include "common/datafolder.h"
#include "toolkit/accessibility.h"
#include "toolkit/help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The menu as "caption" lines, indented by level, with the separator as "-".
void describeMenu(const QList<QAction*>& actions, int level, QStringList& out) {
    // Walks depth first: an entry's own line comes before those of its sub-menu, and all go to the
    // same list, so the result reads like the open menu from top to bottom.
    for (QAction* a : actions) {
        // Two spaces for each level: "La &Réciproque" sits at level 2 and gets four.
        const QString indent(level * 2, u' ');
        if (a->isSeparator()) {
            out << indent + u'-';
            continue;
        }
        QString line = indent + a->text();
        // toString() gives the portable form by default, so the expected "Ctrl++" does not depend
        // on the language of the machine.
        if (!a->shortcut().isEmpty())
            line += QStringLiteral(" [") + a->shortcut().toString() + u']';
        out << line;
        if (a->menu())
            describeMenu(a->menu()->actions(), level + 1, out);
    }
}

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override { window = openWindowForTest(QStringLiteral("Form1")); }

    // Searches the whole window, nested containers included, and returns the first button whose
    // text is exactly the caption, runs of spaces included; null when there is none.
    QAbstractButton* launcher(const QString& caption) {
        for (auto* b : window->findChildren<QAbstractButton*>())
            if (b->text() == caption)
                return b;
        return nullptr;
    }
    QAction* action(const QString& name) { return window->findChild<QAction*>(name); }

    std::unique_ptr<QWidget> window;
};

TEST_F(Form1Test, FrameAndTexts) {
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Mathivo : PGCD - Pythagore - Thalès - PPCM - Fractions - Triangles "
                             "- Formes geométriques - Calculatrice"));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(Form1Test, EveryPartOfTheWindowSpeaksToAScreenReader) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Qt gives some helper widgets it creates itself names that start with "qt_"; these and
        // unnamed widgets are not held to the rule.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        EXPECT_FALSE(spokenName(w).trimmed().isEmpty()) << w->objectName().toStdString();
    }
}

TEST_F(Form1Test, MenuTree) {
    QStringList tree;
    describeMenu(static_cast<QMainWindow*>(window.get())->menuBar()->actions(), 0, tree);
    const QStringList expected = {
        "&Fichier",
        "  &Feuille d'exercices…",
        "  &Ouvrir une feuille…",
        "  -",
        "  &Quitter",
        "&Calculs Numériques",
        "  &PGCD",
        "  PP&CM",
        "  &Fractions",
        "  &Nombres Premiers",
        "  &Racines carrées",
        "  Pr&obabilités",
        "  &Calculatrice",
        "  &Opérations simples",
        "  &Statistiques",
        "C&alculs Géométriques",
        "  &Thalès",
        "    Le &Théorème",
        "    La &Réciproque",
        "  &Pythagore",
        "    Le &Théoreme",
        "    La &Réciproque",
        "  T&riangles",
        "    &Rectangle",
        "    &Quelconque",
        "  &Calculs sur les formes géométriques",
        "  C&alculs dans un repère",
        "Affic&hage",
        "  Agrandir [Ctrl++]",
        "  Réduire [Ctrl+-]",
        "  Taille normale [Ctrl+0]",
        "  -",
        "  Pas à pas",
        "&Aide",
        "  &A Propos de Mathivo",
        "  -",
        "  A&ide Général [F1]",
        "  &Remarques",
    };
    EXPECT_EQ(tree, expected);
}

TEST_F(Form1Test, TabVisitsTheLaunchersInOrderHiddenOnesIncluded) {
    const QStringList expected = {
        "Multiples calculs sur les formes géométriques",
        "Le théorème de Pythagore",
        "Le théorème de thalès",
        "Le PGCD avec l'algorithme d'euclide",
        "Le PPCM grâce au pgcd",
        "Les identités remarquables",
        "La réciproque du théorème de Pythagore",
        "La réciproque du théorème de Thalès",
        "Opérations sur les fractions",
        "Calculs dans un repère",
        "La trigonométrie dans un triangle rectangle",
        "La résolution d'un triangle quelconque",
        "Les nombres premiers",
        "Grande calculatrice",
        "Les statistiques",
        "Simplification d'une Racine carrée",
        "Les probabilités                       Petit module d'expérience",
        "Opération simple pour de très grands nombres",
        "Statistiques : moyenne, médiane et diagrammes",
    };
    launcher(expected.first())->setFocus();
    QStringList visited;
    // Each round notes the focused button before pressing Tab, so the first entry is the launcher
    // focused by hand and the other 18 come from Tab. Where the nineteenth Tab leads is not
    // checked.
    for (int i = 0; i < expected.size(); ++i) {
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        // ASSERT ends the test here, as text() on a null pointer would crash; the step number
        // shows where focus went to something other than a button.
        ASSERT_NE(focused, nullptr) << i;
        visited << focused->text();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}

// "Hidden" means placed outside the visible area, not hidden by hide() or disabled: such a button
// keeps its place in the tab order and still answers keys.
TEST_F(Form1Test, HiddenLaunchersLieBeyondTheRightEdgeAndStayEnabled) {
    QWidget* body = static_cast<QMainWindow*>(window.get())->centralWidget();
    for (const char* caption : {"Les identités remarquables", "Les statistiques"}) {
        QAbstractButton* b = launcher(QString::fromUtf8(caption));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isEnabled());
        // The position is mapped to the central widget because x() alone would be relative to the
        // direct parent. A left edge equal to the width already lies outside, hence GE.
        EXPECT_GE(b->mapTo(body, QPoint(0, 0)).x(), body->width()) << caption;
    }
    for (QAbstractButton* b : body->findChildren<QAbstractButton*>()) {
        // A button that starts inside must also end inside: its right edge may reach the body's
        // width but not pass it, so no launcher is cut by the edge.
        if (b->mapTo(body, QPoint(0, 0)).x() < body->width()) {
            EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->text().toStdString();
            EXPECT_LE(b->mapTo(body, QPoint(b->width(), 0)).x(), body->width());
        }
    }
}

// Every launcher, in tab order, and the window it opens.
const std::pair<const char*, const char*> kLaunchers[] = {
    {"Multiples calculs sur les formes géométriques", "Form2"},
    {"Le théorème de Pythagore", "Form4"},
    {"Le théorème de thalès", "Form5"},
    {"Le PGCD avec l'algorithme d'euclide", "Form6"},
    {"Le PPCM grâce au pgcd", "Form7"},
    {"Les identités remarquables", "Form2"},
    {"La réciproque du théorème de Pythagore", "Form9"},
    {"La réciproque du théorème de Thalès", "Form10"},
    {"Opérations sur les fractions", "Form11"},
    {"Calculs dans un repère", "Form8"},
    {"La trigonométrie dans un triangle rectangle", "Form13"},
    {"La résolution d'un triangle quelconque", "Form12"},
    {"Les nombres premiers", "Form14"},
    {"Grande calculatrice", "Form16"},
    {"Les statistiques", "Form15"},
    {"Simplification d'une Racine carrée", "Form18"},
    {"Les probabilités                       Petit module d'expérience", "Form19"},
    {"Opération simple pour de très grands nombres", "Form17"},
    {"Statistiques : moyenne, médiane et diagrammes", "Form20"},
};

// Every menu entry that opens a window, by its captions from the menu bar down.
const std::pair<QStringList, const char*> kMenuEntries[] = {
    {{"&Calculs Numériques", "&PGCD"}, "Form6"},
    {{"&Calculs Numériques", "PP&CM"}, "Form7"},
    {{"&Calculs Numériques", "&Fractions"}, "Form11"},
    {{"&Calculs Numériques", "&Nombres Premiers"}, "Form14"},
    {{"&Calculs Numériques", "&Racines carrées"}, "Form18"},
    {{"&Calculs Numériques", "Pr&obabilités"}, "Form19"},
    {{"&Calculs Numériques", "&Calculatrice"}, "Form16"},
    {{"&Calculs Numériques", "&Opérations simples"}, "Form17"},
    {{"&Calculs Numériques", "&Statistiques"}, "Form20"},
    {{"C&alculs Géométriques", "&Thalès", "Le &Théorème"}, "Form5"},
    {{"C&alculs Géométriques", "&Thalès", "La &Réciproque"}, "Form10"},
    {{"C&alculs Géométriques", "&Pythagore", "Le &Théoreme"}, "Form4"},
    {{"C&alculs Géométriques", "&Pythagore", "La &Réciproque"}, "Form9"},
    {{"C&alculs Géométriques", "T&riangles", "&Rectangle"}, "Form13"},
    {{"C&alculs Géométriques", "T&riangles", "&Quelconque"}, "Form12"},
    {{"C&alculs Géométriques", "&Calculs sur les formes géométriques"}, "Form2"},
    {{"C&alculs Géométriques", "C&alculs dans un repère"}, "Form8"},
    {{"&Aide", "&A Propos de Mathivo"}, "Form15"},
    {{"&Aide", "&Remarques"}, "Form3"},
};

// The menu entry reached through these captions, or null.
QAction* entryAt(QWidget* window, const QStringList& captions) {
    // The captions are followed one level at a time: "C&alculs Géométriques", "&Thalès", "La
    // &Réciproque" takes three rounds from the menu bar to the leaf. The full path is needed since
    // "La &Réciproque" also stands under "&Pythagore".
    QList<QAction*> level = static_cast<QMainWindow*>(window)->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : captions) {
        const auto at = std::find_if(level.begin(), level.end(),
                                     [&](QAction* a) { return a->text() == caption; });
        if (at == level.end())
            return nullptr;
        found = *at;
        // An entry without a sub-menu leaves an empty level, so a caption too many ends in null
        // rather than in the last entry found.
        level = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

// The leaves of the menu tree: entries without a sub-menu, separators left out.
int leafCount(const QList<QAction*>& actions) {
    int count = 0;
    // The bool adds 1 for an entry and 0 for a separator, while an entry with a sub-menu adds only
    // what lies below it. "&Aide" gives 3: four lines less the separator.
    for (QAction* a : actions)
        count += a->menu() ? leafCount(a->menu()->actions()) : !a->isSeparator();
    return count;
}

TEST_F(Form1Test, EveryLauncherOpensItsWindow) {
    for (const auto& [caption, target] : kLaunchers) {
        captured().clear();
        QAbstractButton* b = launcher(QString::fromUtf8(caption));
        ASSERT_NE(b, nullptr) << caption;
        b->click();
        EXPECT_EQ(captured().opened, QStringList{QString::fromUtf8(target)}) << caption;
        EXPECT_TRUE(captured().messages.empty()) << caption;
    }
    // No launcher is left out of the table.
    QWidget* body = static_cast<QMainWindow*>(window.get())->centralWidget();
    // The captions in the table differ from one another and each was found above, so equal counts
    // mean that it covers every button. Only the central widget is searched, which leaves out
    // buttons belonging to the menu or status bar.
    EXPECT_EQ(body->findChildren<QAbstractButton*>().size(), qsizetype(std::size(kLaunchers)));
}

TEST_F(Form1Test, EveryMenuEntryOpensItsWindow) {
    for (const auto& [captions, target] : kMenuEntries) {
        captured().clear();
        QAction* entry = entryAt(window.get(), captions);
        ASSERT_NE(entry, nullptr) << captions.join(u'/');
        entry->trigger();
        EXPECT_EQ(captured().opened, QStringList{QString::fromUtf8(target)}) << captions.join(u'/');
        EXPECT_TRUE(captured().messages.empty()) << captions.join(u'/');
    }
    // Beside these, the menu's only leaves are "&Quitter", "A&ide Général", the zoom's three
    // actions (tests/toolkit/test_zoom.cpp), "Pas à pas", and the exercise sheet's two
    // (tests/app/test_sheetdialog.cpp).
    EXPECT_EQ(leafCount(static_cast<QMainWindow*>(window.get())->menuBar()->actions()),
              int(std::size(kMenuEntries)) + 8);
}

TEST_F(Form1Test, SpaceAndEnterPressAFocusedLauncherHiddenOrNot) {
    const std::pair<const char*, const char*> pressed[] = {
        {"Le PGCD avec l'algorithme d'euclide", "Form6"},
        {"Les identités remarquables", "Form2"},
        {"Les statistiques", "Form15"}};
    for (const auto& [caption, target] : pressed) {
        captured().clear();
        QAbstractButton* b = launcher(QString::fromUtf8(caption));
        ASSERT_NE(b, nullptr) << caption;
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QTest::keyClick(b, Qt::Key_Return);
        // The record is not cleared between the two keys, and each has to open the window once:
        // the first row must leave Form6 twice.
        EXPECT_EQ(captured().opened, QStringList(2, QString::fromUtf8(target))) << caption;
    }
}

TEST_F(Form1Test, TheCreditLineStaysWhenThePointerCrossesTheMenus) {
    auto* bar = static_cast<QMainWindow*>(window.get())->statusBar();
    const QString credit = QStringLiteral(
        "Mathivo V 1.0 : les mathématiques du collège et du lycée, expliquées pas à pas");
    auto* line = bar->findChild<QLabel*>(QStringLiteral("ToolStripStatusLabel1"));
    ASSERT_NE(line, nullptr);
    // What a menu entry without a status tip sends when the pointer passes over it.
    QStatusTipEvent tip{QString()};
    QApplication::sendEvent(window.get(), &tip);
    // A status bar hides its ordinary widgets while a temporary message is up and shows them again
    // when it goes, so text and visibility are checked after this cycle.
    bar->showMessage(QStringLiteral("passage"));
    bar->clearMessage();
    EXPECT_EQ(line->text(), credit);
    EXPECT_TRUE(line->isVisibleTo(window.get()));
}

// Runs with a data folder of its own, which holds the help document or not, and a current
// folder that holds one: the current folder must not matter.
class HelpTest : public Form1Test {
protected:
    // Order matters: the folders are filled and set first, and the window opens last, with them in
    // force. A failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid() && current.isValid());
        // A decoy: the test that expects the missing-document message would fail if the path were
        // looked up from the current folder.
        placeDocument(current, QStringLiteral("Aide/projet.html"));
        setDataFolder(folder.path());
        Form1Test::SetUp();
    }
    // The folder is reset before the help configuration is read again, so a setting written by
    // configureHelp does not stay in force for later tests.
    void TearDown() override {
        setDataFolder(QString());
        readHelpConfiguration();
    }

    // A failed ASSERT leaves only this helper, not the calling test, though the test is marked as
    // failed. The file is closed, and its content written out, when f goes out of scope.
    static void placeDocument(const QTemporaryDir& in, const QString& path) {
        QDir(in.path()).mkpath(QFileInfo(path).path());
        QFile f(in.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<!DOCTYPE html>");
    }
    void placeHelpDocument() { placeDocument(folder, QStringLiteral("Aide/projet.html")); }
    void configureHelp(const QByteArray& document) {
        QFile ini(folder.filePath(QStringLiteral("Mathivo.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nHelpProvider1.HelpNamespace=" + document + "\n");
        // Closed by hand since the bytes must have left the buffer before the configuration is
        // read.
        ini.close();
        readHelpConfiguration();
    }

    QTemporaryDir folder;
    QTemporaryDir current;
    // Declared after current, whose path it takes: members are built in this order and destroyed
    // in reverse, so it goes before the folder it points to is removed.
    ScopedCurrentFolder inCurrent{current.path()};
};

TEST_F(HelpTest, MissingDocumentIsReportedByTheMenuAndByF1) {
    action(QStringLiteral("AideGeneralToolStripMenuItem"))->trigger();
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_EQ(captured().messages.size(), 2u);
    for (const Message& m : captured().messages) {
        EXPECT_EQ(m.text, QStringLiteral("le fichier d'aide n'est pas a sa bonne place"));
        EXPECT_EQ(m.title, QStringLiteral("Mathivo"));
        EXPECT_EQ(m.icon, MessageIcon::None);
    }
    EXPECT_TRUE(captured().shell.empty());
}

TEST_F(HelpTest, PresentDocumentGoesToTheDesktop) {
    placeHelpDocument();
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_EQ(captured().shell.size(), 1u);
    EXPECT_EQ(captured().shell[0].toLocalFile(),
              folder.filePath(QStringLiteral("Aide/projet.html")));
    EXPECT_TRUE(captured().messages.empty());
}

TEST_F(HelpTest, DesktopRefusalIsReported) {
    placeHelpDocument();
    captured().shellAnswer = false;
    action(QStringLiteral("AideGeneralToolStripMenuItem"))->trigger();
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text,
              QStringLiteral("le fichier d'aide n'est pas a sa bonne place"));
}

TEST_F(HelpTest, F1InAToolWindowOpensTheConfiguredDocument) {
    placeHelpDocument();
    placeDocument(folder, QStringLiteral("Aide/projet.chm"));
    // Opened once, before any setting is written, so F1 has to follow the configuration in force
    // when the key is pressed, not when the tool window opened.
    auto tool = openWindowForTest(QStringLiteral("Form6"));
    const std::pair<QByteArray, QString> settings[] = {
        {"", QStringLiteral("Aide/projet.html")}, // no setting: the HTML help
        {"Aide/projet.chm", QStringLiteral("Aide/projet.chm")},
        {"Aide/manquant.html", QString()}, // missing: the help message
        {"Aide/tube.html", QString()},     // a pipe reads as missing
        {"Aide", QString()},               // so does a folder
    };
    // Opening a pipe for reading waits for a writer, and there is none here: help code that opened
    // the file to test it would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("Aide/tube.html"))), 0600),
              0);
    for (const auto& [setting, opened] : settings) {
        captured().clear();
        configureHelp(setting);
        QTest::keyClick(tool.get(), Qt::Key_F1);
        if (opened.isEmpty()) {
            EXPECT_TRUE(captured().shell.empty()) << setting.constData();
            ASSERT_EQ(captured().messages.size(), 1u) << setting.constData();
            EXPECT_EQ(captured().messages[0].text, kHelpMissingMessage);
            continue;
        }
        ASSERT_EQ(captured().shell.size(), 1u) << setting.constData();
        EXPECT_EQ(captured().shell[0].toLocalFile(), folder.filePath(opened));
    }
}

// "Pas à pas" in the main window's "Affichage" menu is the choice every tool window opened
// afterwards takes.
TEST_F(Form1Test, StepByStepInTheViewMenuReachesTheWindowsOpenedAfter) {
    QAction* entry =
        entryAt(window.get(), {QStringLiteral("Affic&hage"), QStringLiteral("Pas à pas")});
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isChecked());
    entry->trigger();
    auto gcd = openWindowForTest(QStringLiteral("Form6"));
    EXPECT_TRUE(gcd->findChild<QAction*>(QStringLiteral("StepByStepAction"))->isChecked());
    // The second trigger turns the choice off while the first Form6 is still open; a newly opened
    // window has to show the new state.
    entry->trigger();
    auto again = openWindowForTest(QStringLiteral("Form6"));
    EXPECT_FALSE(again->findChild<QAction*>(QStringLiteral("StepByStepAction"))->isChecked());
}

} // namespace
