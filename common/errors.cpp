/*
 * Builds the exceptions a failed computation throws: thin subclasses fix the kind, and the base
 * class turns it into a numeric code.
 */
#include "common/errors.h"

// The UTF-8 copy is made from the member, because the parameter has already been moved from.
MathError::MathError(ErrorKind kind, QString description)
    : kind_(kind), description_(std::move(description)), utf8_(description_.toUtf8()) {}

int MathError::code() const {
    switch (kind_) {
    case ErrorKind::TypeMismatch:
        return 13;
    case ErrorKind::Overflow:
        return 6;
    case ErrorKind::Other:
        break;
    }
    return 5;
}

TypeMismatchError::TypeMismatchError(QString description)
    : MathError(ErrorKind::TypeMismatch, std::move(description)) {}

OverflowError::OverflowError(QString description)
    : MathError(ErrorKind::Overflow, std::move(description)) {}

OtherError::OtherError(QString description) : MathError(ErrorKind::Other, std::move(description)) {}
