#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTextDocumentFragment>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr char kRoleProperty[] = "mathivoResultRole";

QString roleOf(const QLabel* label) {
    return label->property(kRoleProperty).toString();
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
            if (!role.isEmpty())
                return role;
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

// A screen reader speaks a text change only on the control in hand, and never on a label: the
// new results of a window are told as a notification, which it speaks wherever the focus is.
// What one computation writes is told once, when it is done: the last line it wrote (the
// result) first, then every other result the window shows, in the window's own order.
class ResultAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit ResultAnnouncer(QWidget* window) : QObject(window) {}

    static ResultAnnouncer* of(QWidget* window) {
        auto* found = window->findChild<ResultAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
        return found ? found : new ResultAnnouncer(window);
    }

    void written(QLabel* label) {
        std::erase(written_, label);
        written_.emplace_back(label);
        if (std::exchange(pending_, true))
            return;
        QMetaObject::invokeMethod(this, &ResultAnnouncer::announce, Qt::QueuedConnection);
    }

    QWidget* window() const { return static_cast<QWidget*>(parent()); }
    const QString& result() const { return result_; }
    const QString& working() const { return working_; }

private:
    static bool shown(const QLabel* label) {
        return label && label->isVisible() && !spokenText(label).isEmpty();
    }

    void announce() {
        pending_ = false;
        QLabel* last = nullptr;
        for (const QPointer<QLabel>& label : std::exchange(written_, {}))
            if (shown(label))
                last = label;
        if (!last)
            return;
        QStringList others;
        for (QLabel* label : window()->findChildren<QLabel*>())
            if (label != last && label->window() == window() && isResultLabel(label) &&
                shown(label))
                others.append(spokenText(label));
        result_ = spokenText(last);
        working_ = others.join(QStringLiteral(" ; "));
        QAccessibleEvent appeared(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appeared);
    }

    std::vector<QPointer<QLabel>> written_;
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

// Hands an event on to the platform's bridge, past every handler installed over it.
void toPlatform(QAccessibleEvent* event) {
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

// A label whose accessible name is empty reports each new text as a change of its name. For a
// result label the name is its role, which has not changed: the bridge hears a text change
// instead, which it passes on to the screen reader as such.
void relayUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) {
        if (auto* label = qobject_cast<QLabel*>(event->object()); label && isResultLabel(label)) {
            if (auto* face = dynamic_cast<LabelAccessible*>(event->accessibleInterface()))
                face->announceNewText();
            // Told even when the text is the one heard last: cleared in between (which says
            // nothing) and written again, it is the result of a new computation.
            ResultAnnouncer::of(label->window())->written(label);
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
    label->setProperty(kRoleProperty, role);
    // Made now, the interface starts from the text the label holds.
    QAccessible::queryAccessibleInterface(label);
}

bool isResultLabel(const QLabel* label) {
    return !roleOf(label).isEmpty();
}

QString spokenName(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

QString spokenText(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QString text =
        rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    return text.replace(lineBreaks, QStringLiteral(" ")).trimmed();
}

#include "accessibility.moc"
