/*
 * Reads and writes the text of a control by trying one qobject_cast after another, so callers need
 * only a QWidget. The readable form starts from the raw one, then loses its markup and line
 * breaks. Reading and writing test the same five kinds, so a kind added to one chain needs its
 * branch in the other, and in isTextBox if the pupil types in it.
 */
#include "toolkit/controltext.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextEdit>

QString controlText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return text->toPlainText();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    // A null control ends here too, since qobject_cast of null gives null.
    return {};
}

QString readableText(const QWidget* control) {
    QString text = controlText(control);
    if (const auto* label = qobject_cast<const QLabel*>(control))
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // The + folds a run of breaks into one blank: "a\r\n\r\nb" gives "a b".
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    return text.replace(lineBreaks, QStringLiteral(" ")).trimmed();
}

// A control of another kind is left as it is, and the caller is not told.
void setControlText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

QString spokenName(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

bool isTextBox(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}
