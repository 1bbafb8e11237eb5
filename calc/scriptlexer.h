#pragma once

#include <QString>
#include <vector>

// Tokens of the calculator's script language (a small subset of VBScript): numbers, names,
// operators, and line ends. Names and keywords ignore letter case.
struct ScriptToken {
    enum class Kind { Number, Name, Operator, String, EndOfLine, End };
    Kind kind;
    QString text; // the name in lower case, the operator, or the string's content
    double number = 0;
    int position = 0; // 1-based column of the first character, for messages
    int line = 1;
};

// Splits code into tokens; a character that cannot start a token is a syntax error.
std::vector<ScriptToken> tokenizeScript(const QString& code);
