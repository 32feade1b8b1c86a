#pragma once

// Where the probability labels go so that none hides another label: a label whose place at the
// middle of its branch overlaps something slides along its branch to the nearest free place.

#include "core/render/geometry.h"
#include "core/render/label_box.h"
#include "core/model/twips_per_pixel.h"

#include <vector>

namespace zkr {

// A label that may slide along its branch, from the parent's end to the child's end.
struct SlidingLabel {
    NodePoint from;   // the parent's end of the branch
    NodePoint to;     // the child's end
    LabelBox extent;  // the label's box when its centre is at (0, 0)
};

// The centre of every label, in the order given. Labels that overlap nothing at the middle of
// their branch (no fixed box, no other label there) stay exactly there. Each of the others, in
// turn, moves towards the parent or the child, whichever is nearer, to the nearest place in
// whole pixels where it overlaps no fixed box and no label already placed; its centre stays on
// the branch. A label with no free place keeps the middle. Fixed boxes (captions, the root dot)
// never move.
std::vector<NodePoint> placeSlidingLabels(const std::vector<LabelBox> &fixed,
                                          const std::vector<SlidingLabel> &labels,
                                          TwipsPerPixel tpp);

}  // namespace zkr
