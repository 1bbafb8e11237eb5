/*
 * Checks how settings are looked up and saved across three levels of ini file: shipped, system and
 * user. Each test writes its files under a temporary root, then calls programSetting, userChoice,
 * userSwitch or userChoiceAmong and compares the answer. The lookup goes key by key from the
 * user's file down to the shipped one, and the caller's fallback comes last. SetUp has to point
 * the data folder and both XDG variables at the root before a lookup, or the machine's own files
 * would be read; TearDown clears them because they belong to the whole process.
 */
#include "common/datafolder.h"
#include "common/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The shipped file, the system's and the user's, each in a folder of its own.
class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        const QDir top(root.path());
        // The two XDG folders need a Mathivo subfolder, while share holds Mathivo.ini directly.
        // QFile does not create missing folders, so write() depends on these.
        for (const char* folder : {"share", "etc/Mathivo", "home/Mathivo"})
            ASSERT_TRUE(top.mkpath(QString::fromLatin1(folder)));
        setDataFolder(top.filePath(QStringLiteral("share")));
        qputenv("XDG_CONFIG_DIRS", top.filePath(QStringLiteral("etc")).toUtf8());
        qputenv("XDG_CONFIG_HOME", top.filePath(QStringLiteral("home")).toUtf8());
    }
    void TearDown() override {
        setDataFolder(QString());
        qunsetenv("XDG_CONFIG_DIRS");
        qunsetenv("XDG_CONFIG_HOME");
    }
    // WriteOnly truncates, so a second write to the same path replaces the file, and the loops
    // below rely on that. The file is closed on return, before the next lookup.
    void write(const char* relative, const char* text) {
        QFile f(QDir(root.path()).filePath(QString::fromLatin1(relative)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString path(const char* relative) const {
        return QDir(root.path()).filePath(QString::fromLatin1(relative));
    }
    // Google Test builds a new fixture for each test and QTemporaryDir deletes its folder when
    // destroyed, so no file passes from one test to the next.
    QTemporaryDir root;
};

// Contact is in the shipped and system files, and the system's wins. WebSite is in the shipped and
// user files, and the user's wins without hiding the Contact below it. A key under [General] is
// asked for without a group name.
TEST_F(SettingsFiles, TheLaterFileWinsKeyByKey) {
    write("share/Mathivo.ini", "[Publisher]\nContact=a@shipped.example\nWebSite=https://shipped\n"
                               "[General]\nHelpProvider1.HelpNamespace=Aide/projet.html\n");
    write("etc/Mathivo/Mathivo.ini", "[Publisher]\nContact=b@system.example\n");
    write("home/Mathivo/Mathivo.ini", "[Publisher]\nWebSite=https://user\n");
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/Contact"), QString()),
              QStringLiteral("b@system.example"));
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/WebSite"), QString()),
              QStringLiteral("https://user"));
    EXPECT_EQ(programSetting(QStringLiteral("HelpProvider1.HelpNamespace"), QString()),
              QStringLiteral("Aide/projet.html"));
    EXPECT_EQ(programSetting(QStringLiteral("Absent"), QStringLiteral("défaut")),
              QStringLiteral("défaut"));
    EXPECT_EQ(settingsFiles().last(), path("home/Mathivo/Mathivo.ini"));
}

TEST_F(SettingsFiles, ChoicesAreWrittenToTheUserFileOnly) {
    write("share/Mathivo.ini", "[General]\nZoom=100\n");
    EXPECT_EQ(userChoice(QStringLiteral("Zoom"), 0).toInt(), 100);
    ASSERT_TRUE(rememberUserChoice(QStringLiteral("Zoom"), 150));
    EXPECT_EQ(userChoice(QStringLiteral("Zoom"), 0).toInt(), 150);
    QFile shipped(path("share/Mathivo.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readAll(), QByteArray("[General]\nZoom=100\n"));
    EXPECT_EQ(userChoice(QStringLiteral("Autre"), QStringLiteral("non")).toString(),
              QStringLiteral("non"));
}

// A device, a pipe or a folder where a settings file should be reads as a missing file, at once.
TEST_F(SettingsFiles, WhatIsNotARegularFileIsSkipped) {
    write("share/Mathivo.ini", "[Publisher]\nContact=a@shipped.example\n");
    // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero, reached here
    // through a link, never ends. A lookup that read either one would hang instead of failing.
    ASSERT_EQ(::mkfifo(path("home/Mathivo/Mathivo.ini").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("etc/Mathivo/Mathivo.ini")));
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/Contact"), QString()),
              QStringLiteral("a@shipped.example"));
    EXPECT_FALSE(rememberUserChoice(QStringLiteral("Zoom"), 125));
}

TEST_F(SettingsFiles, AnOversizedFileIsSkippedWhole) {
    write("share/Mathivo.ini", "[Publisher]\nContact=a@shipped.example\n");
    // About 100 KB, over the limit of 64 KB. The file is passed over as a whole, not cut, so the
    // shipped Contact stands.
    const QByteArray huge = "[Publisher]\nContact=" + QByteArray(100 * 1024, 'x') + "@b.example\n";
    write("home/Mathivo/Mathivo.ini", huge.constData());
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/Contact"), QString()),
              QStringLiteral("a@shipped.example"));
    EXPECT_FALSE(rememberUserChoice(QStringLiteral("Zoom"), 125));

    // 64 KB is read, one byte more is not.
    const QByteArray head = "[Publisher]\nContact=u@user.example\n;";
    // head is 36 bytes, so 65499 x and the final newline make 65536. The filler follows a
    // semicolon, which makes it an ini comment and leaves Contact as the only key.
    const QByteArray atLimit = head + QByteArray(64 * 1024 - head.size() - 1, 'x') + "\n";
    ASSERT_EQ(atLimit.size(), 64 * 1024);
    write("home/Mathivo/Mathivo.ini", atLimit.constData());
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/Contact"), QString()),
              QStringLiteral("u@user.example"));
    write("home/Mathivo/Mathivo.ini", (atLimit + "\n").constData());
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/Contact"), QString()),
              QStringLiteral("a@shipped.example"));
}

// XDG_CONFIG_DIRS lists the most important folder first: its file wins over the next folder's.
TEST_F(SettingsFiles, TheFirstSystemFolderWins) {
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("school/Mathivo")));
    // Replaces the value from SetUp, with school ahead of etc. WebSite is missing from the first
    // folder's file and still comes from the second, so system files too are merged key by key.
    qputenv("XDG_CONFIG_DIRS",
            (top.filePath(QStringLiteral("school")) + u':' + top.filePath(QStringLiteral("etc")))
                .toUtf8());
    write("school/Mathivo/Mathivo.ini", "[Publisher]\nContact=first@school.example\n");
    write("etc/Mathivo/Mathivo.ini", "[Publisher]\nContact=second@system.example\n"
                                     "WebSite=https://second\n");
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/Contact"), QString()),
              QStringLiteral("first@school.example"));
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/WebSite"), QString()),
              QStringLiteral("https://second"));
}

// A value that is not one of the key's values reads as absent: the school's file decides, and
// without one the fallback.
TEST_F(SettingsFiles, AValueOutsideTheKeysValuesLeavesTheChoiceToTheFileBelow) {
    struct Row {
        const char* user;
        bool overSchoolOn; // the school's file says StepByStep=true
        bool overNothing;  // no other file holds the key
    };
    // With "2", which is neither on nor off, the school's true gives true and an empty school file
    // gives the fallback false. Case and surrounding spaces do not matter.
    const Row rows[] = {
        {"true", true, true}, {"TRUE", true, true},  {" yes ", true, true},
        {"on", true, true},   {"1", true, true},     {"false", false, false},
        {"No", false, false}, {"off", false, false}, {"0", false, false},
        {"", true, false},    {"abc", true, false},  {"2", true, false},
        {"-1", true, false},  {"oui", true, false},  {"true, false", true, false},
    };
    for (const Row& row : rows) {
        const QByteArray user = QByteArray("[General]\nStepByStep=") + row.user + "\n";
        write("home/Mathivo/Mathivo.ini", user.constData());
        // Emptied on each pass, since the previous one left StepByStep=true there.
        write("etc/Mathivo/Mathivo.ini", "");
        EXPECT_EQ(userSwitch(QStringLiteral("StepByStep"), false), row.overNothing) << row.user;
        write("etc/Mathivo/Mathivo.ini", "[General]\nStepByStep=true\n");
        EXPECT_EQ(userSwitch(QStringLiteral("StepByStep"), false), row.overSchoolOn) << row.user;
    }

    const QList<int> steps{100, 125, 150, 175, 200};
    write("etc/Mathivo/Mathivo.ini", "[View]\nZoom=150\n");
    // The school's file says 150 and the fallback is 100, so the result shows which one answered.
    // "110" is a number but not one of the steps, and so gives 150.
    const std::pair<const char*, int> zooms[] = {
        {"175", 175}, {" 200 ", 200}, {"100", 100},  {"", 150},         {"abc", 150},
        {"110", 150}, {"150 %", 150}, {"-125", 150}, {"100, 125", 150},
    };
    for (const auto& [user, percent] : zooms) {
        const QByteArray text = QByteArray("[View]\nZoom=") + user + "\n";
        write("home/Mathivo/Mathivo.ini", text.constData());
        EXPECT_EQ(userChoiceAmong(QStringLiteral("View/Zoom"), steps, 100), percent) << user;
    }
    // Neither file holds a step now, so the answer is the fallback 100.
    write("etc/Mathivo/Mathivo.ini", "[View]\nZoom=grand\n");
    write("home/Mathivo/Mathivo.ini", "[View]\nZoom=\n");
    EXPECT_EQ(userChoiceAmong(QStringLiteral("View/Zoom"), steps, 100), 100);
}

// A blank line in the user's file keeps the school's help document or address.
TEST_F(SettingsFiles, ABlankSettingLeavesItToTheFileBelow) {
    write("share/Mathivo.ini", "[General]\nHelpProvider1.HelpNamespace=Aide/projet.html\n");
    write("etc/Mathivo/Mathivo.ini", "[General]\nHelpProvider1.HelpNamespace=Aide/ecole.html\n");
    write("home/Mathivo/Mathivo.ini", "[General]\nHelpProvider1.HelpNamespace=  \n");
    EXPECT_EQ(programSetting(QStringLiteral("HelpProvider1.HelpNamespace"), QString()),
              QStringLiteral("Aide/ecole.html"));
}

} // namespace
