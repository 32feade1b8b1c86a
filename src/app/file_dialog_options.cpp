/*
 * Converts "|"-separated filter texts into Qt name filters and helps with what follows from the
 * chosen one: its position in the list, its extension, and the file name completed with it.
 * Patterns are split into tokens before they are compared or joined again, so differences in
 * separators and letter case do not matter.
 */
#include "file_dialog_options.h"

#include <QRegularExpression>

namespace zkr {

namespace {

QStringList patternTokens(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

bool sameTokens(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

QString nameFilter(QString description, const QString &pattern)
{
    // `given` keeps the patterns as written, because the description has to be compared with "*.*"
    // and not with the "*" that replaces it.
    const QStringList given = patternTokens(pattern);
    QStringList tokens;
    for (const QString &token : given)
        tokens << (token == QLatin1String("*.*") ? QStringLiteral("*") : token);
    if (tokens.isEmpty())
        tokens << QStringLiteral("*");

    description = description.trimmed();
    const qsizetype open = description.lastIndexOf(u'(');
    if (description.endsWith(u')') && open >= 0) {
        const QString group = description.mid(open + 1, description.size() - open - 2);
        // A group that differs from the patterns is part of the description: "Drawings (old)" with
        // "*.zkr" becomes "Drawings (old) (*.zkr)".
        if (sameTokens(patternTokens(group), given))
            description = description.left(open).trimmed();
    }
    const QString patterns = tokens.join(u' ');
    return description.isEmpty() ? patterns : description + QStringLiteral(" (") + patterns + u')';
}

}  // namespace

QStringList nameFiltersFromFilterText(const QString &filterText)
{
    const QStringList parts = filterText.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].trimmed().isEmpty() && parts[i + 1].trimmed().isEmpty())
            continue;
        filters << nameFilter(parts[i], parts[i + 1]);
    }
    return filters;
}

int filterPosition(int filterIndex, int count)
{
    return filterIndex >= 1 && filterIndex <= count ? filterIndex - 1 : 0;
}

QString filterExtension(const QString &nameFilter)
{
    // The excluded characters make "(*.png *.jpg)", "(*)" and "(*.tar.gz)" fail to match, while
    // "(*.svg)" captures "svg".
    static const QRegularExpression single(QStringLiteral("\\(\\*\\.([^*?.;() ]+)\\)$"));
    const QRegularExpressionMatch match = single.match(nameFilter.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

QString withDefaultExtension(const QString &path, QString extension)
{
    while (extension.startsWith(u'.'))
        extension.remove(0, 1);
    // Just the part after the last slash is tested for a dot: "/a.b/tree" with "svg" becomes
    // "/a.b/tree.svg". Without a slash, -1 + 1 starts at the beginning.
    const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
    if (extension.isEmpty() || fileName.isEmpty() || fileName.contains(u'.'))
        return path;
    return path + u'.' + extension;
}

}  // namespace zkr
