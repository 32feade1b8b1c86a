/*
 * Builds the line by appending to a prefix that ends in a space, so a first switch follows two
 * spaces: "v3.2  -debug".
 */
#include "app/windows/version_line.h"

namespace zkr {

QString versionLine(const QString &version, const AppState &state)
{
    QString line = QStringLiteral("v") + version + QLatin1Char(' ');
    if (state.showNodeIds)
        line += QStringLiteral(" -nodeids");
    if (state.showDummies)
        line += QStringLiteral(" -dummies");
    if (state.debugMode)
        line += QStringLiteral(" -debug");
    // The folder shows even when debug mode is off.
    if (!state.debugFolder.empty())
        line += QLatin1Char(':') + QString::fromStdString(state.debugFolder);
    return line;
}

}  // namespace zkr
