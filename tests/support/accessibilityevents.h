#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QAccessibleEvent;

// What a screen reader would be told while one of these lives: accessibility is switched on
// as when a screen reader listens, and every event the program hands on to the platform's
// bridge is noted (toolkit/accessibility.h, listenToBridge).
class AccessibilityEvents {
public:
    struct TextChange {
        QPointer<QObject> object;
        QString removed, inserted;
    };

    // A notification a screen reader speaks wherever the focus is: a window's new results.
    struct Announcement {
        QPointer<QObject> window;
        QString result, working;
    };

    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    const std::vector<TextChange>& textChanges() const { return textChanges_; }
    // The text changes told of one control, in order.
    std::vector<TextChange> textChangesOf(const QObject* object) const;
    // The announcements made, once the events waiting are handled: a window tells what a
    // computation wrote when the computation is done.
    const std::vector<Announcement>& announcements();
    void clear() {
        textChanges_.clear();
        announcements_.clear();
    }

private:
    static void note(QAccessibleEvent* event);

    std::vector<TextChange> textChanges_;
    std::vector<Announcement> announcements_;
};
