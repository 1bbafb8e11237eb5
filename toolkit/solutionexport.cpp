/*
 * Draws a window at its normal size into a clipboard image, a PDF page, a printed page or an SVG
 * drawing, and gives the window the menu and shortcuts that start this. The actions belong to the
 * window; an event filter builds the menu from them afresh at each opening. PDF and printer share
 * one page layout, and all drawing passes through one function that undoes the zoom. The file
 * writers show their own message on failure, so their callers need not look at the result.
 */
#include "toolkit/solutionexport.h"

#include "common/safewrite.h"
#include "toolkit/contextmenu.h"
#include "toolkit/messagebox.h"
#include "toolkit/solutiontext.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <algorithm>

namespace SolutionExport {

namespace {

// The two saving texts serve twice: as the menu entry and as the title of the file dialog it
// opens.
const QString kCopy = QStringLiteral("Copier l'image de la fenêtre");
const QString kSave = QStringLiteral("Enregistrer la solution en PDF…");
const QString kPrint = QStringLiteral("Imprimer la solution…");
const QString kCopyText = QStringLiteral("Copier la solution (texte)");
const QString kSaveSvg = QStringLiteral("Enregistrer l'image (SVG)…");

// A file name from the window's title, without the characters file systems refuse.
QString suggestedName(const QWidget* window, const QString& extension) {
    // Each refused character becomes a space and simplified() then closes the gaps: "A/B : C" with
    // ".pdf" gives "A B C.pdf".
    QString name = window->windowTitle();
    for (QChar& c : name)
        if (QStringLiteral("/\\\\:*?\"<>|").contains(c))
            c = u' ';
    return name.simplified() + extension;
}

using Writer = bool (*)(QWidget*, const QString&);

void saveWithDialog(QWidget* window, const QString& caption, const QString& extension,
                    const QString& filter, Writer write) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A cancelled dialog returns an empty name, and then nothing is written.
    const QString file = QFileDialog::getSaveFileName(
        window, caption, QDir(folder).filePath(suggestedName(window, extension)), filter);
    if (!file.isEmpty())
        write(window, file); // a file not written says why itself
}

void printWithDialog(QWidget* window) {
    // The page size and document name are set before the dialog opens, so that it starts from
    // them. The layout is measured from the page itself, so it follows whatever resolution the
    // printer has.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(window->windowTitle());
    QPrintDialog dialog(&printer, window);
    if (dialog.exec() == QDialog::Accepted)
        paintPage(window, printer);
}

// Opens the menu on a right click or the Menu key anywhere on the window's body.
class ContextMenu : public QObject {
public:
    // The window is the parent, so the filter is deleted with it and window_ needs no check.
    explicit ContextMenu(QWidget* window) : QObject(window), window_(window) {
        // Adding the action to the window does two things: its shortcut works wherever the focus
        // is in that window, and the menu finds it in window->actions(). The order of these calls
        // is therefore the order of the menu. An empty key means no shortcut.
        auto add = [window](const QString& text, const char* name, const QKeySequence& key,
                            auto run) {
            auto* action = new QAction(text, window);
            action->setObjectName(QString::fromLatin1(name));
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, window, [window, run] { run(window); });
            window->addAction(action);
        };
        add(kCopy, "CopyWindowImageAction", {}, copyWindowImage);
        add(kCopyText, "CopySolutionTextAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            SolutionText::copy);
        add(kSave, "SaveSolutionPdfAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            [](QWidget* w) {
                saveWithDialog(w, kSave, QStringLiteral(".pdf"),
                               QStringLiteral("Document PDF (*.pdf)"), savePdf);
            });
        add(kSaveSvg, "SaveWindowSvgAction", {}, [](QWidget* w) {
            saveWithDialog(w, kSaveSvg, QStringLiteral(".svg"), QStringLiteral("Image SVG (*.svg)"),
                           saveSvg);
        });
        add(kPrint, "PrintSolutionAction", QKeySequence(Qt::CTRL | Qt::Key_P), printWithDialog);
        const QList<QAction*> zoom = Zoom::createActions(window);
        // Marks the first zoom action, so that the menu draws a separator before it; the list must
        // not be empty.
        beginGroup(zoom.front());
        window->setContextMenuPolicy(Qt::DefaultContextMenu);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A right click on a child arrives here only when the child leaves the event unaccepted; a
        // line edit, for one, keeps its own menu.
        if (watched == window_ && event->type() == QEvent::ContextMenu) {
            auto* e = static_cast<QContextMenuEvent*>(event);
            // Every command the window has, in the order they were given to it; a group of
            // its own begins with a line.
            QMenu menu(window_);
            for (QAction* a : window_->actions()) {
                // Passed over here because it is added after the loop, behind its own separator.
                if (a->objectName() == QStringLiteral("ContextHelpAction"))
                    continue;
                if (beginsGroup(a))
                    menu.addSeparator();
                menu.addAction(a);
            }
            // The window's own help entry ends the menu.
            if (auto* help = window_->findChild<QAction*>(QStringLiteral("ContextHelpAction"),
                                                          Qt::FindDirectChildrenOnly)) {
                menu.addSeparator();
                menu.addAction(help);
            }
            // exec() returns once the menu is closed, so the menu can live on the stack; the
            // actions are the window's and outlive it.
            menu.exec(e->globalPos());
            // Consumes the event, so the window's own handler does not open a second menu.
            return true;
        }
        return false;
    }

private:
    QWidget* window_;
};

// The page and the picture show the window at its normal size, whatever the zoom: the window
// is drawn through a painter scaled back by the zoom.
QSize normalSize(const QWidget* window) {
    return (QSizeF(window->size()) / Zoom::factor()).toSize();
}

void renderAtNormalSize(QWidget* window, QPainter& painter) {
    // This scale multiplies the one the painter already has, so paintPage can set the page's scale
    // first.
    painter.scale(1 / Zoom::factor(), 1 / Zoom::factor());
    window->render(&painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

} // namespace

QImage windowImage(QWidget* window) {
    // At a zoom of 1.5, a window of 600 × 400 has a normal size of 400 × 267 and gives an image of
    // 800 × 534 pixels. With the pixel ratio of 2, the painter still counts in normal window
    // pixels.
    QImage image(normalSize(window) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderAtNormalSize(window, painter);
    painter.end();
    return image;
}

void copyWindowImage(QWidget* window) {
    QApplication::clipboard()->setImage(windowImage(window));
}

bool paintPage(QWidget* window, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect page = painter.viewport();
    // Text sizes and boxes are multiples of this unit, in pixels of the device, so the page looks
    // alike at any resolution. A width of 2126 dots gives a unit of about 11.8 and a heading 70
    // dots high.
    const double unit = page.width() / 180.0; // the page is about 180 mm wide within its margins

    QFont heading(QStringLiteral("DejaVu Sans"));
    heading.setPixelSize(qMax(1, int(6 * unit)));
    heading.setBold(true);
    painter.setFont(heading);
    const QRect titleBox(page.left(), page.top(), page.width(), int(10 * unit));
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     window->windowTitle());
    QFont small = heading;
    small.setBold(false);
    small.setPixelSize(qMax(1, int(4 * unit)));
    painter.setFont(small);
    const QRect dateBox(page.left(), titleBox.bottom(), page.width(), int(7 * unit));
    painter.drawText(dateBox, Qt::AlignLeft | Qt::AlignVCenter,
                     QLocale(QLocale::French).toString(QDate::currentDate(), QLocale::LongFormat));

    // The window below, scaled to the page's width (never enlarged past twice its size).
    const int top = dateBox.bottom() + int(4 * unit);
    const QSize normal = normalSize(window);
    // The smallest limit wins: page width, height left under the date, or twice the size at 96
    // dpi. At 300 dpi the last is 6.25 dots per window pixel, so a window 300 wide on 2126 dots
    // stops at 6.25 instead of 7.09, if the height allows it.
    const double scale = std::min({double(page.width()) / normal.width(),
                                   double(page.bottom() - top) / normal.height(),
                                   2.0 * device.logicalDpiX() / 96.0});
    // Moved before scaling, so that the offset counts in page dots and not in window pixels.
    painter.translate(page.left(), top);
    painter.scale(scale, scale);
    renderAtNormalSize(window, painter);
    return painter.end();
}

bool savePdf(QWidget* window, const QString& file) {
    const WriteOutcome outcome = writeSafely(file, [window](QIODevice& device) {
        QPdfWriter writer(&device);
        // Page size, margins and resolution must be set before paintPage begins painting, since it
        // measures the page from them. Margins of 15 mm leave 180 of A4's 210 mm.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(window->windowTitle());
        writer.setCreator(QStringLiteral("Mathivo"));
        return paintPage(window, writer);
    });
    if (!outcome)
        showMessage(notWrittenMessage(file, outcome.reason));
    return outcome.written;
}

bool saveSvg(QWidget* window, const QString& file) {
    const WriteOutcome outcome = writeSafely(file, [window](QIODevice& device) {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(normalSize(window));
        // A view box equal to the size makes one drawing unit one window pixel at normal size.
        svg.setViewBox(QRect(QPoint(), normalSize(window)));
        svg.setTitle(window->windowTitle());
        svg.setDescription(QStringLiteral("Mathivo"));
        // The window's fonts are in points at the screen's resolution; the drawing's units are
        // the window's pixels, so its font sizes must be too (at 72 dpi they would shrink to 3/4).
        svg.setResolution(window->logicalDpiY());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        renderAtNormalSize(window, painter);
        return painter.end();
    });
    if (!outcome)
        showMessage(notWrittenMessage(file, outcome.reason));
    return outcome.written;
}

void install(QWidget* window) {
    // The window owns the object, so no pointer is kept. Call it once per window: a second call
    // would add the actions and the filter again.
    new ContextMenu(window);
}

} // namespace SolutionExport
