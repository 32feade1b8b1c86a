#pragma once

#include "core/model/twips_per_pixel.h"

class QScreen;

namespace zkr {

// The display's twips per pixel on each axis: 1440 over the screen's logical dots per inch
// (15 at 96), the primary screen's when none is given, 15 on an axis with no known resolution.
// The one place the program turns a screen into a scale.
TwipsPerPixel screenTwipsPerPixel(const QScreen *screen = nullptr);

}  // namespace zkr
