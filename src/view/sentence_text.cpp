/*
 * Translates the pattern while it still has its placeholders, so the values never affect the
 * lookup.
 */
#include "view/sentence_text.h"

#include <QCoreApplication>

namespace zkr {

QString sentenceText(const Sentence &sentence)
{
    if (sentence.empty())
        return {};
    const QString pattern = QCoreApplication::translate(kSentenceContext, sentence.pattern);
    return QString::fromStdString(filledPattern(pattern.toStdString(), sentence.values));
}

}  // namespace zkr
