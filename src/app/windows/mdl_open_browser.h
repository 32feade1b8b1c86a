#pragma once

#include <QString>

namespace zkr {

// The address as it goes to the browser: "http://" put in front unless it already begins with
// "http" in any letter case.
QString browserAddress(const QString &address);

// Asks the desktop to open the address in the browser; true when the desktop accepted it.
bool openInBrowser(const QString &address);

// The project web site, a build setting (ZKR_WEBSITE).
QString projectWebsite();

}  // namespace zkr
