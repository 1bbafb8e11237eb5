// Stands in for the sheet's pages until they are laid out: one page per version, its title,
// its questions and its code in the footer.
#include "exercises/sheetpages.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace SheetPages {

bool paint(const Exercises::Sheet& sheet, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Painting begins on the device's first page, so a new page is asked for only from the second
    // version on: three versions call newPage twice.
    for (std::size_t v = 0; v < sheet.versions.size(); ++v) {
        if (v > 0)
            device.newPage();
        const QRect page = painter.viewport();
        // Sizes follow the page height in device pixels, whatever the resolution: a height of 3300
        // gives lines of 82 and letters of 54.
        const int line = page.height() / 40;
        QFont font(QStringLiteral("DejaVu Sans"));
        // Under 80 pixels of height the division gives 0, which setPixelSize does not accept,
        // hence the floor of 1.
        font.setPixelSize(qMax(1, line * 2 / 3));
        painter.setFont(font);
        int y = page.top();
        const auto write = [&](const QString& text) {
            painter.drawText(QRect(page.left(), y, page.width(), line), Qt::AlignLeft, text);
            y += line;
        };
        write(sheet.choices.title);
        write(sheet.choices.classAndDate);
        for (const Exercises::Exercise& e : sheet.versions[v].exercises)
            write(e.question);
        // Placed from the page's bottom, not from y, so the number of questions does not move it.
        painter.drawText(QRect(page.left(), page.bottom() - line, page.width(), line),
                         Qt::AlignCenter, Exercises::sheetFooter(sheet.code, int(v), 1, 1));
    }
    return painter.end();
}

WriteOutcome writePdf(const Exercises::Sheet& sheet, const QString& file) {
    return writeSafely(file, [&sheet](QIODevice& device) {
        QPdfWriter writer(&device);
        // Page size and resolution must be set before paint begins, since its layout is computed
        // from the resulting viewport.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(sheet.choices.title);
        writer.setCreator(QStringLiteral("Mathivo"));
        return paint(sheet, writer);
    });
}

} // namespace SheetPages
