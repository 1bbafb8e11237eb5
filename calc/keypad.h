#pragma once

#include <QString>
#include <vector>

// The calculator's keys as data: what each one shows, what a screen reader says of it, its
// face, what it writes in each mode, or the command it runs. Their places are in the window's
// picture, under the keys' names.
struct CalculatorKey {
    enum class Command { Append, Clear, Backspace, Answer, Compute };
    // The face sets digits, functions and commands apart; the window gives each its colour.
    // Trigonometric: the small keys of the six trigonometric families, which differ in each
    // mode.
    enum class Face { Erase, Digit, Trigonometric, Function };
    QString name;
    QString caption;
    QString spokenName; // the caption, or words where the caption is a sign
    Face face;
    QString degreeText; // appended in degree mode
    QString radianText; // appended in radian mode
    Command command;
};

const std::vector<CalculatorKey>& calculatorKeys();

// What a key appends in the given mode (empty for the command keys).
QString appendedText(const CalculatorKey& key, bool degrees);

// "Ans": the result box's text in the expression language, with the point as decimal point.
QString answerText(const QString& result);
