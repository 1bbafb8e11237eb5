/*
 * Makes Qt's accessibility layer read a label as a role followed by its current text. Once
 * installAccessibility has registered labelFactory, Qt calls it when an interface is needed;
 * spokenName queries that same layer.
 */
#include "common/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A label read by its role, then by what it shows now (the description follows every
// setText, since it is read from the label when asked).
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        // A label named "Somme" that shows 12 gives "Somme" as name and "12" as description; with
        // neither accessible text set, both are "12".
        switch (t) {
        case QAccessible::Name:
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        case QAccessible::Description:
            return label->accessibleDescription().isEmpty() ? label->text()
                                                            : label->accessibleDescription();
        case QAccessible::Value:
            return label->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* labelFactory(const QString& className, QObject* object) {
    if (className == QStringLiteral("QLabel") && object && object->isWidgetType())
        return new LabelAccessible(static_cast<QLabel*>(object));
    // Null tells Qt that this factory does not serve the object, so it tries others.
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(labelFactory);
}

QString spokenName(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    // A control without an interface gives an empty name.
    return face ? face->text(QAccessible::Name) : QString();
}
