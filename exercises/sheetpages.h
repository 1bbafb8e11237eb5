#pragma once

#include "common/safewrite.h"
#include "exercises/sheet.h"

#include <QString>

class QPagedPaintDevice;

// The pages of an exercise sheet, for a PDF file or a printer: for each version its exercise
// pages, then its correction pages, each page with the sheet's code in its footer.
namespace SheetPages {

// Makes the device's pages A4 with the sheet's margins (15 mm), as a printer or a preview must
// be before the sheet is painted on it, so that they show the pages of the PDF file.
void setUpPages(QPagedPaintDevice& device);

// Paints every page of the sheet on a paged device (a PDF writer, a printer, a preview);
// false when the device cannot be painted on.
bool paint(const Exercises::Sheet& sheet, QPagedPaintDevice& device);

// Writes the sheet as an A4 PDF, safely: the file is replaced only once the whole document is
// written; the outcome says why when it is not.
WriteOutcome writePdf(const Exercises::Sheet& sheet, const QString& file);

} // namespace SheetPages
