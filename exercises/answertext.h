#pragma once

#include <QChar>
#include <QString>

// How the answer reader looks at a pupil's text.
namespace Answers {

// A space, a tab, a line break or one of the regional group separators.
bool isAnswerBlank(QChar c);
// The text without the blanks around it.
QString withoutOuterBlanks(const QString& text);
// Lower case, accents dropped ("Degrés" → "degres"), blanks around dropped: how words and
// units are compared.
QString foldedWord(const QString& text);

} // namespace Answers
