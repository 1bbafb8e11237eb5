#pragma once

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// The worked solution of a window, taken out of it: as a picture for the clipboard, or as an
// A4 page (the window's title and the date on top, then the window drawn as vectors, so that
// every line of the solution stays selectable text) for a PDF file or a printer. Nothing of it
// changes what the window shows.
namespace SolutionExport {

// The window at twice its normal size, whatever the zoom (the page too is the same at every zoom).
QImage windowImage(QWidget* window);
void copyWindowImage(QWidget* window);
// Lays the page out on any paged device (a PDF writer, a printer); false when the device
// cannot be painted on.
bool paintPage(QWidget* window, QPagedPaintDevice& device);
// Replaces the file only once the whole document is written; otherwise the old file stays and
// a message says why. False when the file was not written.
bool savePdf(QWidget* window, const QString& file);
// The window as a vector drawing, its texts kept as text, written the same safe way (the file
// that was there stays unless the whole drawing is written).
bool saveSvg(QWidget* window, const QString& file);

// The window's context menu and shortcuts: "Copier l'image de la fenêtre", "Copier la solution
// (texte)" (Ctrl+Shift+C, toolkit/solutiontext.h), "Enregistrer la solution en PDF…"
// (Ctrl+Shift+S), "Enregistrer l'image (SVG)…", "Imprimer la solution…" (Ctrl+P), then the zoom's
// "Agrandir", "Réduire" and "Taille normale" (toolkit/zoom.h). The menu shows every action the
// window holds, so the commands added later (step by step) join it; the help entry ends it.
void install(QWidget* window);

} // namespace SolutionExport
