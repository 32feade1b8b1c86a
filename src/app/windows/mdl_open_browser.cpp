/*
 * Hands web addresses to the desktop's browser and supplies the project's own.
 */
#include "app/windows/mdl_open_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace zkr {

QString browserAddress(const QString &address)
{
    // Only the first four letters are compared, in either case, so https passes unchanged too.
    if (address.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return address;
    return QStringLiteral("http://") + address;
}

bool openInBrowser(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(browserAddress(address), QUrl::TolerantMode));
}

QString projectWebsite()
{
    return QStringLiteral(ZKR_WEBSITE);
}

}  // namespace zkr
