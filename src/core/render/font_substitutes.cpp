/*
 * Gives classic desktop faces a substitute and finds the family a face is really drawn with.
 * Registration has to come before the lookup, which otherwise doesn't find that substitute.
 */
#include "core/render/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace zkr {

void registerFontSubstitutes()
{
    const QStringList alike{QStringLiteral("DejaVu Sans")};
    for (const char *face : {"Verdana", "Tahoma", "MS Sans Serif"}) {
        if (QFont::substitutes(QLatin1String(face)) != alike)
            QFont::insertSubstitutions(QLatin1String(face), alike);
    }
}

QString drawnFamily(const QString &face)
{
    if (face.isEmpty() || QFontDatabase::hasFamily(face))
        return face;
    for (const QString &substitute : QFont::substitutes(face)) {
        // The substitutes are kept in lower case; the family's own spelling is the database's.
        if (QFontDatabase::hasFamily(substitute))
            return QFontInfo(QFont(substitute)).family();
    }
    // QFontInfo reports the family that was matched, whereas QFont only repeats the name asked
    // for.
    return QFontInfo(QFont(face)).family();
}

}  // namespace zkr
