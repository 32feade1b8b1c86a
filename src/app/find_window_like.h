#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace zkr {

// Searches the windows below `startWindow` (all top-level windows for nullptr) depth first,
// each window's children before the window itself, processing pending events on the way.
// A window matches when its title matches `titlePattern` (wildcardMatch), its class name matches
// `classPattern` and, when `id` is given, its object name equals it. Matches are appended to
// `found` in visiting order; returns their number.
int findWindowLike(QList<QWidget *> &found, QWidget *startWindow, const QString &titlePattern,
                   const QString &classPattern, const std::optional<QString> &id = std::nullopt);

}  // namespace zkr
