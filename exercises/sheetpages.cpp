/*
 * Lays a composed sheet out on pages and draws it on a paged device or into a PDF: for each
 * version the exercise pages with ruled lines to answer on, then the correction pages. Composer
 * measures a version's exercises into items, shares the items out over pages with their tops, then
 * paints those pages. Measuring and painting are separate code that adds up the same fonts, widths
 * and gaps, so a change to one needs the same change in the other or blocks overlap. Positions
 * count from the top left corner within the margins, and the painter is scaled to the device only
 * while painting. The page size and margins must be set on the device before paint reads them.
 */
#include "exercises/sheetpages.h"

#include "exercises/exercisecheck.h"
#include "exercises/sheetfigure.h"
#include "exercises/sheetwindows.h"
#include "toolkit/controls.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <vector>

namespace SheetPages {

namespace {

using Exercises::Exercise;
using Exercises::Sheet;
using Exercises::SheetVersion;

// The page is laid out in tenths of a millimetre.
constexpr double kUnitsPerMm = 10;
constexpr double kFooterRoom = 90; // under the body, for the footer
constexpr double kBlockGap = 70;   // between two exercises
constexpr double kRuleGap = 80;    // between the lines to answer on
constexpr int kAnswerLines = 3;
constexpr int kLongAnswerLines = 5; // the triangle windows' working is longer
// A window's figure at this part of its size on paper (a picture pixel is 1/96 inch), and at
// least so wide (a small figure, the shape window's, grows up to its own size).
constexpr double kFigureScale = 0.55;
constexpr double kLeastFigureWidth = 900;
constexpr double kMostFigureHeight = 700;
// 25.4 mm to the inch over 96 pixels, times ten units: about 2.65 units for a picture pixel.
constexpr double kPictureUnitsPerPixel = 25.4 / 96 * kUnitsPerMm;

const QColor kGrey(90, 90, 90);
const QColor kRule(170, 170, 170);
const QColor kResultColour = Colors::DarkRed;

// The class name must match exactly; a window not listed here gets kAnswerLines.
bool hasLongWorking(const QString& window) {
    static const QStringList windows = {QStringLiteral("Form4"),  QStringLiteral("Form5"),
                                        QStringLiteral("Form9"),  QStringLiteral("Form10"),
                                        QStringLiteral("Form12"), QStringLiteral("Form13")};
    return windows.contains(window);
}

// The size is in pixels because the painter's scale makes a pixel one layout unit: 39 is 3.9 mm on
// paper at any resolution. A size in points would follow the device's resolution and no longer
// match the measured heights.
QFont font(double size, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(size));
    f.setBold(bold);
    return f;
}

// The one set of fonts for both measuring and painting, so that a text wraps on paper as it was
// measured.
struct Fonts {
    QFont title = font(56, true);
    QFont version = font(46, true);
    QFont normal = font(39);
    QFont heading = font(42, true);
    QFont small = font(31);
    QFont correction = font(35);
    QFont footer = font(31);
};

// The rectangle is practically endless downwards, so only the width shapes the text. The flags are
// those the statements are drawn with; other flags there could break the lines elsewhere and make
// this height wrong.
double wrappedHeight(const QFont& f, double width, const QString& text) {
    return QFontMetricsF(f)
        .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
        .height();
}

double lineHeight(const QFont& f) {
    return QFontMetricsF(f).lineSpacing();
}

// "Réponse : 5,8 cm": the answer the check expects, with its unit.
QString answerText(const Exercise& e) {
    const Answers::Expected expected = Exercises::checkedAnswer(e);
    const QString unit = Answers::unitSymbol(expected.form().unit);
    QString text = expected.text();
    // A unit that begins with the degree sign follows the number directly, as in 45°, other units
    // after a space, as in 5,8 cm.
    if (!unit.isEmpty())
        text += unit.startsWith(u'°') ? unit : u' ' + unit;
    return QStringLiteral("Réponse : ") + text;
}

QString codeText(const Exercise& e) {
    return QStringLiteral("(code %1)").arg(e.code);
}

// The window's worked lines as one document, each label in its colour, the results bold and
// in the result colour.
std::unique_ptr<QTextDocument> correctionDocument(const QList<SolutionText::Line>& lines,
                                                  const QFont& f, double width) {
    // Each line's text goes in as it is, so it must already be HTML.
    QString html = QStringLiteral("<html><body>");
    for (const SolutionText::Line& line : lines) {
        QString text = line.html;
        if (line.result)
            text = QStringLiteral("<b><span style=\"color:%1\">%2</span></b>")
                       .arg(kResultColour.name(), text);
        html += QStringLiteral("<p>") + text + QStringLiteral("</p>");
    }
    html += QStringLiteral("</body></html>");
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(f);
    document->setDocumentMargin(0);
    // Qt applies a default style sheet only to HTML set after it, so this must come before
    // setHtml.
    document->setDefaultStyleSheet(QStringLiteral("p { margin-top: 0; margin-bottom: 8px; }"));
    document->setHtml(html);
    // The width makes the document wrap, and its height is final from here on: correctionHeight
    // reads it to fill the pages, paintCorrection to place the answer under it.
    document->setTextWidth(width);
    return document;
}

// What one exercise takes on the exercise pages and on the correction pages.
struct Item {
    // Points into the sheet's own version, which must outlive the item.
    const Exercise* exercise = nullptr;
    int number = 0; // "Exercice 1"
    double statementHeight = 0;
    QSizeF figure; // on paper; empty for none
    int answerLines = kAnswerLines;
    double smallStatementHeight = 0;
    std::unique_ptr<QTextDocument> correction;
};

enum class PageKind { Exercises, Corrections };

struct Page {
    PageKind kind;
    bool first = false; // the first of its kind: with the version's heading
    // The items belong to the vector that measure returned, which must live until the pages are
    // painted. The tops are in layout units within the body.
    std::vector<std::pair<const Item*, double>> items; // and their tops
};

class Composer {
public:
    Composer(const Sheet& sheet, QSizeF body) : sheet_(sheet), body_(body) {}

    // False when the painter cannot start, a new page cannot be opened or the painter cannot
    // finish.
    bool paint(QPagedPaintDevice& device) {
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        const QRectF paintRect = device.pageLayout().paintRect(QPageLayout::Millimeter);
        // Device pixels for one layout unit. On A4 with 15 mm margins the body is 1800 units wide;
        // at 600 dots per inch that is about 4252 pixels, so the scale is about 2.36.
        const double scale = device.width() / (paintRect.width() * kUnitsPerMm);
        bool firstPage = true;
        for (size_t v = 0; v < sheet_.versions.size(); ++v) {
            const std::vector<std::unique_ptr<Item>> items = measure(sheet_.versions[v]);
            const std::vector<Page> pages = layOut(items);
            for (size_t p = 0; p < pages.size(); ++p) {
                // Starting the painter already opens the first page. The flag lies outside the
                // loop over versions, so version B starts on a page of its own too.
                if (!firstPage && !device.newPage())
                    return false;
                firstPage = false;
                // Each page scales from the painter's initial state; without the save and restore
                // the scales would multiply from page to page.
                painter.save();
                painter.scale(scale, scale);
                paintPage(painter, pages[p], int(v));
                painter.setFont(fonts_.footer);
                painter.setPen(kGrey);
                // The page count starts again with each version and includes its correction pages,
                // so a version can be handed out as a complete set.
                painter.drawText(
                    QRectF(0, body_.height() - lineHeight(fonts_.footer), body_.width(),
                           lineHeight(fonts_.footer)),
                    Qt::AlignHCenter | Qt::AlignBottom,
                    Exercises::sheetFooter(sheet_.code, int(v), int(p) + 1, int(pages.size())));
                painter.restore();
            }
        }
        return painter.end();
    }

private:
    double width() const { return body_.width(); }

    // Numbers start from 1 in every version. An exercise whose window is missing or shows no
    // figure keeps an empty figure size, and the later steps then leave no room for one.
    std::vector<std::unique_ptr<Item>> measure(const SheetVersion& version) {
        std::vector<std::unique_ptr<Item>> items;
        for (const Exercise& e : version.exercises) {
            auto item = std::make_unique<Item>();
            item->exercise = &e;
            item->number = int(items.size()) + 1;
            item->statementHeight = wrappedHeight(fonts_.normal, width(), e.question);
            item->smallStatementHeight = wrappedHeight(fonts_.small, width(), e.question);
            item->answerLines = hasLongWorking(e.window) ? kLongAnswerLines : kAnswerLines;
            if (QWidget* window = windows_.windowOf(e.window)) {
                const QSizeF normal = figures_.normalSize(window, e);
                if (!normal.isEmpty()) {
                    const double full = normal.width() * kPictureUnitsPerPixel;
                    // In order: 0.55 of full size, raised to 900 units, but never beyond full
                    // size. A figure 800 pixels wide is 2117 units at full size and gets 1164; one
                    // of 400 pixels is 1058 and gets 900; one of 200 pixels stays at its 529.
                    const double wide =
                        std::min(full, std::max(full * kFigureScale, kLeastFigureWidth));
                    // The proportions are kept within both limits, so a tall figure is bound by
                    // its height: 400 by 500 pixels may be 900 wide, but ends as 560 by 700.
                    item->figure = normal.scaled(QSizeF(std::min(wide, width()), kMostFigureHeight),
                                                 Qt::KeepAspectRatio);
                }
            }
            item->correction =
                correctionDocument(windows_.correction(e), fonts_.correction, width());
            items.push_back(std::move(item));
        }
        return items;
    }

    double headingHeight() const { return lineHeight(fonts_.heading) * 1.3; }

    // Adds up the steps of paintExercise, with the same 30 units after the statement and after the
    // figure. The last ruled line falls exactly on the bottom of this height.
    double exerciseHeight(const Item& i) const {
        double h = headingHeight() + i.statementHeight + 30;
        if (!i.figure.isEmpty())
            h += i.figure.height() + 30;
        return h + i.answerLines * kRuleGap;
    }

    // Adds up the steps of paintCorrection; the last term is the line for the answer.
    double correctionHeight(const Item& i) const {
        return headingHeight() + i.smallStatementHeight + 25 + i.correction->size().height() +
               lineHeight(fonts_.normal) * 1.2;
    }

    // The room paintVersionHeading takes, title line by title line. The 2.2 lines are its 0.8
    // above the name line and 1.4 below, and the 60 units separate its closing rule from the first
    // exercise.
    double versionHeading(PageKind kind) const {
        if (kind == PageKind::Corrections)
            return lineHeight(fonts_.title) * 1.6;
        double h = lineHeight(fonts_.version) + lineHeight(fonts_.title) * 1.3;
        if (!sheet_.choices.classAndDate.isEmpty())
            h += lineHeight(fonts_.normal) * 1.2;
        return h + lineHeight(fonts_.normal) * 2.2 + 60;
    }

    // Each exercise on one page: a page takes exercises as long as they fit.
    std::vector<Page> layOut(const std::vector<std::unique_ptr<Item>>& items) const {
        // Fills pages in order and never goes back to an earlier one, so the exercises keep their
        // numbering. Both kinds start a new page, whose heading is already counted in the first
        // top.
        std::vector<Page> pages;
        const double bottom = body_.height() - kFooterRoom;
        for (PageKind kind : {PageKind::Exercises, PageKind::Corrections}) {
            pages.push_back({kind, true, {}});
            double y = versionHeading(kind);
            for (const auto& item : items) {
                const double h =
                    kind == PageKind::Exercises ? exerciseHeight(*item) : correctionHeight(*item);
                // On A4 the body is 2670 units high and the limit 2580: an exercise of 800 at 1700
                // ends at 2500 and stays, the next would start at 2570 and moves on. The gap after
                // the last block is not tested. A page is left only once it holds an exercise, so
                // one too tall for the room under a heading does not leave that page bare.
                if (y + h > bottom && !pages.back().items.empty()) {
                    pages.push_back({kind, false, {}});
                    y = 0;
                }
                pages.back().items.emplace_back(item.get(), y);
                y += h + kBlockGap;
            }
        }
        return pages;
    }

    void paintPage(QPainter& painter, const Page& page, int version) {
        if (page.first)
            paintVersionHeading(painter, page.kind, version);
        for (const auto& [item, top] : page.items) {
            if (page.kind == PageKind::Exercises)
                paintExercise(painter, *item, top);
            else
                paintCorrection(painter, *item, top);
        }
    }

    void paintVersionHeading(QPainter& painter, PageKind kind, int version) {
        const QString letter(Exercises::versionLetter(version));
        painter.setPen(Qt::black);
        if (kind == PageKind::Corrections) {
            painter.setFont(fonts_.title);
            painter.drawText(QRectF(0, 0, width(), lineHeight(fonts_.title)), Qt::AlignLeft,
                             QStringLiteral("Corrigé — version ") + letter);
            return;
        }
        double y = 0;
        painter.setFont(fonts_.version);
        painter.drawText(QRectF(0, y, width(), lineHeight(fonts_.version)), Qt::AlignRight,
                         QStringLiteral("Version ") + letter);
        y += lineHeight(fonts_.version);
        painter.setFont(fonts_.title);
        painter.drawText(QRectF(0, y, width(), lineHeight(fonts_.title)), Qt::AlignHCenter,
                         sheet_.choices.title);
        y += lineHeight(fonts_.title) * 1.3;
        // versionHeading tests the same condition; the two must agree, or the first exercise is
        // placed too high or too low.
        if (!sheet_.choices.classAndDate.isEmpty()) {
            painter.setFont(fonts_.normal);
            painter.drawText(QRectF(0, y, width(), lineHeight(fonts_.normal)), Qt::AlignHCenter,
                             sheet_.choices.classAndDate);
            y += lineHeight(fonts_.normal) * 1.2;
        }
        y += lineHeight(fonts_.normal) * 0.8;
        paintNameLine(painter, y);
        y += lineHeight(fonts_.normal) * 1.4;
        painter.setPen(QPen(kRule, 4));
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }

    // "Nom : …  Prénom : …  Classe : …", each caption followed by dotted leaders to write on.
    void paintNameLine(QPainter& painter, double y) {
        painter.setFont(fonts_.normal);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(fonts_.normal);
        const QString leader = QStringLiteral("…");
        // The shares add up to 1, so the three fields fill the width: 720, 630 and 450 units of
        // 1800.
        const struct {
            QString caption;
            double share;
        } fields[] = {{QStringLiteral("Nom : "), 0.4},
                      {QStringLiteral("Prénom : "), 0.35},
                      {QStringLiteral("Classe : "), 0.25}};
        double x = 0;
        for (const auto& field : fields) {
            // Two spaces are held back so that the leaders do not touch the next caption.
            const double room = width() * field.share - metrics.horizontalAdvance(field.caption) -
                                metrics.horizontalAdvance(QStringLiteral("  "));
            // Rounded down to stay within the field: a room of 500 with a leader 39 wide gives 12.
            // A narrow field still gets four.
            const int dots = std::max(4, int(room / metrics.horizontalAdvance(leader)));
            const QString text = field.caption + leader.repeated(dots);
            painter.drawText(QPointF(x, y + metrics.ascent()), text);
            x += width() * field.share;
        }
    }

    // "Exercice 1 (code 7K2FQ)", the code in small type beside, or in the heading's own type.
    double paintNumber(QPainter& painter, const Item& item, double top, bool codeInSmallType) {
        // Returns the top of what follows, the same for both forms of the code, as the measured
        // heights count one headingHeight for either.
        painter.setPen(Qt::black);
        painter.setFont(fonts_.heading);
        const QFontMetricsF metrics(fonts_.heading);
        const QString heading = QStringLiteral("Exercice %1").arg(item.number);
        const double baseline = top + metrics.ascent();
        if (!codeInSmallType) {
            painter.drawText(QPointF(0, baseline), heading + u' ' + codeText(*item.exercise));
            return top + headingHeight();
        }
        painter.drawText(QPointF(0, baseline), heading);
        painter.setFont(fonts_.small);
        painter.setPen(kGrey);
        // The offset is measured in the heading's font although the painter already holds the
        // small one, because it is the heading that has to be cleared. Both texts share a
        // baseline.
        painter.drawText(QPointF(metrics.horizontalAdvance(heading + u' '), baseline),
                         codeText(*item.exercise));
        return top + headingHeight();
    }

    void paintExercise(QPainter& painter, const Item& item, double top) {
        double y = paintNumber(painter, item, top, true);
        painter.setPen(Qt::black);
        painter.setFont(fonts_.normal);
        painter.drawText(QRectF(0, y, width(), item.statementHeight),
                         Qt::TextWordWrap | Qt::AlignLeft, item.exercise->question);
        y += item.statementHeight + 30;
        if (!item.figure.isEmpty()) {
            // The room is skipped below even when no window comes back, so the ruled lines stay
            // where they were measured.
            if (QWidget* window = windows_.withData(*item.exercise)) {
                const QRectF target((width() - item.figure.width()) / 2, y, item.figure.width(),
                                    item.figure.height());
                figures_.paint(painter, window, *item.exercise, target);
            }
            y += item.figure.height() + 30;
        }
        painter.setPen(QPen(kRule, 3));
        // Counting from 1 leaves a gap to write in above the first line: three lines lie 80, 160
        // and 240 units under the text.
        for (int k = 1; k <= item.answerLines; ++k)
            painter.drawLine(QPointF(0, y + k * kRuleGap), QPointF(width(), y + k * kRuleGap));
    }

    void paintCorrection(QPainter& painter, const Item& item, double top) {
        double y = paintNumber(painter, item, top, false);
        painter.setPen(kGrey);
        painter.setFont(fonts_.small);
        painter.drawText(QRectF(0, y, width(), item.smallStatementHeight),
                         Qt::TextWordWrap | Qt::AlignLeft, item.exercise->question);
        y += item.smallStatementHeight + 25;
        // The document draws itself from the origin, so the origin is moved to its place and then
        // put back for the answer.
        painter.save();
        painter.translate(0, y);
        item.correction->drawContents(&painter);
        painter.restore();
        y += item.correction->size().height();
        painter.setPen(Qt::black);
        painter.setFont(font(fonts_.normal.pixelSize(), true));
        painter.drawText(QPointF(0, y + QFontMetricsF(fonts_.normal).ascent()),
                         answerText(*item.exercise));
    }

    // Held by reference: the sheet must outlive the composer.
    const Sheet& sheet_;
    QSizeF body_; // within the margins
    Fonts fonts_;
    SheetWindows windows_;
    // Kept for the whole sheet, so a window's picture read for one version serves the others.
    SheetFigures figures_;
};

} // namespace

// Leaves 180 by 267 mm within the margins, a body of 1800 by 2670 units.
void setUpPages(QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

// The body comes from the device's own layout, so other paper or margins set there change how many
// exercises a page takes, not their type size.
bool paint(const Exercises::Sheet& sheet, QPagedPaintDevice& device) {
    const QRectF paintRect = device.pageLayout().paintRect(QPageLayout::Millimeter);
    Composer composer(sheet, paintRect.size() * kUnitsPerMm);
    return composer.paint(device);
}

WriteOutcome writePdf(const Exercises::Sheet& sheet, const QString& file) {
    return writeSafely(file, [&sheet](QIODevice& device) {
        // The resolution is set before paint starts its painter, and the scale computed there
        // takes it into account: it sets the fineness of the drawing, not its size. The lambda's
        // result hands a failure to paint on to writeSafely.
        QPdfWriter writer(&device);
        setUpPages(writer);
        writer.setResolution(600);
        writer.setTitle(sheet.choices.title);
        writer.setCreator(QStringLiteral("Mathivo"));
        return paint(sheet, writer);
    });
}

} // namespace SheetPages
