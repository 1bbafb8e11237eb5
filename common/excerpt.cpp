/*
 * Prepares typed text for quoting in messages without splitting a surrogate pair. The excerpt is
 * built one character at a time, each one or two UTF-16 units long, and characters that draw
 * nothing are replaced by their code. The same length rule serves to pick out a single character.
 */
#include "common/excerpt.h"

namespace {
// A surrogate without its partner counts as one unit, so a walk through malformed text still
// advances.
qsizetype characterLength(const QString& text, qsizetype i) {
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

char32_t codePointAt(const QString& text, qsizetype i, qsizetype length) {
    return length == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
}

// Characters that take no room on screen, or would break the message's line.
bool isInvisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format: // zero-width spaces and joiners, soft hyphen, direction marks
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // Fillers and selectors that draw nothing though they are letters or marks.
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x2800 || c == 0x3164 || c == 0xFFA0 ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Pads to at least four hexadecimal digits: a tab gives "<U+0009>".
QString visibleCode(char32_t c) {
    return QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString excerpt(const QString& text, int maxCharacters) {
    QString shown;
    qsizetype i = 0;
    for (int count = 0; i < text.size(); ++count) {
        // Tested only while text remains, so a text of exactly maxCharacters characters gets no
        // "…".
        if (count == maxCharacters)
            return shown + u'…';
        const qsizetype length = characterLength(text, i);
        const char32_t c = codePointAt(text, i, length);
        if (isInvisible(c))
            shown += visibleCode(c);
        else
            shown += QStringView(text).mid(i, length);
        i += length;
    }
    return shown;
}

QString characterAt(const QString& text, qsizetype i) {
    return text.mid(i, characterLength(text, i));
}

qsizetype lastCharacterStart(const QString& text) {
    const qsizetype n = text.size();
    if (n >= 2 && text[n - 1].isLowSurrogate() && text[n - 2].isHighSurrogate())
        return n - 2;
    return n > 0 ? n - 1 : 0;
}
