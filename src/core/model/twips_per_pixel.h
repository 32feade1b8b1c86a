#pragma once

namespace zkr {

// The display's twips per pixel on each axis (15 at 96 dots per inch). Every position in a
// document is in twips; a pixel length is stored as that many times the axis' factor.
struct TwipsPerPixel {
    double x = 15;
    double y = 15;
};

}  // namespace zkr
