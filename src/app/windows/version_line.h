#pragma once

#include "services/app_state.h"

#include <QString>

namespace zkr {

// The about window's version line: "v" + version + " ", then " -nodeids", " -dummies" and
// " -debug" for the switches that are set, in that order, then ":" + the debug folder if any.
QString versionLine(const QString &version, const AppState &state);

}  // namespace zkr
