#pragma once

class QTextDocument;
class QWidget;

// A window's contents drawn at a zoom factor (toolkit/zoom.h), from the normal look of each
// control (toolkit/normallook.h).
namespace Zoom {

// Shows what lies in `root` at a zoom factor: root and every control it holds at its normal
// look times the factor (toolkit/normallook.h), a computed value fitted again, and the text
// of a rich-text document at its normal sizes times the factor.
void showContentsAt(QWidget* root, double factor);
// Writes every font size of a document's text at its normal size times `factor`; the sizes it
// is first given are its normal ones (a sheet read at the normal size).
void zoomDocumentText(QTextDocument& document, double factor);

} // namespace Zoom
