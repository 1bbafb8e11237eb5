/*
 * Lets assertion failures show a QString as text, bare through operator<< and quoted through
 * PrintTo, and an ErrorKind by name, where kinds other than two print as Other.
 */
#pragma once

#include "common/errors.h"

#include <QString>
#include <ostream>

// Readable values in assertion messages.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(ErrorKind kind, std::ostream* os) {
    *os << (kind == ErrorKind::TypeMismatch ? "TypeMismatch"
            : kind == ErrorKind::Overflow   ? "Overflow"
                                            : "Other");
}
