#pragma once

#include <QDir>
#include <QString>
#include <gtest/gtest.h>

// Makes `folder` the current folder for the life of the object, then brings the previous one
// back, whether the test passes, fails or stops at an assertion.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const QString& folder) : previous_(QDir::currentPath()) {
        EXPECT_TRUE(QDir::setCurrent(folder)) << folder.toStdString();
    }
    ~ScopedCurrentFolder() { QDir::setCurrent(previous_); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    QString previous_;
};
