#pragma once

namespace zkr {

// The display's twips per pixel on each axis (15 at 96 dots per inch). Files store the diagram
// size in pixels, the document in twips.
struct TwipsPerPixel {
    double x = 15;
    double y = 15;
};

}  // namespace zkr
