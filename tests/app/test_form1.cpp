#include "tests/support/capture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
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
    EXPECT_FALSE(static_cast<QMainWindow*>(window.get())->statusBar()->currentMessage().isEmpty());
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

TEST_F(Form1Test, TheShapeWindowOpensFromItsMenuEntryAndBothLaunchers) {
    action(QStringLiteral("FormesGeometriquesToolStripMenuItem"))->trigger();
    launcher(QStringLiteral("Multiples calculs sur les formes géométriques"))->click();
    launcher(QStringLiteral("Les identités remarquables"))->click();
    EXPECT_EQ(captured().opened, QStringList(3, QStringLiteral("Form2")));
}

TEST_F(Form1Test, WindowsNotYetAvailableOpenNothing) {
    action(QStringLiteral("RemarquesToolStripMenuItem"))->trigger();
    EXPECT_TRUE(captured().opened.isEmpty());
    EXPECT_TRUE(captured().messages.empty());
}

// Runs with a working folder of its own, which holds the help document or not.
class HelpTest : public Form1Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        Form1Test::SetUp();
    }
    void TearDown() override { QDir::setCurrent(previous); }

    void placeHelpDocument() {
        QDir(folder.path()).mkpath(QStringLiteral("Aide"));
        QFile f(folder.filePath(QStringLiteral("Aide/projet.chm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ITSF");
    }

    QTemporaryDir folder;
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
              folder.filePath(QStringLiteral("Aide/projet.chm")));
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
    auto tool = openWindowForTest(QStringLiteral("Form6"));
    QTest::keyClick(tool.get(), Qt::Key_F1);
    ASSERT_EQ(captured().shell.size(), 1u);
    EXPECT_TRUE(captured().shell[0].toLocalFile().endsWith(QStringLiteral("Aide/projet.chm")));
}

} // namespace
