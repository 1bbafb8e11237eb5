/*
 * Checks the window "Form15", in which two labels act as links and a flat button closes it.
 * WindowTest supplies the open window and the lookups by number; the tests send mouse and key
 * events, then read the requests made to the desktop through shell() or captured(). A last test
 * stands outside the fixture, because the ini file it writes has to be in place before its window
 * opens.
 */
#include "tests/support/windowtest.h"

#include "toolkit/controls.h"
#include "common/datafolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class Form15Test : public WindowTest {
protected:
    Form15Test() : WindowTest(QStringLiteral("Form15")) {}
    QLabel* link(int n) { return label(QStringLiteral("LinkLabel%1").arg(n)); }
    // Turns the captured addresses into text in the order they were handed over, so that one
    // comparison checks their order and number.
    QStringList shell() const {
        QStringList urls;
        for (const QUrl& url : captured().shell)
            urls << url.toString();
        return urls;
    }
};

TEST_F(Form15Test, TabGoesContactCloseWeb) {
    ASSERT_EQ(QApplication::focusWidget(), link(1));
    QStringList visited;
    // Four rounds for three stops: focus is noted before each Tab, so the fourth entry shows that
    // it wraps from "LinkLabel2" back to "LinkLabel1".
    for (int i = 0; i < 4; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QStringList({"LinkLabel1", "Button1", "LinkLabel2", "LinkLabel1"}));
}

TEST_F(Form15Test, LinksLookLikeLinks) {
    for (int n : {1, 2}) {
        EXPECT_EQ(textColor(link(n)), Colors::Green) << n;
        EXPECT_FALSE(link(n)->font().underline()) << n;
        EXPECT_EQ(link(n)->cursor().shape(), Qt::PointingHandCursor) << n;
    }
    EXPECT_EQ(link(1)->text(), QStringLiteral("contact@mathivo.example"));
    EXPECT_EQ(link(2)->text(), QStringLiteral("https://mathivo.example"));
}

TEST_F(Form15Test, ClicksAndKeysHandTheAddressesToTheDesktop) {
    QTest::mouseClick(link(1), Qt::LeftButton);
    QTest::mouseClick(link(2), Qt::LeftButton);
    link(1)->setFocus();
    QTest::keyClick(link(1), Qt::Key_Space);
    link(2)->setFocus();
    QTest::keyClick(link(2), Qt::Key_Return);
    EXPECT_EQ(shell(), QStringList({"mailto:contact@mathivo.example", "https://mathivo.example",
                                    "mailto:contact@mathivo.example", "https://mathivo.example"}));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Form15Test, EnterThatNoControlTakesGoesToTheWebLink) {
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(shell(), QStringList({"https://mathivo.example"}));
    // The focused close button takes Enter itself.
    button(1)->setFocus();
    QTest::keyClick(button(1), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    // Still the one request made by the first Enter: the key that closed the window did not reach
    // the web link as well.
    EXPECT_EQ(shell().size(), 1);
}

TEST_F(Form15Test, TheCloseButtonLiesOverTheDrawnCloseMark) {
    const QPoint closeMark(512, 20);
    ASSERT_EQ(window->childAt(closeMark), button(1));
    EXPECT_TRUE(button(1)->isFlat());
    EXPECT_TRUE(button(1)->text().isEmpty());
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Form15Test, ARefusingDesktopIsReported) {
    captured().shellAnswer = false;
    QTest::mouseClick(link(1), Qt::LeftButton);
    QTest::mouseClick(link(2), Qt::LeftButton);
    EXPECT_EQ(
        messages(),
        QStringList({"Aucun programme de messagerie n'a pu s'ouvrir pour écrire à "
                     "contact@mathivo.example.",
                     "Aucun navigateur n'a pu s'ouvrir à l'adresse https://mathivo.example."}));
}

TEST_F(Form15Test, TheBodyDragsTheWindowALinkDoesNot) {
    const QPoint start = window->pos();
    // The press lands on the link and only the move and release on the window, so a drag must
    // depend on where the button went down.
    QTest::mousePress(link(1), Qt::LeftButton);
    QTest::mouseMove(window.get(), QPoint(300, 200));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(window->pos(), start);

    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(300, 150));
    QTest::mouseMove(window.get(), QPoint(340, 190));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(340, 190));
    // The pointer goes from (300, 150) to (340, 190), and the window has to move by the same 40 in
    // each direction.
    EXPECT_EQ(window->pos(), start + QPoint(40, 40));
}

TEST(Form15Settings, ThePublisherAddressesComeFromTheSettings) {
    QTemporaryDir folder;
    QFile ini(folder.filePath(QStringLiteral("Mathivo.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(
        "[Publisher]\nContact=ecole@college.example\nWebSite=https://college.example/maths\n");
    // Closed before the window opens, so that the settings are in the file and not still in the
    // buffer.
    ini.close();
    setDataFolder(folder.path());
    auto window = openWindowForTest(QStringLiteral("Form15"));
    // Reset before the clicks: the addresses checked below must have been taken from the settings
    // while the window was being opened.
    setDataFolder(QString());
    QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("LinkLabel1")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("LinkLabel2")), Qt::LeftButton);
    ASSERT_EQ(captured().shell.size(), 2u);
    EXPECT_EQ(captured().shell[0].toString(), QStringLiteral("mailto:ecole@college.example"));
    EXPECT_EQ(captured().shell[1].toString(), QStringLiteral("https://college.example/maths"));
}

} // namespace
