/*
 * Drives the prime number window through its own boxes and buttons, then checks the list, progress
 * bar, label, focus, saved file and captured messages. The fixture's helpers type and click as a
 * user would, and the handlers have finished when click() returns, so results are read at once.
 * Runs add to the same list, and messages pile up until a test clears them, so the counts and
 * indexes checked depend on the order of the calls. Tests that could write a file first move to a
 * temporary folder.
 */
#include "tests/support/currentfolder.h"
#include "tests/support/windowtest.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Form14Test : public WindowTest {
protected:
    Form14Test() : WindowTest(QStringLiteral("Form14")) {}

    // Types both bounds before the click; they stay text, so that empty or negative input can be
    // passed too.
    void listBetween(const QString& lower, const QString& upper) {
        box(1)->setText(lower);
        box(2)->setText(upper);
        button(1)->click();
    }
    void test(const QString& number) {
        box(3)->setText(number);
        button(2)->click();
    }
    // Reads the rows from the view's model in order, including those left by earlier runs in the
    // same test.
    QStringList listed() {
        const QAbstractItemModel* model =
            control<QListView>(window.get(), QStringLiteral("ListBox1"))->model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }
    QProgressBar* progress() {
        return control<QProgressBar>(window.get(), QStringLiteral("ProgressBar1"));
    }
};

TEST_F(Form14Test, OpensEmpty) {
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(label(1)->text().isEmpty());
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(box(n)->text().isEmpty()) << n;
}

TEST_F(Form14Test, ListsThePrimesAndFillsTheBar) {
    listBetween(QStringLiteral("1"), QStringLiteral("30"));
    EXPECT_EQ(listed(), QStringList({"2", "3", "5", "7", "11", "13", "17", "19", "23", "29"}));
    // The bar runs between the two bounds and ends full at 30, although the last prime found is
    // 29.
    EXPECT_EQ(progress()->minimum(), 1);
    EXPECT_EQ(progress()->maximum(), 30);
    EXPECT_EQ(progress()->value(), 30);
    EXPECT_TRUE(button(1)->isEnabled());
    EXPECT_TRUE(captured().messages.empty());
}

// The list button is disabled while it works; the focus must come back to it, or Enter
// would then save the file instead of listing again.
TEST_F(Form14Test, EnterAfterPressingTheListButtonListsAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        // A save set off by mistake would land here, where the last check looks for it. The block
        // ends before folder does, so this object is gone when the directory is removed.
        const ScopedCurrentFolder inFolder(folder.path());
        box(1)->setText(QStringLiteral("1"));
        box(2)->setText(QStringLiteral("10"));
        button(1)->setFocus();
        QTest::keyClick(button(1), Qt::Key_Space);
        EXPECT_TRUE(button(1)->hasFocus());
        // The key goes to whichever widget holds the focus, not to button 1 by name, so focus lost
        // to another widget would show in the results.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // The primes appear twice: once from Space and once from Enter.
    EXPECT_EQ(listed(), QStringList({"2", "3", "5", "7", "2", "3", "5", "7"}));
    EXPECT_TRUE(captured().messages.empty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("NombresPremiers.txt"))));
}

// Both bounds are included, so equal bounds test a single number. The empty first run also lets
// the second list be exactly one entry.
TEST_F(Form14Test, ARangeOfOneNumberListsItOnlyWhenPrime) {
    listBetween(QStringLiteral("10"), QStringLiteral("10"));
    EXPECT_TRUE(listed().isEmpty());
    listBetween(QStringLiteral("7"), QStringLiteral("7"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("7")});
}

TEST_F(Form14Test, RunsAddUpAndTheSavedFileHoldsThemAll) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        const ScopedCurrentFolder inFolder(folder.path());
        listBetween(QStringLiteral("1"), QStringLiteral("10"));
        listBetween(QStringLiteral("1"), QStringLiteral("10"));
        button(5)->click();
    }

    EXPECT_EQ(listed(), QStringList({"2", "3", "5", "7", "2", "3", "5", "7"}));
    QFile file(folder.filePath(QStringLiteral("NombresPremiers.txt")));
    // Opened without the Text flag, so that the \r\n pairs are compared as they are on disk, the
    // one after the last number included.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("2\r\n3\r\n5\r\n7\r\n2\r\n3\r\n5\r\n7\r\n"));
    // Stops the test here when no message came, since index 0 is read next.
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text,
              QStringLiteral("Le fichier à était enregistré dans le dossier du programme\r\n") +
                  QDir::toNativeSeparators(folder.path()));
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
}

TEST_F(Form14Test, AFileThatCannotBeWrittenIsSaidSo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A directory that already bears the file's name makes opening it for writing fail, without
    // relying on access rights.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("NombresPremiers.txt")));
    {
        const ScopedCurrentFolder inFolder(folder.path());
        listBetween(QStringLiteral("1"), QStringLiteral("10"));
        button(5)->click();
    }
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_TRUE(captured().messages[0].text.startsWith(
        QStringLiteral("Le fichier NombresPremiers.txt n'a pas pu être enregistré")));
}

TEST_F(Form14Test, BoundsAboveAMillionAreRefused) {
    // One above the limit is refused before anything is listed; the next test shows that 1000000
    // itself is accepted.
    listBetween(QStringLiteral("1"), QStringLiteral("1000001"));
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text,
              QStringLiteral("Vous ne pouvez pas mettre une limite supérieure à un million sous "
                             "peine de plantage du logiciel"));
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
    EXPECT_EQ(captured().messages[0].icon, MessageIcon::None);
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(Form14Test, ListingUpToAMillionIsAccepted) {
    listBetween(QStringLiteral("0"), QStringLiteral("1000000"));
    const QStringList all = listed();
    // There are 78498 primes below a million, the largest being 999983. Starting from 0 also
    // checks that 0 and 1 are left out.
    ASSERT_EQ(all.size(), 78498);
    EXPECT_EQ(all.last(), QStringLiteral("999983"));
    EXPECT_EQ(progress()->value(), 1000000);
}

TEST_F(Form14Test, BadBoundsShowTheDescribedErrorAndListNothing) {
    // Bounds in the wrong order, a negative bound and an empty box must fail in the same way.
    for (const auto& [lower, upper] : {std::pair{"30", "10"}, {"-5", "10"}, {"", "10"}}) {
        // Without this the count of one message would hold for the first case only.
        captured().clear();
        listBetween(QString::fromUtf8(lower), QString::fromUtf8(upper));
        ASSERT_EQ(captured().messages.size(), 1u) << lower << " et " << upper;
        const Message& m = captured().messages[0];
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Vérifier votre calcul\r\n\r\n"))) << lower;
        // Some description must follow the heading, but its wording is left open.
        EXPECT_GT(m.text.size(), QStringLiteral("Vérifier votre calcul\r\n\r\n").size()) << lower;
        EXPECT_EQ(m.title, QStringLiteral("Error"));
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
    // Checked once after the loop: the list keeps its rows between runs, so a number added by any
    // of the three cases would still be there.
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(Form14Test, APrimeSaysSoAndKeepsTheFocusInTheBox) {
    // click() does not move the focus itself, so it is parked on the button first; finding it in
    // box 3 afterwards is then the handler's doing. It is parked again before 49, which must leave
    // it out of the box.
    button(2)->setFocus();
    test(QStringLiteral("97"));
    EXPECT_EQ(label(1)->text(), QStringLiteral("C'est bien un nombre premier"));
    EXPECT_TRUE(box(3)->hasFocus());

    button(2)->setFocus();
    test(QStringLiteral("49"));
    EXPECT_EQ(label(1)->text(), QStringLiteral("Ce nombre n'est pas un nombre premier"));
    EXPECT_FALSE(box(3)->hasFocus());
    EXPECT_TRUE(captured().messages.empty());
}

TEST_F(Form14Test, TheTestRefusesTooLargeAndEmpty) {
    // Fills the label first, so that the check after the refusal can tell a kept text from one
    // never written.
    test(QStringLiteral("97"));
    test(QStringLiteral("1000000000001"));
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text,
              QStringLiteral("Nombre trop grand, il doit être inférieur à 1000000000000"));
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
    EXPECT_EQ(label(1)->text(), QStringLiteral("C'est bien un nombre premier"));

    test(QString());
    // Nothing is cleared between the two refusals, so the second message is at index 1.
    ASSERT_EQ(captured().messages.size(), 2u);
    EXPECT_TRUE(
        captured().messages[1].text.startsWith(QStringLiteral("Vérifier votre case\r\n\r\n")));
    EXPECT_EQ(captured().messages[1].title, QStringLiteral("Error"));
    EXPECT_EQ(captured().messages[1].icon, MessageIcon::Information);
}

} // namespace
