#include "toolkit/solutiontext.h"

#include "toolkit/controls.h"
#include "toolkit/controltext.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <algorithm>
#include <optional>
#include <vector>

namespace SolutionText {

namespace {

using SolutionLayout::Piece;

// What stands for the half of a line that shows nothing, beside a half that shows.
const QString kNothingShown = QStringLiteral("—");

QString styled(const QWidget* control, const QString& text) {
    QString html = text.toHtmlEscaped();
    if (control->font().bold())
        html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
    QColor color = textColor(control);
    // The copy is read on white (a document, a sheet of paper): a colour meant for a dark strip
    // of the window (the plane's silver headings) is darkened so that it still reads.
    if (color.lightness() > 160)
        color = QColor::fromHsl(color.hslHue(), color.hslSaturation(), 110);
    if (color != Colors::Black)
        html = QStringLiteral("<span style=\"color:%1\">").arg(color.name()) + html +
               QStringLiteral("</span>");
    return html;
}

bool isShown(const QWidget* control, const QWidget* window) {
    return control->isVisibleTo(window) && !readableText(control).isEmpty();
}

// Where a line stands in the solution: the window's declared reading order, else the order in
// which the window made its controls (top to bottom of its picture). A value a computation
// found and wrote into a box stands right after the line written before it, the line that
// finds it.
struct Rank {
    qsizetype place;
    int after; // 1 for a value found, after the line at `place`
    auto operator<=>(const Rank&) const = default;
};

struct Item {
    Rank rank;
    QString text;
    QString html;
    bool result = false; // a control of the line shows a result of the computation
};

class Reader {
public:
    explicit Reader(QWidget* window) : window_(window), record_(Solution::Record::find(window)) {
        made_ = window->findChildren<QWidget*>();
        for (const QWidget* c : made_)
            if (SolutionLayout::readingRank(c) >= 0)
                ++declaredCount_;
    }

    Rank rankOf(const QWidget* control) const {
        const qsizetype declared = SolutionLayout::readingRank(control);
        if (declared >= 0)
            return {declared, 0};
        // Undeclared controls of a window that declares an order come after the declared ones.
        return {declaredCount_ + made_.indexOf(control), 0};
    }

    Rank rankOfFound(const QWidget* box) const {
        if (record_) {
            const QWidget* before = nullptr;
            for (const Solution::Entry& e : record_->entries()) {
                if (e.control == box && before)
                    return {rankOf(before).place, 1};
                if (e.control && e.kind != Solution::Kind::Computed &&
                    e.kind != Solution::Kind::Look && e.kind != Solution::Kind::Given)
                    before = e.control;
            }
        }
        return rankOf(box);
    }

    bool showsResult(const QWidget* control) const {
        const Solution::Entry* entry = record_ ? record_->shownEntry(control) : nullptr;
        return entry && entry->kind == Solution::Kind::Result;
    }

    // Whether the box holds what a computation found (not a value given).
    bool computed(const QWidget* box) const {
        const Solution::Entry* entry = record_ ? record_->shownEntry(box) : nullptr;
        return entry &&
               (entry->kind == Solution::Kind::Computed || entry->kind == Solution::Kind::Result);
    }

    // A declared line from its parts that show something; nothing when none does. A part with
    // one of its halves shown reads the other as a dash.
    std::optional<Item> lineItem(const QList<Piece>& pieces, bool aloud = false) const {
        Item item{{std::numeric_limits<qsizetype>::max(), 0}, {}, {}};
        bool any = false, ranked = false;
        for (const Piece& piece : pieces) {
            const bool shown = std::any_of(piece.labels.begin(), piece.labels.end(),
                                           [this](const QLabel* l) { return isShown(l, window_); });
            if (!shown)
                continue;
            QStringList raw, html;
            for (const QLabel* l : piece.labels) {
                const bool visible = isShown(l, window_);
                const QString text = visible ? readableText(l) : kNothingShown;
                raw << text;
                html << styled(l, text);
                item.result = item.result || (visible && showsResult(l));
                if (visible && (!ranked || rankOf(l) < item.rank)) {
                    item.rank = rankOf(l);
                    ranked = true;
                }
            }
            if (any) {
                const QString sign = piece.before.isEmpty() ? QString() : piece.before + u' ';
                item.text += u' ' + sign;
                item.html += u' ' + sign.toHtmlEscaped();
            }
            item.text += aloud && piece.spoken ? piece.spoken(raw) : piece.read(raw, raw);
            item.html += piece.read(raw, html);
            any = true;
        }
        if (!any)
            return std::nullopt;
        return item;
    }

    QWidget* window_;
    const Solution::Record* record_;
    QList<QWidget*> made_;
    qsizetype declaredCount_ = 0;
};

bool declared(const QLabel* label, const QWidget* window) {
    for (const auto& line : SolutionLayout::lines(window))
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

struct Solution {
    QString title;
    std::vector<Item> givens; // in the order Tab goes through them
    std::vector<Item> lines;  // in reading order
};

Item boxItem(QWidget* box, const Rank& rank, bool result) {
    const QString caption = spokenName(box).trimmed();
    const QString value = readableText(box);
    const QString text = caption.isEmpty() ? value : caption + QStringLiteral(" : ") + value;
    QString html = text.toHtmlEscaped();
    if (const QColor c = textColor(box); c != Colors::Black)
        html = QStringLiteral("<span style=\"color:%1\">").arg(c.name()) + html +
               QStringLiteral("</span>");
    return {rank, text, html, result};
}

Solution solutionOf(QWidget* window) {
    const Reader reader(window);
    Solution s;
    s.title = window->windowTitle();
    for (QWidget* box : inTabOrder(window)) {
        // The boxes Qt builds inside a list or a drop-down box are no boxes of the window's.
        if (!isTextBox(box) || box->objectName().isEmpty() ||
            box->objectName().startsWith(QStringLiteral("qt_")) || !isShown(box, window))
            continue;
        if (reader.computed(box))
            s.lines.push_back(boxItem(box, reader.rankOfFound(box), reader.showsResult(box)));
        else
            s.givens.push_back(boxItem(box, {}, false));
    }
    for (const auto& line : SolutionLayout::lines(window))
        if (auto item = reader.lineItem(line))
            s.lines.push_back(*item);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!ownLabel(label, window) || SolutionLayout::isLeftOut(label) ||
            !isShown(label, window) || declared(label, window))
            continue;
        const QString text = readableText(label);
        s.lines.push_back(
            {reader.rankOf(label), text, styled(label, text), reader.showsResult(label)});
    }
    std::stable_sort(s.lines.begin(), s.lines.end(),
                     [](const Item& a, const Item& b) { return a.rank < b.rank; });
    return s;
}

} // namespace

QStringList lines(QWidget* window) {
    const Solution s = solutionOf(window);
    QStringList out{s.title};
    for (const Item& i : s.givens)
        out << i.text;
    for (const Item& i : s.lines)
        out << i.text;
    return out;
}

QList<Line> workedLines(QWidget* window) {
    QList<Line> out;
    for (const Item& i : solutionOf(window).lines)
        out.push_back({i.text, i.html, i.result});
    return out;
}

QString plainText(QWidget* window) {
    return lines(window).join(u'\n') + u'\n';
}

QString html(QWidget* window) {
    const Solution s = solutionOf(window);
    QString out =
        QStringLiteral("<html><body>\n<h3>") + s.title.toHtmlEscaped() + QStringLiteral("</h3>\n");
    for (const Item& i : s.givens)
        out += QStringLiteral("<p>") + i.html + QStringLiteral("</p>\n");
    for (const Item& i : s.lines)
        out += QStringLiteral("<p>") + i.html + QStringLiteral("</p>\n");
    return out + QStringLiteral("</body></html>\n");
}

QString lineOf(QWidget* window, const QLabel* label) {
    for (const auto& line : SolutionLayout::lines(window))
        for (const Piece& piece : line)
            if (piece.labels.contains(label)) {
                const std::optional<Item> item = Reader(window).lineItem(line, true);
                return item ? item->text : QString();
            }
    return readableText(label);
}

void copy(QWidget* window) {
    auto* data = new QMimeData;
    data->setText(plainText(window));
    data->setHtml(html(window));
    QApplication::clipboard()->setMimeData(data);
}

} // namespace SolutionText
