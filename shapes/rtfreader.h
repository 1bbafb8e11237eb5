#pragma once

#include <QByteArray>

class QTextDocument;

// Mathivo's own reader of the rich text its formula sheets are written in: groups, code page
// 1252 with \'hh, \uN with \ucN, the font and colour tables, \f \fs \b \i \ul \ulnone \super
// \sub \nosupersub \cf, \par \line \tab, \pard \qc \ql \qr, and ignorable {\*...} destinations
// skipped. Anything else is ignored. The document is built through a text cursor, so the
// sheet's text stays text whatever it holds. Nesting, word and number limits make any input
// end quickly. The whole sheet is read before the document is touched, then goes in as one
// edit, laid out once.
namespace RtfReader {

inline constexpr int kMaxDepth = 64;
inline constexpr int kMaxWordLength = 32;
inline constexpr int kMaxParameterDigits = 10;

// Whether the bytes open as a rich-text document ("{\rtf").
bool isRichText(const QByteArray& rtf);

// Replaces the document's content with the sheet. Returns false, leaving the document as it
// was, for bytes that are not rich text and for a sheet whose own group never closes (cut
// short or broken).
bool read(const QByteArray& rtf, QTextDocument& document);

} // namespace RtfReader
