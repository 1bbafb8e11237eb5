#include "tests/support/capture.h"

#include "common/accessibility.h"
#include "common/datafolder.h"
#include "common/help.h"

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
#include <gtest/gtest.h>

namespace {

// The menu as "caption" lines, indented by level, with the separator as "-".
void describeMenu(const QList<QAction*>& actions, int level, QStringList& out) {
    for (QAction* a : actions) {
        const QString indent(level * 2, u' ');
        if (a->isSeparator()) {
            out << indent + u'-';
            continue;
        }
        QString line = indent + a->text();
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
    };
    launcher(expected.first())->setFocus();
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr) << i;
        visited << focused->text();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(Form1Test, HiddenLaunchersLieBeyondTheRightEdgeAndStayEnabled) {
    QWidget* body = static_cast<QMainWindow*>(window.get())->centralWidget();
    for (const char* caption : {"Les identités remarquables", "Les statistiques"}) {
        QAbstractButton* b = launcher(QString::fromUtf8(caption));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isEnabled());
        EXPECT_GE(b->mapTo(body, QPoint(0, 0)).x(), body->width()) << caption;
    }
    for (QAbstractButton* b : body->findChildren<QAbstractButton*>()) {
        if (b->mapTo(body, QPoint(0, 0)).x() < body->width()) {
            EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->text().toStdString();
            EXPECT_LE(b->mapTo(body, QPoint(b->width(), 0)).x(), body->width());
        }
    }
}

TEST_F(Form1Test, LaunchersAndMenuOpenTheirWindow) {
    launcher(QStringLiteral("Le PGCD avec l'algorithme d'euclide"))->click();
    action(QStringLiteral("PGCDToolStripMenuItem"))->trigger();
    QAbstractButton* gcd = launcher(QStringLiteral("Le PGCD avec l'algorithme d'euclide"));
    gcd->setFocus();
    QTest::keyClick(gcd, Qt::Key_Space);
    QTest::keyClick(gcd, Qt::Key_Return);
    EXPECT_EQ(captured().opened, QStringList(4, QStringLiteral("Form6")));
}

TEST_F(Form1Test, TrianglesMenuAndLaunchersOpenTheTrigonometryWindows) {
    launcher(QStringLiteral("La trigonométrie dans un triangle rectangle"))->click();
    action(QStringLiteral("RectangleToolStripMenuItem"))->trigger();
    launcher(QStringLiteral("La résolution d'un triangle quelconque"))->click();
    action(QStringLiteral("QuelconqueToolStripMenuItem"))->trigger();
    EXPECT_EQ(captured().opened, (QStringList{QStringLiteral("Form13"), QStringLiteral("Form13"),
                                              QStringLiteral("Form12"), QStringLiteral("Form12")}));
    EXPECT_TRUE(captured().messages.empty());
}

TEST_F(Form1Test, ArithmeticLaunchersAndMenuOpenTheirWindow) {
    const struct {
        const char* launcher;
        const char* menuEntry;
        const char* window;
    } entries[] = {
        {"Les nombres premiers", "NombresPremiersToolStripMenuItem", "Form14"},
        {"Simplification d'une Racine carrée", "RacinesCarreesToolStripMenuItem", "Form18"},
        {"Les probabilités                       Petit module d'expérience",
         "ProbabilitesToolStripMenuItem", "Form19"},
    };
    for (const auto& e : entries) {
        captured().opened.clear();
        QAbstractButton* b = launcher(QString::fromUtf8(e.launcher));
        ASSERT_NE(b, nullptr) << e.launcher;
        b->click();
        action(QString::fromUtf8(e.menuEntry))->trigger();
        EXPECT_EQ(captured().opened, QStringList(2, QString::fromUtf8(e.window))) << e.launcher;
    }
}

TEST_F(Form1Test, LcmAndFractionsOpenFromTheirLauncherAndTheirMenuEntry) {
    launcher(QStringLiteral("Le PPCM grâce au pgcd"))->click();
    action(QStringLiteral("PPCMToolStripMenuItem"))->trigger();
    launcher(QStringLiteral("Opérations sur les fractions"))->click();
    action(QStringLiteral("FractionsToolStripMenuItem"))->trigger();
    EXPECT_EQ(captured().opened, (QStringList{"Form7", "Form7", "Form11", "Form11"}));
}

TEST_F(Form1Test, TheShapeWindowOpensFromItsMenuEntryAndBothLaunchers) {
    action(QStringLiteral("FormesGeometriquesToolStripMenuItem"))->trigger();
    launcher(QStringLiteral("Multiples calculs sur les formes géométriques"))->click();
    launcher(QStringLiteral("Les identités remarquables"))->click();
    EXPECT_EQ(captured().opened, QStringList(3, QStringLiteral("Form2")));
}

TEST_F(Form1Test, TheRemarksAndTheAboutWindowOpenFromTheHelpMenuAndTheHiddenLauncher) {
    action(QStringLiteral("RemarquesToolStripMenuItem"))->trigger();
    action(QStringLiteral("AProposToolStripMenuItem"))->trigger();
    launcher(QStringLiteral("Les statistiques"))->click();
    EXPECT_EQ(captured().opened, QStringList({"Form3", "Form15", "Form15"}));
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
    bar->showMessage(QStringLiteral("passage"));
    bar->clearMessage();
    EXPECT_EQ(line->text(), credit);
    EXPECT_TRUE(line->isVisibleTo(window.get()));
}

// Runs with a data folder of its own, which holds the help document or not, and a current
// folder that holds one: the current folder must not matter.
class HelpTest : public Form1Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid() && current.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(current.path());
        placeDocument(current, QStringLiteral("Aide/projet.html"));
        setDataFolder(folder.path());
        Form1Test::SetUp();
    }
    void TearDown() override {
        setDataFolder(QString());
        readHelpConfiguration();
        QDir::setCurrent(previous);
    }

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
        ini.close();
        readHelpConfiguration();
    }

    QTemporaryDir folder;
    QTemporaryDir current;
    QString previous;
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
    auto tool = openWindowForTest(QStringLiteral("Form6"));
    const std::pair<QByteArray, QString> settings[] = {
        {"", QStringLiteral("Aide/projet.html")}, // no setting: the HTML help
        {"Aide/projet.chm", QStringLiteral("Aide/projet.chm")},
        {"Aide/manquant.html", QString()}, // missing: the help message
    };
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

} // namespace
