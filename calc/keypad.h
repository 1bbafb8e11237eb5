#pragma once

#include <QRect>
#include <QString>
#include <vector>

// The calculator's keys as data: what each one shows, what it writes in each mode, or the
// command it runs, and its place on the keypad.
struct CalculatorKey {
    enum class Command { Append, Clear, Backspace, Answer, Compute };
    QString name;
    QString caption;
    QString degreeText; // appended in degree mode
    QString radianText; // appended in radian mode
    Command command;
    QRect place;
};

const std::vector<CalculatorKey>& calculatorKeys();

// What a key appends in the given mode (empty for the command keys).
QString appendedText(const CalculatorKey& key, bool degrees);

// "Ans": the result box's text in the expression language, with the point as decimal point.
QString answerText(const QString& result);
