// F1 opens the help of the window in hand: a window's own page of the help, which leads back
// home; the home page from the main window and the about window (its part "À propos de
// Mathivo" is there).
// A tool window's help entry in its context menu does the same.
#include "tests/support/capture.h"

#include "app/windowcatalogue.h"
#include "common/datafolder.h"
#include "toolkit/help.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What F1 must lead to for a window: the name it is opened by, the file it must show from the help
// folder, and the title that file must carry.
struct HelpRow {
    const char* window;
    const char* page;
    const char* heading; // the page's title, the same as its launcher's caption
};

const HelpRow kHelpRows[] = {
    {"Form1", "projet.html", "Aide de Mathivo"},
    {"Form2", "formes.html", "Les calculs sur les formes géométriques"},
    {"Form3", "remarques.html", "Les remarques"},
    {"Form4", "pythagore.html", "Le théorème de Pythagore"},
    {"Form5", "thales.html", "Le théorème de Thalès"},
    {"Form6", "pgcd.html", "Le PGCD avec l'algorithme d'Euclide"},
    {"Form7", "ppcm.html", "Le PPCM grâce au PGCD"},
    {"Form8", "repere.html", "Les calculs dans un repère"},
    {"Form9", "reciproque-pythagore.html", "La réciproque du théorème de Pythagore"},
    {"Form10", "reciproque-thales.html", "La réciproque du théorème de Thalès"},
    {"Form11", "fractions.html", "Les opérations sur les fractions"},
    {"Form12", "triangle-quelconque.html", "La résolution d'un triangle quelconque"},
    {"Form13", "trigonometrie.html", "La trigonométrie dans un triangle rectangle"},
    {"Form14", "nombres-premiers.html", "Les nombres premiers"},
    {"Form15", "projet.html", "Aide de Mathivo"},
    {"Form16", "calculatrice.html", "La grande calculatrice"},
    {"Form17", "grands-nombres.html", "Les opérations sur les très grands nombres"},
    {"Form18", "racines-carrees.html", "Simplifier une racine carrée"},
    {"Form19", "probabilites.html", "Les probabilités (petit module d'expérience)"},
    {"Form20", "statistiques.html", "Les statistiques"},
};

// The folder is fixed at build time, so these tests read the program's real help pages and fail
// when a page is missing or its title differs.
const QDir kData(QStringLiteral(MATHIVO_DATA_DIR));

// A file that cannot be opened reads as no text, so a missing page fails the title check of its
// row without stopping the loop.
QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Takes the title up to an optional dash and suffix: "Le PGCD &ndash; Aide" gives "Le PGCD". The
// heading itself may hold no "&", so a title with another entity does not match and yields
// nothing.
QString titleOf(const QString& html) {
    const QRegularExpression title(QStringLiteral("<title>([^<&]*?)(?: &ndash; [^<]*)?</title>"));
    return title.match(html).captured(1);
}

// The data folder and the help settings are global to the program. The folder is set before the
// settings are read, as they are looked up in it. TearDown sets both again, which also drops the
// temporary folder of the last test, already deleted by then.
class ContextHelp : public ::testing::Test {
protected:
    void SetUp() override {
        setDataFolder(kData.path());
        readHelpConfiguration();
    }
    void TearDown() override {
        setDataFolder(QString());
        readHelpConfiguration();
    }
};

// Checks one direction, from the catalogue to the table. A row naming a window that does not open
// is caught by the next test.
TEST_F(ContextHelp, EveryWindowOfTheCatalogueHasItsRow) {
    QStringList listed;
    for (const HelpRow& row : kHelpRows)
        listed << QString::fromLatin1(row.window);
    for (const QString& name : windowNames())
        EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " has no help row";
}

TEST_F(ContextHelp, F1OpensTheWindowsOwnPageWhichLeadsHome) {
    for (const HelpRow& row : kHelpRows) {
        const std::string name = row.window;
        // Emptied before the window opens, so that the counts of 1 and then 2 below belong to this
        // window alone.
        captured().clear();
        const std::unique_ptr<QWidget> window = openWindowForTest(QString::fromLatin1(row.window));
        ASSERT_TRUE(window) << name;
        QTest::keyClick(window.get(), Qt::Key_F1);
        ASSERT_EQ(captured().shell.size(), 1u) << name;
        EXPECT_TRUE(captured().messages.empty()) << name;
        const QString opened = captured().shell[0].toLocalFile();
        EXPECT_EQ(opened, kData.filePath(QStringLiteral("Aide/") + QString::fromUtf8(row.page)))
            << name;
        const QString html = read(opened);
        EXPECT_EQ(titleOf(html), QString::fromUtf8(row.heading)) << name;

        // The home page is excused from holding a link to itself.
        if (QString::fromUtf8(row.page) != QStringLiteral("projet.html")) {
            EXPECT_TRUE(html.contains(QStringLiteral("href=\"projet.html\""))) << name;
        }
        if (name == "Form1")
            continue; // its help entry is the menu's "A&ide Général"
        // The tool window's help entry opens the same page.
        auto* entry = window->findChild<QAction*>(QStringLiteral("ContextHelpAction"));
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->text(), QStringLiteral("Aide sur cette fenêtre")) << name;
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F1)) << name;
        // The second opening is compared with the one F1 caused, so the menu entry and the key
        // cannot drift apart.
        entry->trigger();
        ASSERT_EQ(captured().shell.size(), 2u) << name;
        EXPECT_EQ(captured().shell[1], captured().shell[0]) << name;
    }
}

// A right click on a tool window's body shows its help entry last in its menu.
TEST_F(ContextHelp, TheHelpEntryEndsTheWindowsContextMenu) {
    const std::unique_ptr<QWidget> window = openWindowForTest(QStringLiteral("Form12"));
    ASSERT_TRUE(window);
    QStringList entries;
    // Queued before the event is sent because sendEvent returns only once the menu has been dealt
    // with. The timer fires while the menu is open, notes its entries and closes it. If no menu
    // appears, the list stays empty and the size check below fails.
    QTimer::singleShot(0, [&entries] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Separators are noted as "-", so the test also sees that the help entry is set apart
            // from what precedes it.
            for (const QAction* a : menu->actions())
                entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
            menu->close();
        }
    });
    // Ten pixels in from the lower left corner, meant to fall on the window's body. The event
    // needs the point in window and in screen coordinates.
    const QPoint inside(10, window->height() - 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window->mapToGlobal(inside));
    QApplication::sendEvent(window.get(), &event);
    ASSERT_GE(entries.size(), 2) << entries.join(u'|').toStdString();
    EXPECT_EQ(entries.mid(entries.size() - 2),
              (QStringList{QStringLiteral("-"), QStringLiteral("Aide sur cette fenêtre")}));
}

// The chart of the dice's sums opens from the dice window and shares its page.
TEST_F(ContextHelp, TheChartOfTheSumsSharesTheDicePage) {
    // Asks for the document by window name without opening a window; the answer is a path relative
    // to the data folder.
    EXPECT_EQ(contextHelpDocument(QStringLiteral("DistributionWindow")),
              QStringLiteral("Aide/probabilites.html"));
}

// The window's page lies beside the configured home page; a home page without such a page
// beside it, or a compiled help file, is opened whole.
TEST_F(ContextHelp, TheWindowsPageLiesBesideTheConfiguredHomePage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir data(folder.path());
    for (const char* path :
         {"Aide/projet.html", "Aide/pgcd.html", "Aide/projet.chm", "Aide/classe/accueil.html"}) {
        const QString file = data.filePath(QString::fromLatin1(path));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    setDataFolder(folder.path());
    const std::pair<QByteArray, QString> settings[] = {
        {"", QStringLiteral("Aide/pgcd.html")},
        {"Aide/projet.chm", QStringLiteral("Aide/projet.chm")},
        {"Aide/classe/accueil.html", QStringLiteral("Aide/classe/accueil.html")},
    };
    const std::unique_ptr<QWidget> window = openWindowForTest(QStringLiteral("Form6"));
    for (const auto& [setting, opened] : settings) {
        QFile ini(data.filePath(QStringLiteral("Mathivo.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nHelpProvider1.HelpNamespace=" + setting + "\n");
        ini.close();
        readHelpConfiguration();
        captured().clear();
        QTest::keyClick(window.get(), Qt::Key_F1);
        ASSERT_EQ(captured().shell.size(), 1u) << setting.constData();
        EXPECT_EQ(captured().shell[0].toLocalFile(), data.filePath(opened)) << setting.constData();
    }
}

} // namespace
