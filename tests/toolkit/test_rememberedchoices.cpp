/*
 * Checks how remembered choices are read back from settings files in two layers, the user's over
 * the school's. A test writes one or both ini files in temporary folders named by the XDG
 * variables. It then opens a window or calls Zoom::restoreRemembered() to have them read, and
 * looks at the resulting state.
 */
#include "tests/support/capture.h"

#include "common/settings.h"
#include "toolkit/stepbystep.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A school's file (the system folder) under the user's own, both written by the test; the
// window tests' settings come back as they were.
class RememberedChoices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(school.isValid() && user.isValid());
        ASSERT_TRUE(QDir(school.path()).mkpath(QStringLiteral("Mathivo")));
        ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral("Mathivo")));
        // Kept before the variables are replaced, so that TearDown can point later tests back at
        // the folder chosen in main.
        savedHome = qgetenv("XDG_CONFIG_HOME");
        savedDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", school.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", user.path().toUtf8());
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", savedHome);
        qputenv("XDG_CONFIG_DIRS", savedDirs);
        // The zoom is held in the process, not in the environment, so restoring the variables
        // alone would leave it changed.
        Zoom::setPercent(100);
    }
    // Replaces the whole file, so nothing of the previous row remains. QFile does not create
    // folders, hence the mkpath calls in SetUp; its destructor closes the file, so the text is
    // written out before anything reads it.
    static void write(const QTemporaryDir& folder, const QByteArray& text) {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("Mathivo/Mathivo.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QTemporaryDir school, user;
    QByteArray savedHome, savedDirs;
};

TEST_F(RememberedChoices, OnlyAnOnValueOpensAWindowStepByStep) {
    const std::pair<const char*, bool> rows[] = {
        {"true", true}, {"yes", true},  {"On", true},   {"1", true},  {"false", false},
        {"no", false},  {"off", false}, {"abc", false}, {"2", false}, {"", false},
    };
    for (const auto& [value, on] : rows) {
        write(user, QByteArray("[General]\nStepByStep=") + value + "\n");
        // A new window for each row, as the toggle takes its state from the file when the window
        // opens.
        const auto window = openWindowForTest(QStringLiteral("Form6"));
        const QAction* toggle = window->findChild<QAction*>(QStringLiteral("StepByStepAction"));
        ASSERT_TRUE(toggle);
        EXPECT_EQ(toggle->isChecked(), on) << value;
    }
}

// An empty or mistyped zoom in the user's file leaves the school's 150 in force.
TEST_F(RememberedChoices, AZoomThatIsNoStepLeavesTheSchoolsZoom) {
    write(school, "[View]\nZoom=150\n");
    for (const char* value : {"", "abc", "110", "150 %"}) {
        write(user, QByteArray("[View]\nZoom=") + value + "\n");
        Zoom::restoreRemembered();
        EXPECT_EQ(Zoom::percent(), 150) << value;
    }
    // 125 is an accepted step, so the user's value now wins over the school's 150, and Form18
    // opens at 950 by 675 instead of 760 by 540.
    write(user, "[View]\nZoom=125\n");
    Zoom::restoreRemembered();
    EXPECT_EQ(Zoom::percent(), 125);
    const auto window = openWindowForTest(QStringLiteral("Form18"));
    EXPECT_EQ(window->size(), QSize(760 * 1.25, 540 * 1.25));
}

} // namespace
