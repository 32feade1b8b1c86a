#include "app/shellui/wildcard.h"

#include <QRegularExpression>

namespace zkr {

bool wildcardMatch(const QString &text, const QString &pattern)
{
    // Not QRegularExpression::wildcardToRegularExpression: before Qt 6.6 its "*" stops at "/",
    // and window titles hold paths. Everything but the two wildcards matches itself.
    QString expression;
    for (const QChar c : pattern) {
        if (c == u'*')
            expression += QLatin1String(".*");
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression rx(QRegularExpression::anchoredPattern(expression),
                                QRegularExpression::DotMatchesEverythingOption);
    return rx.match(text).hasMatch();
}

}  // namespace zkr
