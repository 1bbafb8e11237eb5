/*
 * Keeps what each window declares about the reading of its solution and answers questions about
 * it. The declarations live in one object owned by the window, made by the first declaration;
 * queries never make one and fall back to a neutral answer. Functions given a window look on that
 * window, those given a control look above it for the declaring one.
 */
#include "toolkit/solutionlayout.h"

#include "toolkit/windowpart.h"

#include <QLabel>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

namespace SolutionLayout {

namespace {

// What a window declared, kept with the window.
class Declared : public QObject {
public:
    explicit Declared(QWidget* window) : QObject(window) {}
    std::vector<QList<Piece>> lines;
    QSet<const QLabel*> leftOut;
    QList<const QWidget*> order;

    static Declared* of(QWidget* window) {
        Declared* d = partOf<Declared>(window);
        return d ? d : new Declared(window);
    }
};

// Puts texts in place of %1 to %9 in a single pass, so a % inside an inserted text is not read
// again. "%1 = %2 × %4 + %3" with 17, 5, 2, 3 gives "17 = 5 × 3 + 2". Only one digit is read, and
// a number without a text writes nothing.
QString substituted(const QString& format, const QStringList& texts) {
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1].isDigit()) {
            const qsizetype n = format[i + 1].digitValue() - 1;
            if (n >= 0 && n < texts.size())
                out += texts[n];
            // Steps onto the digit; the loop's own increment then passes it.
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

// A number, a name or a single word reads alone; anything with an operation inside goes in
// brackets when it is a numerator or a denominator.
QString bracketed(const QString& raw, const QString& shown) {
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(,[0-9]+)?(E[+-][0-9]+)?$"));
    static const QRegularExpression operation(QStringLiteral("[\\sx×/*+^-]"));
    // The test uses the raw text, because the markup in shown has spaces and slashes of its own.
    // Numbers are tried first, so that the sign in "-3" or "1E+5" brings no brackets, while "2x2"
    // becomes "(2x2)".
    if (number.match(raw).hasMatch() || !raw.contains(operation))
        return shown;
    return u'(' + shown + u')';
}

} // namespace

Piece label(QLabel* l, const QString& before) {
    // Returns the shown text, so a caller wanting plain text passes the raw texts as both
    // arguments.
    return {{l}, [](const QStringList&, const QStringList& shown) { return shown[0]; }, before};
}

Piece fraction(QLabel* numerator, QLabel* denominator, const QString& before) {
    return {{numerator, denominator},
            [](const QStringList& raw, const QStringList& shown) {
                return bracketed(raw[0], shown[0]) + u'/' + bracketed(raw[1], shown[1]);
            },
            before};
}

Piece joined(const QList<QLabel*>& labels, const QString& format, const QString& before) {
    return {labels,
            [format](const QStringList&, const QStringList& shown) {
                return substituted(format, shown);
            },
            before};
}

void addLine(QWidget* window, const QList<Piece>& pieces) {
    Declared::of(window)->lines.push_back(pieces);
}

const std::vector<QList<Piece>>& lines(const QWidget* window) {
    // A shared empty list, so that a reference can be returned without making a record for a
    // window that declared nothing.
    static const std::vector<QList<Piece>> none;
    const Declared* d = partOf<Declared>(window);
    return d ? d->lines : none;
}

void leaveOut(QLabel* l) {
    // Declared while the window builds itself: the label's window is the tool window.
    Declared::of(l->window())->leftOut.insert(l);
}

bool isLeftOut(const QLabel* l) {
    const Declared* d = partAbove<Declared>(l);
    return d && d->leftOut.contains(l);
}

void setReadingOrder(QWidget* window, const QList<QWidget*>& controls) {
    QList<const QWidget*>& order = Declared::of(window)->order;
    // A new order replaces the earlier one whole.
    order.clear();
    for (const QWidget* c : controls)
        order << c;
}

qsizetype readingRank(const QWidget* control) {
    const Declared* d = partAbove<Declared>(control);
    return d ? d->order.indexOf(control) : -1;
}

// The first declared part holding the label wins. For a line made of a fraction a/b and a label c,
// pieceOf(a) gives a and b, while lineOf(a) gives a, b and c.
QList<QLabel*> pieceOf(QLabel* l) {
    if (const Declared* d = partAbove<Declared>(l))
        for (const auto& line : d->lines)
            for (const Piece& piece : line)
                if (piece.labels.contains(l))
                    return piece.labels;
    return {l};
}

QList<const QLabel*> lineOf(const QLabel* l) {
    if (const Declared* d = partAbove<Declared>(l))
        for (const auto& line : d->lines) {
            QList<const QLabel*> labels;
            for (const Piece& piece : line)
                for (const QLabel* label : piece.labels)
                    labels << label;
            if (labels.contains(l))
                return labels;
        }
    return {l};
}

} // namespace SolutionLayout
