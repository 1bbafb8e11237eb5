#pragma once

#include <QString>
#include <functional>

class QWidget;

// The two ways a compute routine reports a failure. The routine stops at the failure; what it
// wrote before stays on screen. Each runs the routine as one computation of `window`
// (toolkit/solution.h), from its start to its end or failure, the message included.

inline const QString kTypeMismatchMessage = QStringLiteral("Vérifier le contenu de vos cases");
inline const QString kOverflowMessage = QStringLiteral("Nombres trop longs");
// The wording two windows use for their overflow message.
inline const QString kOverflowMessageLong = QStringLiteral("Nombres trop longss");

inline const QString kDescribedFirstLine = QStringLiteral("Vérifier votre calcul");
inline const QString kDescribedTitle = QStringLiteral("Error");

// Fixed messages show nothing for a failure of the third kind; so that such a failure never
// vanishes unseen, it is handed to this sink (tests fail on one they did not expect).
void setSilentFailureSink(std::function<void(const QString& description)> sink);

// Fixed messages: a type mismatch and an overflow each have their message, any other failure
// shows nothing. Returns true when the routine ran to its end.
bool runWithFixedMessages(QWidget* window, const std::function<void()>& routine,
                          const QString& overflowMessage = kOverflowMessage);

// Described: the first line, two line breaks and the failure's description, with an
// information icon. Returns true when the routine ran to its end.
bool runWithDescribedError(QWidget* window, const std::function<void()>& routine,
                           const QString& firstLine = kDescribedFirstLine,
                           const QString& title = kDescribedTitle);
