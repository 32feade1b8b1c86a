#pragma once

#include "core/model/diagram_document.h"
#include "core/render/diagram_renderer.h"
#include "core/render/label_layout.h"
#include "core/render/paint_surface.h"
#include "core/model/twips_per_pixel.h"

#include <QImage>

#include <vector>

namespace zkr {

// The path ends of one document tried at many sizes (each time shown alike, at one resolution),
// kept while its width stays: they take long to work out and the height plays no part in them.
class PathEndsByWidth {
public:
    const PathEndLabels &at(const DiagramDocument &document, PathEnds shown, TwipsPerPixel tpp);

private:
    double m_width = -1;
    PathEndLabels m_ends;
};

// Lays labels out as the renderer does on a picture of the given resolution, without drawing:
// for checking a diagram's labels and for fitting its size to them. Keeps the text widths it
// has measured from one document to the next.
class LabelProbe {
public:
    explicit LabelProbe(TwipsPerPixel tpp);

    LabelLayout layOut(const DiagramDocument &document, RenderOptions options = {});
    // The labels that overlap another or reach past the diagram area (crowdedLabels).
    std::vector<PlacedLabel> crowded(const DiagramDocument &document, RenderOptions options = {});
    // Whether two captions of one column or row overlap (captionsCollide of crowding_bound.h): a sure
    // sign of crowded labels, found without placing the probabilities.
    // ends: as for labelsFree.
    bool captionsCollide(const DiagramDocument &document, RenderOptions options = {}, PathEndsByWidth *ends = nullptr);
    // Whether no label is crowded: crowded() finds none, answered without a layout where the
    // captions already collide. ends: where the path ends of this document are kept from one
    // size to the next, or nullptr.
    bool labelsFree(const DiagramDocument &document, RenderOptions options = {}, PathEndsByWidth *ends = nullptr);

private:
    class Setting;

    TwipsPerPixel m_tpp;
    QImage m_image;  // only its resolution matters
    TextWidths m_widths;
};

}  // namespace zkr
