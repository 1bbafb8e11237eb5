#include "toolkit/contextmenu.h"

#include "toolkit/windowpart.h"

#include <QAction>

namespace {
// Kept with the action that begins a group.
class GroupStart : public QObject {
public:
    explicit GroupStart(QAction* action) : QObject(action) {}
};
} // namespace

void beginGroup(QAction* first) {
    if (!partOf<GroupStart>(first))
        new GroupStart(first);
}

bool beginsGroup(const QAction* action) {
    return partOf<GroupStart>(action) != nullptr;
}
