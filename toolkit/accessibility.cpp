#include "toolkit/accessibility.h"

#include "toolkit/controltext.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/solutiontext.h"
#include "toolkit/windowpart.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QTextDocumentFragment>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// What a result label is, for a screen reader: kept with the label.
class ResultRole : public QObject {
public:
    ResultRole(QLabel* label, const QString& role) : QObject(label), role(role) {}
    QString role;
};

QString roleOf(const QLabel* label) {
    const ResultRole* r = partOf<ResultRole>(label);
    return r ? r->role : QString();
}

// A label read as text. A result label remembers what the screen reader was last told, so
// that a change says what it replaced.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText), heard_(spokenText(label)) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        const QLabel* l = label();
        const QString role = roleOf(l);
        switch (t) {
        case QAccessible::Name:
            // An empty result place says nothing: a window that opens is read without them.
            if (!role.isEmpty())
                return spokenText(l).isEmpty() ? QString() : role;
            return l->accessibleName().isEmpty() ? spokenText(l) : l->accessibleName();
        case QAccessible::Description:
            if (!l->accessibleDescription().isEmpty())
                return l->accessibleDescription();
            return role.isEmpty() && l->accessibleName().isEmpty() ? QString() : spokenText(l);
        case QAccessible::Value:
            return spokenText(l);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A label that shows nothing is nothing to a screen reader.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (spokenText(label()).isEmpty())
            s.invisible = true;
        return s;
    }

    // The text interface: the spoken text, read only, without selection or cursor.
    QString text(int startOffset, int endOffset) const override {
        return spokenText(label()).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(spokenText(label()).size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    // Characters on the label's one line, in screen coordinates.
    QRect characterRect(int offset) const override {
        const QString shown = spokenText(label());
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(label()->font());
        const int left =
            lineRect(shown, metrics).left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect box(left, lineRect(shown, metrics).top(),
                        metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(label()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point))
                return i;
        return -1;
    }

    // Tells the screen reader of the label's new text, when it has one.
    void announceNewText() {
        const QString now = spokenText(label());
        if (now == heard_)
            return;
        const QString before = std::exchange(heard_, now);
        QAccessibleTextUpdateEvent update(widget(), 0, before, now);
        QAccessible::updateAccessibility(&update);
        QAccessibleEvent described(widget(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }
    QRect lineRect(const QString& shown, const QFontMetrics& metrics) const {
        return QStyle::alignedRect(label()->layoutDirection(), label()->alignment(),
                                   QSize(metrics.horizontalAdvance(shown), metrics.height()),
                                   label()->contentsRect());
    }

    QString heard_;
};

// Keys held down: a screen reader echoes a key as it is pressed, and what it is told while it
// echoes is cut short. A computation started by a key is told once the keys are up again.
class KeysDown : public QObject {
    Q_OBJECT
public:
    static KeysDown& instance() {
        static KeysDown* keys = [] {
            auto* k = new KeysDown;
            qApp->installEventFilter(k);
            return k;
        }();
        return *keys;
    }
    bool any() const { return !down_.isEmpty(); }

signals:
    void allUp();

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat())
                return false;
            if (event->type() == QEvent::KeyPress) {
                down_.insert(key->key());
            } else if (down_.remove(key->key()) && down_.isEmpty()) {
                emit allUp();
            }
        } else if (event->type() == QEvent::ApplicationDeactivate && !down_.isEmpty()) {
            down_.clear();
            emit allUp();
        }
        return false;
    }

private:
    QSet<int> down_;
};

// A screen reader speaks a text change only on the control in hand, and never on a label: the
// new results of a window are told as a notification, which it speaks wherever the focus is.
// What one computation shows (toolkit/solution.h), or one step of it, is told once: the line of
// its last result first, then every other line showing a result, in the window's own order.
class ResultAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit ResultAnnouncer(Solution::Record* record)
        : QObject(record->window()), record_(record) {
        connect(record, &Solution::Record::started, this, [this] { shown_.clear(); });
        connect(record, &Solution::Record::ended, this, [this] {
            for (const Solution::Entry& e : record_->entries())
                if (e.control && e.kind != Solution::Kind::Look && record_->shownEntry(e.control))
                    shown_ << e.control;
            tell();
        });
        connect(record, &Solution::Record::revealed, this, [this](const QList<QWidget*>& controls) {
            for (QWidget* c : controls)
                shown_ << c;
            // Revealed during the computation (its first step), it is told at its end.
            if (!record_->inProgress())
                tell();
        });
    }

    static void follow(QWidget* window) {
        Solution::Record* record = Solution::Record::of(window);
        if (!partOf<ResultAnnouncer>(window))
            new ResultAnnouncer(record);
    }

    QWidget* window() const { return static_cast<QWidget*>(parent()); }
    const QString& result() const { return result_; }
    const QString& working() const { return working_; }

private:
    static bool shown(const QLabel* label) {
        return label && label->isVisible() && !spokenText(label).isEmpty();
    }

    void tell() {
        // The last result shown, else the last line: a value given (the data copied beside
        // the working) is told among the others, not first.
        QLabel* last = nullptr;
        int lastWeight = -1;
        for (const QPointer<QWidget>& control : std::exchange(shown_, {})) {
            auto* label = qobject_cast<QLabel*>(control.data());
            if (!label || !isResultLabel(label) || !shown(label))
                continue;
            const Solution::Entry* entry = record_->shownEntry(label);
            const Solution::Kind kind = entry ? entry->kind : Solution::Kind::Line;
            const int weight = kind == Solution::Kind::Result  ? 2
                               : kind == Solution::Kind::Given ? 0
                                                               : 1;
            if (weight >= lastWeight) {
                last = label;
                lastWeight = weight;
            }
        }
        if (!last)
            return;
        // Told by lines, as the solution reads them (a fraction, a division with its terms),
        // each once: the result's line, then every other line that shows a result.
        QSet<const QLabel*> told;
        const auto lineOf = [this, &told](QLabel* label) {
            for (const QLabel* l : SolutionLayout::lineOf(label))
                told.insert(l);
            return SolutionText::lineOf(window(), label);
        };
        result_ = lineOf(last);
        QStringList others;
        for (QLabel* label : window()->findChildren<QLabel*>())
            if (!told.contains(label) && isResultLabel(label) && shown(label))
                others.append(lineOf(label));
        working_ = others.join(QStringLiteral(" ; "));
        // Computations that follow each other before it is told (a key typed in a box that
        // computes as it changes) are told as one, the last.
        if (std::exchange(pending_, true))
            return;
        if (KeysDown::instance().any())
            connect(&KeysDown::instance(), &KeysDown::allUp, this, &ResultAnnouncer::queue,
                    Qt::SingleShotConnection);
        else
            queue();
    }

    void queue() {
        QMetaObject::invokeMethod(this, &ResultAnnouncer::notify, Qt::QueuedConnection);
    }

    void notify() {
        pending_ = false;
        QAccessibleEvent appeared(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appeared);
    }

    Solution::Record* record_;
    QList<QPointer<QWidget>> shown_;
    bool pending_ = false;
    QString result_, working_;
};

// The notification: named by the result, described by the working.
class AnnouncementAccessible : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(ResultAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return announcer()->result();
        case QAccessible::Description:
            return announcer()->working();
        default:
            return {};
        }
    }
    // A notification of the program, outside its windows: the screen reader says it without
    // first reading again the window around it.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    ResultAnnouncer* announcer() const { return static_cast<ResultAnnouncer*>(object()); }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QStringLiteral("QLabel") && object && object->isWidgetType())
        return new LabelAccessible(static_cast<QLabel*>(object));
    if (auto* announcer = qobject_cast<ResultAnnouncer*>(object))
        return new AnnouncementAccessible(announcer);
    return nullptr;
}

void (*bridgeListener)(QAccessibleEvent*) = nullptr;

// Hands an event on to the platform's bridge, past every handler installed over it.
void toPlatform(QAccessibleEvent* event) {
    if (bridgeListener)
        bridgeListener(event);
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

// A label whose accessible name is empty reports each new text as a change of its name. For a
// result label the name is its role, which has not changed: the bridge hears a text change
// instead, which it passes on to the screen reader as such.
//
// A text put back as it was (a window writing again into a box the text it holds) changes
// nothing: told, it would have the screen reader read the focused box again, before the result.
void relayUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        if (update->textRemoved() == update->textInserted())
            return;
    }
    if (event->type() == QAccessible::NameChanged) {
        if (auto* label = qobject_cast<QLabel*>(event->object()); label && isResultLabel(label)) {
            if (auto* face = dynamic_cast<LabelAccessible*>(event->accessibleInterface()))
                face->announceNewText();
            return;
        }
    }
    toPlatform(event);
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessibleFactory);
    QAccessible::installUpdateHandler(relayUpdate);
}

void setResultRole(QLabel* label, const QString& role) {
    installAccessibility();
    label->setAccessibleName(QString());
    if (ResultRole* r = partOf<ResultRole>(label))
        r->role = role;
    else
        new ResultRole(label, role);
    // Its window tells what each computation shows of its results.
    ResultAnnouncer::follow(label->window());
    // Made now, the interface starts from the text the label holds.
    QAccessible::queryAccessibleInterface(label);
}

void listenToBridge(void (*listener)(QAccessibleEvent*)) {
    bridgeListener = listener;
}

bool isResultLabel(const QLabel* label) {
    return !roleOf(label).isEmpty();
}

QString spokenText(const QLabel* label) {
    return readableText(label);
}

#include "accessibility.moc"
