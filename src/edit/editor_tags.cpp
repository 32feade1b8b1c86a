/*
 * Builds and reads the tags that tie an editor to its node; a tag without a usable number reads as
 * 0.
 */
#include "edit/editor_tags.h"

#include <limits>

namespace zkr::edit {

int tagLeadingNumber(const QString &tag)
{
    int i = 0;
    while (i < tag.size() && tag[i].isSpace())
        ++i;
    long long value = 0;
    // The limit is checked after each digit, so a long run cannot overflow value.
    for (; i < tag.size() && tag[i] >= u'0' && tag[i] <= u'9'; ++i) {
        value = value * 10 + (tag[i].unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return 0;  // no node has such an index
    }
    return int(value);
}

QString captionTag(int node)
{
    return QString::number(node) + QLatin1Char('S');
}

int captionTagIndex(const QString &tag)
{
    QString rest = tag;
    rest.remove(QLatin1Char('S'));
    bool ok = false;
    const short index = rest.trimmed().toShort(&ok);
    return ok ? index : 0;
}

QString probabilityTagRole(const QString &tag)
{
    QString role = tag;
    // A leading zero survives: "012T" loses "12" and gives "0T".
    role.remove(QString::number(tagLeadingNumber(tag)));
    return role;
}

}  // namespace zkr::edit
