/*
 * Runs a routine and turns the exceptions it throws into message boxes, so that callers only get
 * true for a normal end and false for a failure. One wrapper picks fixed messages by kind of
 * error, the other shows the error's own description. Exceptions not derived from std::exception
 * pass through both.
 */
#include "common/errorhandling.h"

#include "common/errors.h"
#include "common/messagebox.h"

#include <new>

namespace {
// Failures that do not come from our own conversions are of the third kind.
QString describe(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral("Mémoire insuffisante");
    return QString::fromLocal8Bit(e.what());
}
} // namespace

bool runWithFixedMessages(const std::function<void()>& routine, const QString& overflowMessage) {
    try {
        routine();
        return true;
    } catch (const MathError& e) {
        // Errors of another kind, like other standard exceptions, show nothing: the false result
        // is the only sign.
        if (e.kind() == ErrorKind::TypeMismatch)
            showMessage(kTypeMismatchMessage);
        else if (e.kind() == ErrorKind::Overflow)
            showMessage(overflowMessage);
    } catch (const std::exception&) {
    }
    return false;
}

bool runWithDescribedError(const std::function<void()>& routine, const QString& firstLine,
                           const QString& title) {
    QString description;
    try {
        routine();
        return true;
    } catch (const MathError& e) {
        description = e.description();
    } catch (const std::exception& e) {
        description = describe(e);
    }
    // Shown once the handlers are left, with the description copied out of the exception
    // beforehand.
    showMessage(firstLine + QStringLiteral("\r\n\r\n") + description, title,
                MessageIcon::Information);
    return false;
}
