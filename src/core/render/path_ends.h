#pragma once

// The labels drawn after the real leaves when the view asks for them: each outcome's exact
// path probability, "= 5/14" or "= 0.357".

#include "core/model/diagram_document.h"
#include "core/model/twips_per_pixel.h"

#include <QString>

#include <vector>

namespace zkr {

enum class PathEnds { Off, Fractions, Decimals };

class PathEndLabels {
public:
    PathEndLabels() = default;
    // The labels of the document's real leaves (real nodes without real children) in the
    // probability font. An inexact product is always written as a decimal.
    PathEndLabels(const DiagramDocument &document, PathEnds shown, TwipsPerPixel tpp);

    // The label after node index, or an empty text for a node that has none.
    QString text(int index) const;
    // Twips the labels need beyond the deepest column (for nodePositions' endRoom): the caption
    // editor's half width, a gap and the widest label there, less the right margin.
    double room() const { return m_room; }

    // Gap between a caption and the label after it, in pixels.
    static constexpr int kGapPixels = 4;

private:
    std::vector<QString> m_texts;  // by node index; empty when shown is Off
    double m_room = 0;
};

}  // namespace zkr
