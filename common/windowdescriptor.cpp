/*
 * Keeps the window records in one list that registerWindows() fills and the lookups scan from the
 * front. Lookups hand out pointers and references into it, so records are only ever appended.
 */
#include "common/windowdescriptor.h"

#include <QMetaObject>
#include <QtGlobal>

namespace {
// A deque, since push_back leaves references to its elements valid where a vector could move them.
// Being local, the list is built at the first call, whichever function makes it.
std::deque<WindowDescriptor>& records() {
    static std::deque<WindowDescriptor> all;
    return all;
}
} // namespace

LauncherSlot launcherCell(LauncherSlot::Block block, int row, int column) {
    return {LauncherSlot::Kind::Cell, block, row, column};
}

LauncherSlot launcherWide(LauncherSlot::Block block, int index) {
    return {LauncherSlot::Kind::Wide, block, index, 0};
}

LauncherSlot launcherHidden(int index) {
    return {LauncherSlot::Kind::Hidden, LauncherSlot::Block::Numeric, index, 0};
}

void registerWindows(const std::vector<WindowDescriptor>& windows) {
    for (const WindowDescriptor& window : windows)
        if (!descriptorOf(window.className)) // registered once: the first record stays
            records().push_back(window);
}

const std::deque<WindowDescriptor>& registeredWindows() {
    return records();
}

const WindowDescriptor* descriptorOf(const QString& className) {
    for (const WindowDescriptor& window : records())
        if (window.className == className)
            return &window;
    return nullptr;
}

const WindowDescriptor& descriptorOf(const QMetaObject& windowClass) {
    const WindowDescriptor* found = descriptorOf(QString::fromLatin1(windowClass.className()));
    // qFatal() does not return, so found is not null past this test.
    if (!found)
        qFatal("The window %s has no descriptor", windowClass.className());
    return *found;
}

QString windowOpenedBy(const WindowDescriptor& from, QKeyCombination key) {
    // If a key is listed twice, its first entry wins.
    for (const WindowKey& k : from.keys)
        if (k.key == key)
            return k.window;
    return {};
}
