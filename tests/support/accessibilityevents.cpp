/*
 * Sorts the accessibility events of a running test into text changes and announcements. The
 * constructor makes the object the current recorder, then hooks note to the bridge and switches
 * accessibility on; the destructor undoes this in reverse. The hook is a static function, so it
 * reaches the recorder through one shared pointer, and a second recorder would take over the first
 * one's events.
 */
#include "tests/support/accessibilityevents.h"

#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

AccessibilityEvents* listening = nullptr;

// The headless platform has no screen reader to switch accessibility on.
void setActive(bool active) {
    if (QPlatformAccessibility* bridge =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->setActive(active);
}

} // namespace

void AccessibilityEvents::note(QAccessibleEvent* event) {
    if (listening && event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        listening->textChanges_.push_back(
            {event->object(), update->textRemoved(), update->textInserted()});
    }
    if (listening && event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* face = event->accessibleInterface();
        // The notification is a child of its window, hence parent(); its name carries the result,
        // its description the working.
        if (face && face->role() == QAccessible::Notification)
            listening->announcements_.push_back({event->object()->parent(),
                                                 face->text(QAccessible::Name),
                                                 face->text(QAccessible::Description)});
    }
}

AccessibilityEvents::AccessibilityEvents() {
    installAccessibility();
    // Set before the hook and the switch, so that events raised by switching on are already noted.
    listening = this;
    listenToBridge(note);
    setActive(true);
}

AccessibilityEvents::~AccessibilityEvents() {
    setActive(false);
    listenToBridge(nullptr);
    listening = nullptr;
}

const std::vector<AccessibilityEvents::Announcement>& AccessibilityEvents::announcements() {
    // Runs queued calls now, without an event loop; other posted events, such as timers' or
    // layouts', stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return announcements_;
}

std::vector<AccessibilityEvents::TextChange>
AccessibilityEvents::textChangesOf(const QObject* object) const {
    std::vector<TextChange> of;
    // A control destroyed since leaves a null QPointer, so its changes no longer match.
    for (const TextChange& change : textChanges_)
        if (change.object == object)
            of.push_back(change);
    return of;
}
