// Runs window tests headless: message boxes, opened windows and the desktop are captured, and a
// watchdog fails any test that leaves a modal window open (and closes it so the run goes on).
#include "tests/support/capture.h"

#include "app/windowcatalogue.h"
#include "common/settings.h"
#include "toolkit/errorhandling.h"
#include "toolkit/shell.h"
#include "toolkit/windowopener.h"
#include "toolkit/zoom.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Every test starts from a program just started: nothing captured yet, none of the user's
// choices remembered (step by step off, the normal size), nothing of a last computation.
class ResetBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        captured().clear();
        QFile::remove(userSettingsFile());
        Zoom::restoreRemembered();
    }
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests never read or write the settings of whoever runs them.
    QTemporaryDir settingsHome;
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", settingsHome.path().toUtf8());
    QApplication app(argc, argv);

    // Before the tests are registered: a suite may build windows to learn what they offer.
    installWindowCatalogue();
    setMessageSink([](const Message& m) { captured().messages.push_back(m); });
    setOpenedWindowSink([](const QString& name) { captured().opened << name; });
    setSilentFailureSink([](const QString& description) {
        captured().silentFailures << description;
        if (!captured().silentFailuresExpected)
            ADD_FAILURE() << "a failure was swallowed: " << description.toStdString();
    });
    setShellSink([](const QUrl& url) {
        captured().shell.push_back(url);
        return captured().shellAnswer;
    });
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);

    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal window was left open: " << modal->objectName().toStdString();
            modal->close();
        }
    });
    watchdog.start(200);
    return RUN_ALL_TESTS();
}
