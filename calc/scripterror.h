#pragma once

#include "common/errors.h"

#include <QString>

// Failures of the script language, each with its French description.
namespace ScriptErrors {

OtherError syntax(const QString& what, int line, int position);
OtherError divisionByZero();
OverflowError overflow();
OtherError invalidArgument(const QString& function);
OtherError unknownName(const QString& name);
// Parentheses or calls nested too deep.
OtherError tooDeep();
// A chain of operators (1+1+...+1) too long to be read.
OtherError tooManyTerms();
// An expression longer than the interpreter reads.
OtherError expressionTooLong();
OtherError wrongArgumentCount(const QString& function);
OtherError stackOverflow();
OtherError tooLong();

} // namespace ScriptErrors
