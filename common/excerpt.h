#pragma once

#include <QString>

// What a message quotes of a typed text: never half a character, never a whole page.

// The text itself when it has at most maxCharacters characters, else its first
// maxCharacters characters followed by "…". A character that shows nothing (a zero-width
// space, a soft hyphen, a control character) is written as its code, "<U+200B>", so that the
// pupil sees what the box holds.
QString excerpt(const QString& text, int maxCharacters = 40);

// The whole character (one or two UTF-16 units) that starts at index i.
QString characterAt(const QString& text, qsizetype i);

// The index at which the last character of the text starts (0 for an empty text).
qsizetype lastCharacterStart(const QString& text);
