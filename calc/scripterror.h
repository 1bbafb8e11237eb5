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
OtherError tooDeep();
OtherError stackOverflow();
OtherError tooLong();

} // namespace ScriptErrors
