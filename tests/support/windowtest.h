#pragma once

#include "tests/support/capture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The base of a window's own tests: the window opened headless, its controls by name and
// number, and what it said.
class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(QString className) : className_(std::move(className)) {}
    void SetUp() override { window = openWindowForTest(className_); }

    QLabel* label(const QString& name) { return control<QLabel>(window.get(), name); }
    QLabel* label(int n) { return label(QStringLiteral("Label%1").arg(n)); }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(window.get(), name); }
    QLineEdit* box(int n) { return box(QStringLiteral("TextBox%1").arg(n)); }
    QPushButton* button(const QString& name) { return control<QPushButton>(window.get(), name); }
    QPushButton* button(int n) { return button(QStringLiteral("Button%1").arg(n)); }

    // The texts of the message boxes shown so far.
    static QStringList messages();

    std::unique_ptr<QWidget> window;

private:
    QString className_;
};
