#pragma once

// A quick look for labels that certainly crowd a diagram, without placing its probabilities:
// captions stand at their nodes and never slide, so two captions that overlap crowd the diagram
// wherever the other labels go. Cheap enough to run before every full check.

#include "core/model/diagram_document.h"
#include "core/render/diagram_renderer.h"
#include "core/render/geometry.h"
#include "core/render/label_measure.h"

#include <vector>

namespace zkr {

// Whether two captions shown in one column overlap, their boxes (both views together) measured
// as LabelLayout measures them with `measure` at `positions`. True means crowdedLabels reports
// them in the layout at those places, and in the layout at the places of any other end room
// (nodePositions' endRoom), which moves the columns but none of the captions of one column
// apart; false tells nothing: labels may still crowd.
bool captionColumnsCollide(LabelMeasure &measure, const DiagramDocument &document,
                           const std::vector<NodePoint> &positions, RenderOptions options);

// The same for two captions of one row (an only child stands in line with its parent), for the
// layout at exactly those places.
bool captionRowsCollide(LabelMeasure &measure, const DiagramDocument &document,
                        const std::vector<NodePoint> &positions, RenderOptions options);

}  // namespace zkr
