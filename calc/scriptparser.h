#pragma once

#include "calc/scriptast.h"

#include <QString>

// Reads code made of constant and function definitions, and lone expressions.
ScriptUnit parseScriptCode(const QString& code);
std::unique_ptr<Expr> parseScriptExpression(const QString& expression);

// Parentheses, calls and blocks nested deeper than this are refused rather than read by deeper
// recursion; so are trees taller than kMaxTreeDepth (long chains such as 1+1+...+1), which
// would otherwise be walked and freed by as deep a recursion.
inline constexpr int kMaxNesting = 200;
inline constexpr int kMaxTreeDepth = 1000;
// Longer code or expressions are refused outright.
inline constexpr int kMaxScriptLength = 100000;
