/*
 * Gives a window a context menu and shortcuts that copy its picture, save it as a PDF page or
 * print it. install() attaches the menu; its actions go either to windowImage() for the clipboard
 * or, through a file or print dialog, to paintPage(), which lays out the same page for a PDF
 * writer and a printer. Both paths draw the live window with renderAtNormalSize(), so the result
 * does not depend on the zoom.
 */
#include "common/solutionexport.h"

#include "common/messagebox.h"
#include "common/safewrite.h"
#include "common/zoom.h"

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
#include <algorithm>

namespace SolutionExport {

namespace {

const QString kCopy = QStringLiteral("Copier l'image de la fenêtre");
// Serves both as the menu entry and as the title of the file dialog.
const QString kSave = QStringLiteral("Enregistrer la solution en PDF…");
const QString kPrint = QStringLiteral("Imprimer la solution…");

// A file name from the window's title, without the characters file systems refuse.
QString suggestedName(const QWidget* window) {
    QString name = window->windowTitle();
    for (QChar& c : name)
        if (QStringLiteral("/\\\\:*?\"<>|").contains(c))
            c = u' ';
    // simplified() closes the gaps the replaced characters leave: "PGCD : a/b" becomes "PGCD a
    // b.pdf".
    return name.simplified() + QStringLiteral(".pdf");
}

void saveWithDialog(QWidget* window) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file =
        QFileDialog::getSaveFileName(window, kSave, QDir(folder).filePath(suggestedName(window)),
                                     QStringLiteral("Document PDF (*.pdf)"));
    // The name is empty when the user cancels the dialog.
    if (!file.isEmpty())
        savePdf(window, file);
}

void printWithDialog(QWidget* window) {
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
    // The window is the parent of this object and of the actions made here, so they live exactly
    // as long as it does and the lambdas can hold the bare pointer.
    explicit ContextMenu(QWidget* window) : QObject(window), window_(window) {
        auto* copy = new QAction(kCopy, window);
        copy->setObjectName(QStringLiteral("CopyWindowImageAction"));
        connect(copy, &QAction::triggered, window, [window] { copyWindowImage(window); });
        auto* save = new QAction(kSave, window);
        save->setObjectName(QStringLiteral("SaveSolutionPdfAction"));
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        save->setShortcutContext(Qt::WindowShortcut);
        connect(save, &QAction::triggered, window, [window] { saveWithDialog(window); });
        auto* print = new QAction(kPrint, window);
        print->setObjectName(QStringLiteral("PrintSolutionAction"));
        print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        print->setShortcutContext(Qt::WindowShortcut);
        connect(print, &QAction::triggered, window, [window] { printWithDialog(window); });
        actions_ = {copy, save, print};
        // Actions added to the window answer their shortcuts even if the menu has never been
        // opened. The separator and the zoom actions come after this call, so here they join only
        // the menu's list.
        window->addActions(actions_);
        auto* zoomSeparator = new QAction(window);
        zoomSeparator->setSeparator(true);
        actions_ << zoomSeparator << Zoom::createActions(window);
        // Under this policy a right click reaches the window as a ContextMenu event, which the
        // filter below catches; another policy would bypass it.
        window->setContextMenuPolicy(Qt::DefaultContextMenu);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::ContextMenu) {
            auto* e = static_cast<QContextMenuEvent*>(event);
            // The menu is rebuilt at each opening and only borrows the actions, which outlive it.
            // The help entry is looked up then too, so it may be added to the window after
            // install().
            QMenu menu(window_);
            menu.addActions(actions_);
            // The window's own help entry ends the menu.
            if (auto* help = window_->findChild<QAction*>(QStringLiteral("ContextHelpAction"),
                                                          Qt::FindDirectChildrenOnly)) {
                menu.addSeparator();
                menu.addAction(help);
            }
            menu.exec(e->globalPos());
            // Stops the event here, so the window's own context menu handler does not run as well.
            return true;
        }
        return false;
    }

private:
    QWidget* window_;
    QList<QAction*> actions_;
};

// The page and the picture show the window at its normal size, whatever the zoom: the window
// is drawn through a painter scaled back by the zoom.
QSize normalSize(const QWidget* window) {
    // At a zoom of 1.5, a window of 900 × 600 gives 600 × 400.
    return (QSizeF(window->size()) / Zoom::factor()).toSize();
}

void renderAtNormalSize(QWidget* window, QPainter& painter) {
    // This scale multiplies the one the caller has already set on the painter, so callers reason
    // in normal-size units only.
    painter.scale(1 / Zoom::factor(), 1 / Zoom::factor());
    window->render(&painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

} // namespace

QImage windowImage(QWidget* window) {
    // Two pixels for each normal-size unit keep the text sharp: 600 × 400 gives 1200 × 800 pixels.
    // The pixel ratio set next makes the painter still work in 600 × 400 units, so it must precede
    // the painter.
    QImage image(normalSize(window) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels until it is filled.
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
    // In device pixels, so every length below is derived from it: an A4 page with 15 mm margins at
    // 300 dpi is about 2126 wide, which makes unit about 11.8 and the heading 70 pixels high.
    const QRect page = painter.viewport();
    const double unit = page.width() / 180.0; // the page is about 180 mm wide within its margins

    QFont heading(QStringLiteral("DejaVu Sans"));
    // A pixel size must be at least 1, which a very coarse device could otherwise miss.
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
    // The smallest ratio wins, so the window keeps its shape and fits both ways. With 2126 pixels
    // of width at 300 dpi, a window 800 wide gets at most 2.66; one 300 wide would get 7.09 but is
    // held to 2 × 300 / 96 = 6.25.
    const double scale = std::min({double(page.width()) / normal.width(),
                                   double(page.bottom() - top) / normal.height(),
                                   2.0 * device.logicalDpiX() / 96.0});
    // Translating comes first because the offset is in device pixels; after scale() it would be
    // multiplied too.
    painter.translate(page.left(), top);
    painter.scale(scale, scale);
    renderAtNormalSize(window, painter);
    return painter.end();
}

bool savePdf(QWidget* window, const QString& file) {
    const auto failure = writeSafely(file, [window](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(window->windowTitle());
        writer.setCreator(QStringLiteral("Mathivo"));
        return paintPage(window, writer);
    });
    if (failure)
        showMessage(notWrittenMessage(file, *failure));
    return !failure;
}

void install(QWidget* window) {
    // Not a leak: the window owns the object. Call it once per window, as a second set of actions
    // would make the shortcuts ambiguous and Qt would trigger neither.
    new ContextMenu(window);
}

} // namespace SolutionExport
