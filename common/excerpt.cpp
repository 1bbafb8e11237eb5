#include "common/excerpt.h"

namespace {
qsizetype characterLength(const QString& text, qsizetype i) {
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
}
} // namespace

QString excerpt(const QString& text, int maxCharacters) {
    qsizetype end = 0;
    for (int count = 0; end < text.size(); ++count) {
        if (count == maxCharacters)
            return text.left(end) + u'…';
        end += characterLength(text, end);
    }
    return text;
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
