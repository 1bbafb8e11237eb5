#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class MessageIcon { None, Information };

struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
};

inline const QString kProgramTitle = QStringLiteral("Mathivo");

// Every message box of the program goes through here: an OK button, the icon asked for, and
// "Mathivo" as title when none is given.
void showMessage(const QString& text, const QString& title = kProgramTitle,
                 MessageIcon icon = MessageIcon::None);

// Tests and tools take the messages instead of showing them; an empty function restores the
// real boxes.
using MessageSink = std::function<void(const Message&)>;
// Returns the sink it replaces.
MessageSink setMessageSink(MessageSink sink);
