#include "toolkit/solutiontext.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/windowpart.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>
#include <vector>

namespace SolutionText {

namespace {

const char* const kLeftOut = "mathivoLeftOutOfSolution";

// The lines a window declared, kept with the window.
class DeclaredLines : public QObject {
public:
    explicit DeclaredLines(QWidget* window) : QObject(window) {}
    std::vector<QList<Piece>> lines;
};

// A label's text as a pupil reads it: rich text as its words, the line breaks of a label laid
// out over several rows as blanks.
QString shownText(const QLabel* label) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return text.trimmed();
}

QString styled(const QLabel* label) {
    QString html = shownText(label).toHtmlEscaped();
    if (label->font().bold())
        html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
    const QColor color = textColor(label);
    if (color != Colors::Black)
        html = QStringLiteral("<span style=\"color:%1\">").arg(color.name()) + html +
               QStringLiteral("</span>");
    return html;
}

bool isShown(const QLabel* label, const QWidget* window) {
    return label->isVisibleTo(window) && !shownText(label).isEmpty();
}

bool pieceShown(const Piece& piece, const QWidget* window) {
    return std::all_of(piece.labels.begin(), piece.labels.end(),
                       [window](const QLabel* l) { return isShown(l, window); });
}

// A number, a name or a single word reads alone; anything with an operation inside goes in
// brackets when it is a numerator or a denominator.
QString bracketed(const QString& raw, const QString& shown) {
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(,[0-9]+)?(E[+-][0-9]+)?$"));
    static const QRegularExpression operation(QStringLiteral("[\\sx×/*+^-]"));
    if (number.match(raw).hasMatch() || !raw.contains(operation))
        return shown;
    return u'(' + shown + u')';
}

struct Item {
    QRect place;
    QString text;
    QString html;
};

QRect placeIn(const QWidget* control, const QWidget* window) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// Reading order from the places: the items are cut at the widest blank band running across all
// of them (between rows, or between columns), and each side is read in turn, top before bottom,
// left before right. So panels side by side are read one after the other, and a row of
// brackets from left to right.
void readInOrder(std::vector<const Item*>& items) {
    if (items.size() < 2)
        return;
    struct Cut {
        int gap = -1;
        int at = 0;
    };
    auto widestBlank = [&items](bool acrossRows) {
        auto start = [acrossRows](const Item* i) {
            return acrossRows ? i->place.top() : i->place.left();
        };
        auto end = [acrossRows](const Item* i) {
            return acrossRows ? i->place.top() + i->place.height()
                              : i->place.left() + i->place.width();
        };
        std::vector<const Item*> sorted = items;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Item* a, const Item* b) { return start(a) < start(b); });
        Cut best;
        int reached = end(sorted.front());
        for (size_t i = 1; i < sorted.size(); ++i) {
            if (start(sorted[i]) >= reached && start(sorted[i]) - reached > best.gap)
                best = {start(sorted[i]) - reached, start(sorted[i])};
            reached = std::max(reached, end(sorted[i]));
        }
        return best;
    };
    const Cut rows = widestBlank(true), columns = widestBlank(false);
    if (rows.gap < 0 && columns.gap < 0) {
        std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) {
            return std::pair(a->place.top(), a->place.left()) <
                   std::pair(b->place.top(), b->place.left());
        });
        return;
    }
    const bool acrossRows = rows.gap >= columns.gap;
    const int at = acrossRows ? rows.at : columns.at;
    std::vector<const Item*> before, after;
    for (const Item* i : items)
        ((acrossRows ? i->place.top() : i->place.left()) < at ? before : after).push_back(i);
    readInOrder(before);
    readInOrder(after);
    items = before;
    items.insert(items.end(), after.begin(), after.end());
}

std::vector<const Item*> inReadingOrder(const std::vector<Item>& items) {
    std::vector<const Item*> ordered;
    for (const Item& i : items)
        ordered.push_back(&i);
    readInOrder(ordered);
    return ordered;
}

// A declared line from its parts shown; nothing when none is.
std::optional<Item> lineItem(const QList<Piece>& pieces, const QWidget* window) {
    Item item;
    bool any = false;
    for (const Piece& piece : pieces) {
        if (!pieceShown(piece, window))
            continue;
        QStringList raw, shown;
        for (const QLabel* l : piece.labels) {
            raw << shownText(l);
            shown << styled(l);
            item.place |= placeIn(l, window);
        }
        if (any) {
            const QString sign = piece.before.isEmpty() ? QString() : piece.before + u' ';
            item.text += u' ' + sign;
            item.html += u' ' + sign.toHtmlEscaped();
        }
        item.text += piece.read(raw, raw);
        item.html += piece.read(raw, shown);
        any = true;
    }
    if (!any)
        return std::nullopt;
    return item;
}

bool declared(const QLabel* label, const DeclaredLines* shapes) {
    if (!shapes)
        return false;
    for (const auto& line : shapes->lines)
        for (const Piece& piece : line)
            if (piece.labels.contains(label))
                return true;
    return false;
}

// The labels of the window itself and of its group boxes; a label inside a drawing (the letters
// on the plot) belongs to the drawing.
bool ownLabel(const QLabel* label, const QWidget* window) {
    const QWidget* parent = label->parentWidget();
    return parent == window || qobject_cast<const QGroupBox*>(parent);
}

QString boxText(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    return {};
}

struct Solution {
    QString title;
    std::vector<Item> boxes; // in the order Tab goes through them
    std::vector<Item> lines;
};

// The boxes in the order the pupil fills them: the window's Tab order.
QList<QWidget*> inTabOrder(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window && !chain.contains(w);
         w = w->nextInFocusChain())
        chain << w;
    QList<QWidget*> all = window->findChildren<QWidget*>();
    std::stable_sort(all.begin(), all.end(), [&chain](QWidget* a, QWidget* b) {
        const auto rank = [&chain](QWidget* w) {
            const qsizetype i = chain.indexOf(w);
            return i < 0 ? chain.size() : i;
        };
        return rank(a) < rank(b);
    });
    return all;
}

Solution solutionOf(QWidget* window) {
    Solution s;
    s.title = window->windowTitle();
    for (QWidget* box : inTabOrder(window)) {
        if (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QPlainTextEdit*>(box) &&
            !qobject_cast<QTextEdit*>(box))
            continue;
        // The boxes Qt builds inside a list or a drop-down box are no boxes of the window's.
        if (box->objectName().isEmpty() || box->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        const QString value = boxText(box).trimmed();
        if (!box->isVisibleTo(window) || value.isEmpty())
            continue;
        const QString caption = spokenName(box).trimmed();
        const QString text = caption.isEmpty() ? value : caption + QStringLiteral(" : ") + value;
        QString html = text.toHtmlEscaped();
        if (const QColor c = textColor(box); c != Colors::Black)
            html = QStringLiteral("<span style=\"color:%1\">").arg(c.name()) + html +
                   QStringLiteral("</span>");
        s.boxes.push_back({placeIn(box, window), text, html});
    }
    const DeclaredLines* shapes = partOf<DeclaredLines>(window);
    if (shapes)
        for (const auto& line : shapes->lines)
            if (auto item = lineItem(line, window))
                s.lines.push_back(*item);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!ownLabel(label, window) || label->property(kLeftOut).toBool() ||
            !isShown(label, window) || declared(label, shapes))
            continue;
        s.lines.push_back({placeIn(label, window), shownText(label), styled(label)});
    }
    return s;
}

QString substituted(const QString& format, const QStringList& texts) {
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1].isDigit()) {
            const qsizetype n = format[i + 1].digitValue() - 1;
            if (n >= 0 && n < texts.size())
                out += texts[n];
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

} // namespace

Piece label(QLabel* l, const QString& before) {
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
    DeclaredLines* shapes = partOf<DeclaredLines>(window);
    if (!shapes)
        shapes = new DeclaredLines(window);
    shapes->lines.push_back(pieces);
}

void leaveOut(QLabel* l) {
    l->setProperty(kLeftOut, true);
}

bool isLeftOut(const QLabel* l) {
    return l->property(kLeftOut).toBool();
}

QList<QLabel*> pieceOf(QLabel* l) {
    if (const DeclaredLines* shapes = partAbove<DeclaredLines>(l))
        for (const auto& line : shapes->lines)
            for (const Piece& piece : line)
                if (piece.labels.contains(l))
                    return piece.labels;
    return {l};
}

QStringList lines(QWidget* window) {
    const Solution s = solutionOf(window);
    QStringList out{s.title};
    for (const Item& i : s.boxes)
        out << i.text;
    for (const Item* i : inReadingOrder(s.lines))
        out << i->text;
    return out;
}

QString plainText(QWidget* window) {
    return lines(window).join(u'\n') + u'\n';
}

QString html(QWidget* window) {
    const Solution s = solutionOf(window);
    QString out =
        QStringLiteral("<html><body>\n<h3>") + s.title.toHtmlEscaped() + QStringLiteral("</h3>\n");
    for (const Item& i : s.boxes)
        out += QStringLiteral("<p>") + i.html + QStringLiteral("</p>\n");
    for (const Item* i : inReadingOrder(s.lines))
        out += QStringLiteral("<p>") + i->html + QStringLiteral("</p>\n");
    return out + QStringLiteral("</body></html>\n");
}

void copy(QWidget* window) {
    auto* data = new QMimeData;
    data->setText(plainText(window));
    data->setHtml(html(window));
    QApplication::clipboard()->setMimeData(data);
}

} // namespace SolutionText
