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

// Whether two captions shown in one column or one row overlap, their boxes (both views
// together) measured as LabelLayout measures them with `measure` at `positions`, the places that
// layout takes. True means crowdedLabels of that layout reports them; false tells nothing:
// labels may still crowd.
bool captionsCollide(LabelMeasure &measure, const DiagramDocument &document,
                     const std::vector<NodePoint> &positions, RenderOptions options);

}  // namespace zkr
