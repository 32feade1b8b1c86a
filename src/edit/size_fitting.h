#pragma once

#include "core/model/twips_per_pixel.h"
#include "core/render/fit_size.h"

namespace zkr::edit {

// The largest diagram the drawing surface shows, in pixels.
PixelSize largestOnSurface(TwipsPerPixel tpp);

class EditContext;

// "Fit Size to Labels": sets the diagram's width and height to the smallest size, in whole
// pixels, never below 500 x 500 and never beyond the drawing surface, at which no two labels
// overlap and none is cut at the edges. Like the end of a resize drag it records an undo point,
// marks the document unsaved and redraws the edit view; a size that is already the fitted one
// changes nothing. When no size on the surface frees every label, the status line says so and
// the diagram keeps its size.
void fitSizeToLabels(EditContext &context);

// The largest diagram the drawing surface shows: a resize drag stops 20 twips short of its
// right edge and at its bottom.
PixelSize largestOnSurface(TwipsPerPixel tpp);

// "Grow to Fit", after a tree operation and before its undo point: when the labels crowd at the
// current size, the diagram takes the least larger size that keeps them free, up to the largest
// the drawing surface shows. It never shrinks, says nothing, and leaves a size that no larger
// one mends as it is.
void growToFit(EditContext &context);

}  // namespace zkr::edit
