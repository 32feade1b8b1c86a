#pragma once

#include "core/model/diagram_document.h"
#include "core/render/diagram_renderer.h"
#include "core/render/label_layout.h"
#include "core/render/paint_surface.h"
#include "core/model/twips_per_pixel.h"

#include <QImage>

#include <vector>

namespace zkr {

// Lays labels out as the renderer does on a picture of the given resolution, without drawing:
// for checking a diagram's labels and for fitting its size to them. Keeps the text widths it
// has measured from one document to the next.
class LabelProbe {
public:
    explicit LabelProbe(TwipsPerPixel tpp);

    LabelLayout layOut(const DiagramDocument &document, RenderOptions options = {});
    // The labels that overlap another or reach past the diagram area (crowdedLabels).
    std::vector<PlacedLabel> crowded(const DiagramDocument &document, RenderOptions options = {});

private:
    TwipsPerPixel m_tpp;
    QImage m_image;  // only its resolution matters
    TextWidths m_widths;
};

}  // namespace zkr
