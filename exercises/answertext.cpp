/*
 * Prepares a pupil's text for comparison, trimming the blanks around it and then folding letter
 * case and accents so that differently typed words match.
 */
#include "exercises/answertext.h"

#include "common/numberformat.h"

namespace Answers {

bool isAnswerBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' ||
           numberFormat().isGroupSeparator(c);
}

QString withoutOuterBlanks(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && isAnswerBlank(text[begin]))
        ++begin;
    while (end > begin && isAnswerBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString foldedWord(const QString& text) {
    // Form D splits "é" into "e" and a combining mark, which the loop below drops; it leaves "²"
    // whole, so "cm²" does not fold to "cm2".
    const QString decomposed =
        withoutOuterBlanks(text).toLower().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded;
}

} // namespace Answers
