/*
 * Runs a compute routine in a try block and turns its exception into a message or a report, so the
 * caller sees only true or false. An exception that is neither a MathError nor a std::exception
 * goes on to the caller. One sink, shared by the whole program, receives what the fixed messages
 * do not show.
 */
#include "toolkit/errorhandling.h"

#include "common/errors.h"
#include "toolkit/messagebox.h"
#include "toolkit/solution.h"

#include <new>

namespace {
// Failures that do not come from our own conversions are of the third kind.
QString describe(const std::exception& e) {
    // The cast also matches classes derived from bad_alloc, such as std::bad_array_new_length.
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral("Mémoire insuffisante");
    return QString::fromLocal8Bit(e.what());
}
std::function<void(const QString&)>& silentFailureSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}

void reportSilentFailure(const QString& description) {
    // Calling an empty std::function would throw std::bad_function_call out of the handler.
    if (silentFailureSink())
        silentFailureSink()(description);
}
} // namespace

void setSilentFailureSink(std::function<void(const QString& description)> sink) {
    silentFailureSink() = std::move(sink);
}

bool runWithFixedMessages(QWidget* window, const std::function<void()>& routine,
                          const QString& overflowMessage) {
    // Declared outside the try block, so it is destroyed only after a handler has shown its
    // message.
    const Solution::Computation computation(window);
    try {
        routine();
        return true;
    } catch (const MathError& e) {
        if (e.kind() == ErrorKind::TypeMismatch)
            showMessage(kTypeMismatchMessage);
        else if (e.kind() == ErrorKind::Overflow)
            showMessage(overflowMessage);
        else
            reportSilentFailure(e.description());
    } catch (const std::exception& e) {
        reportSilentFailure(describe(e));
    }
    return false;
}

bool runWithDescribedError(QWidget* window, const std::function<void()>& routine,
                           const QString& firstLine, const QString& title) {
    const Solution::Computation computation(window);
    QString description;
    try {
        routine();
        return true;
    } catch (const MathError& e) {
        description = e.description();
    } catch (const std::exception& e) {
        description = describe(e);
    }
    showMessage(firstLine + QStringLiteral("\r\n\r\n") + description, title,
                MessageIcon::Information);
    return false;
}
