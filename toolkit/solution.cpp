/*
 * Keeps, for a window, what a computation writes into its controls, and decides when each piece
 * shows. A Computation object opens the record for its own lifetime; the free write functions find
 * the record above the control and hand it an entry, which shows at once or waits in held_ until
 * revealed. Entries dropped from that queue move to unshown_ and show when the next computation
 * begins. shown_ remembers what a control last received, and signals announce the stages.
 */
#include "toolkit/solution.h"

#include "toolkit/controltext.h"
#include "toolkit/windowpart.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace Solution {

namespace {

// The computations under way, the innermost last.
std::vector<QPointer<Record>>& underWay() {
    static std::vector<QPointer<Record>> records;
    return records;
}

// One counter serves all records and is never reset, so entries left from an earlier computation
// sort before newer ones.
quint64 nextOrder() {
    static quint64 order = 0;
    return ++order;
}

} // namespace

Record::Record(QWidget* window) : QObject(window) {}

Record* Record::of(QWidget* controlOrWindow) {
    if (!controlOrWindow)
        return nullptr;
    if (Record* found = find(controlOrWindow))
        return found;
    // The new record becomes a child of the very widget passed, and window() will return that
    // widget.
    return new Record(controlOrWindow);
}

Record* Record::find(const QWidget* controlOrWindow) {
    return controlOrWindow ? partAbove<Record>(controlOrWindow) : nullptr;
}

QWidget* Record::window() const {
    return static_cast<QWidget*>(parent());
}

QList<Entry> Record::results() const {
    QList<Entry> found;
    for (const Entry& e : entries_)
        if (e.kind == Kind::Result)
            found << e;
    return found;
}

// Gives null once the control's text differs from what was shown, as after an edit. The pointer
// leads into shown_, so it must not be kept across a later show().
const Entry* Record::shownEntry(const QWidget* control) const {
    for (const Entry& e : shown_)
        if (e.control == control)
            return controlText(control) == e.text ? &e : nullptr;
    return nullptr;
}

// Nested computations count as one: with depth going 1, 2, 1, 0, the entries are cleared once and
// started and ended are each emitted once.
void Record::begin() {
    if (depth_++ > 0)
        return;
    // What the last computation still held back shows as it would have: the new one starts
    // from the whole of the last one (a result waiting for the pupil's answer goes).
    if (holdingResults_)
        held_.clear();
    std::vector<Entry> waiting = std::exchange(unshown_, {});
    waiting.insert(waiting.end(), held_.begin(), held_.end());
    held_.clear();
    // Oldest first, so that where two entries write the same control the later text stays.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& e : waiting)
        show(e);
    entries_.clear();
    emit started();
}

void Record::end() {
    if (--depth_ > 0)
        return;
    emit ended();
}

void Record::write(Entry entry) {
    entry.order = nextOrder();
    entries_.push_back(entry);
    // A message has no control: it is recorded and announced, but neither held nor shown here.
    if (entry.kind == Kind::Message) {
        emit written(entry);
        return;
    }
    // A given shows at once whatever is held; a look waits like the others.
    const bool waits = (holdingResults_ && entry.kind != Kind::Given) ||
                       (gate_ && entry.kind != Kind::Given && gate_->holds(entry));
    if (waits) {
        held_.push_back(entry);
        // Nothing of a held entry shows before its turn: its control is empty until then.
        if (entry.kind != Kind::Look && entry.control) {
            // Raised only while the record itself changes a control, which tells its own writes
            // from other changes.
            applying_ = true;
            setControlText(entry.control, QString());
            applying_ = false;
        }
    } else {
        show(entry);
    }
    emit written(entries_.back());
}

void Record::show(const Entry& entry) {
    QWidget* control = entry.control;
    if (!control)
        return;
    applying_ = true;
    if (entry.show)
        entry.show(control);
    else
        setControlText(control, entry.text);
    applying_ = false;
    if (entry.kind == Kind::Look)
        return;
    std::erase_if(shown_, [control](const Entry& e) { return !e.control || e.control == control; });
    Entry now = entry;
    // Read back from the control, since a custom show function may set something other than
    // entry.text, and shownEntry() compares with what the control really holds.
    now.text = controlText(control);
    shown_.push_back(now);
}

void Record::reveal(qsizetype count) {
    revealWhere([&count](const Entry&) { return count < 0 || count-- > 0; });
}

void Record::revealWhere(const std::function<bool(const Entry&)>& which) {
    QList<QWidget*> controls;
    std::vector<Entry> waiting;
    for (const Entry& e : std::exchange(held_, {})) {
        if (which(e)) {
            show(e);
            if (e.control && e.kind != Kind::Look && !controls.contains(e.control))
                controls << e.control;
        } else {
            waiting.push_back(e);
        }
    }
    held_ = std::move(waiting);
    if (!controls.isEmpty())
        emit revealed(controls);
}

// The held entries are not lost but wait for the next begin(), except those of the edited control,
// which would overwrite what was just entered there.
void Record::dropHeld(const QWidget* edited) {
    if (held_.empty())
        return;
    unshown_.insert(unshown_.end(), held_.begin(), held_.end());
    held_.clear();
    if (edited)
        std::erase_if(unshown_, [edited](const Entry& e) { return e.control == edited; });
    emit dropped();
}

// Unlike dropHeld(), nothing is left for the next begin() to show; entries_ and shown_ stay.
void Record::clear() {
    held_.clear();
    unshown_.clear();
    emit dropped();
}

void Record::holdResults(bool hold) {
    holdingResults_ = hold;
    if (hold)
        return;
    // A gate that sets the pace gets only the signal, and the entries stay held until something
    // reveals them.
    if (gate_ && gate_->paces())
        emit released();
    else
        reveal();
}

Computation::Computation(QWidget* window) : record_(Record::of(window)) {
    if (!record_)
        return;
    underWay().push_back(record_);
    record_->begin();
}

Computation::~Computation() {
    if (!record_)
        return;
    std::erase(underWay(), record_);
    record_->end();
}

Record* Computation::current() {
    // A record dies with its window, even in mid-computation, and leaves a null pointer to sweep
    // out first.
    std::erase_if(underWay(), [](const QPointer<Record>& r) { return !r; });
    return underWay().empty() ? nullptr : underWay().back().data();
}

void write(QWidget* control, const QString& text, Kind kind, std::function<void(QWidget*)> show) {
    Record* record = Record::find(control);
    Entry entry{control, text, kind, std::move(show)};
    if (!record || !record->inProgress()) {
        // Written outside any computation (a window laying itself out): it simply shows.
        if (entry.show)
            entry.show(control);
        else
            setControlText(control, text);
        return;
    }
    record->write(std::move(entry));
}

void clear(QWidget* window) {
    if (Record* record = Record::find(window))
        record->clear();
}

// Goes to the innermost computation, whichever window it belongs to; with none under way the text
// is discarded.
void noteMessage(const QString& text) {
    if (Record* record = Computation::current())
        record->write({nullptr, text, Kind::Message, {}});
}

} // namespace Solution

void writeWorkedLine(QLabel* label, const QString& text) {
    Solution::write(label, text, Solution::Kind::Line);
}

void writeResult(QWidget* control, const QString& text) {
    Solution::write(control, text, Solution::Kind::Result);
}

void writeGiven(QWidget* control, const QString& text) {
    Solution::write(control, text, Solution::Kind::Given);
}

void writeLook(QWidget* control, std::function<void(QWidget*)> look) {
    Solution::write(control, QString(), Solution::Kind::Look, std::move(look));
}
