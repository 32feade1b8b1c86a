#pragma once

#include "core/model/diagram_document.h"
#include "core/render/diagram_renderer.h"
#include "core/model/twips_per_pixel.h"

#include <optional>

namespace zkr {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize &) const = default;
};

inline constexpr PixelSize kLeastFitSize{500, 500};

// The smallest diagram size in whole pixels, never below least (the default 500 x 500) and never
// above most, at which no two labels overlap and none reaches past the diagram area, with the
// probabilities placed as the renderer places them. Smallest means the least area, then the
// least width. Nothing when even the largest size crowds some labels. The size is found by
// searching: a larger size never crowds labels that a smaller one keeps free, except where a
// sliding label happens to land worse, and the answer is always a size that was checked.
std::optional<PixelSize> fitSizeToLabels(const DiagramDocument &document, TwipsPerPixel tpp,
                                         PixelSize most, RenderOptions options = {},
                                         PixelSize least = kLeastFitSize);

// The size "Grow to Fit" takes at `now`: what fitSizeToLabels finds from `now` up to `most`,
// when that is larger; nothing when the labels are free at `now` or no size up to `most` frees
// them, the size then staying as it is.
std::optional<PixelSize> grownSize(const DiagramDocument &document, TwipsPerPixel tpp, PixelSize most,
                                   RenderOptions options, PixelSize now);

}  // namespace zkr
