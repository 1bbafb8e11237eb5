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
    void write(const char* relative, const char* text) {
        QFile f(QDir(root.path()).filePath(QString::fromLatin1(relative)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString path(const char* relative) const {
        return QDir(root.path()).filePath(QString::fromLatin1(relative));
    }
    QTemporaryDir root;
};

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
    ASSERT_EQ(::mkfifo(path("home/Mathivo/Mathivo.ini").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("etc/Mathivo/Mathivo.ini")));
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/Contact"), QString()),
              QStringLiteral("a@shipped.example"));
    EXPECT_FALSE(rememberUserChoice(QStringLiteral("Zoom"), 125));
}

TEST_F(SettingsFiles, AnOversizedFileIsSkippedWhole) {
    write("share/Mathivo.ini", "[Publisher]\nContact=a@shipped.example\n");
    const QByteArray huge = "[Publisher]\nContact=" + QByteArray(100 * 1024, 'x') + "@b.example\n";
    write("home/Mathivo/Mathivo.ini", huge.constData());
    EXPECT_EQ(programSetting(QStringLiteral("Publisher/Contact"), QString()),
              QStringLiteral("a@shipped.example"));
}

} // namespace
