#pragma once

#include <QPalette>

namespace zkr {

// The diagram area's palette: a white worksheet with black text whatever the desktop's
// colours, keeping only the desktop's selection colours. Everything outside the diagram area
// (bars, status line, dialogs) keeps the desktop palette.
QPalette paperPalette(const QPalette &desktop);

}  // namespace zkr
