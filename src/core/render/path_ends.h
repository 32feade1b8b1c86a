#pragma once

// The labels drawn after the real leaves when the view asks for them: each outcome's exact
// path probability, "= 5/14" or "= 0.357".

#include "core/model/diagram_document.h"
#include "core/model/document_writer.h"
#include "core/model/exact_value.h"
#include "core/model/twips_per_pixel.h"

#include <QString>

#include <optional>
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

    // Follows a change of the texts of the document the labels were made for, computing again
    // only what depends on the changed labels: a probability the products below it, a caption
    // the place of its own path end. The leaves whose label may look different now; nothing
    // when the labels cannot follow (another shape, not made for this table), which asks for
    // new labels. The room stays: the labels keep the places of the drawing.
    std::optional<std::vector<int>> renew(const DiagramDocument &document, const DocumentChange &change);
    // Twips the labels need beyond the deepest column (for nodePositions' endRoom): the caption
    // editor's half width, a gap and the widest label there, less the right margin.
    double room() const { return m_room; }

    // Gap between a caption and the label after it, in pixels.
    static constexpr int kGapPixels = 4;

private:
    QString textOf(const ExactValue &product) const;
    // The label after a real leaf: its product, or nothing when its path holds no text.
    QString labelOf(int leaf) const;

    PathEnds m_shown = PathEnds::Off;
    std::vector<QString> m_texts;  // by node index; empty when shown is Off
    double m_room = 0;
    // What the renewal walks: every node's product and children (threaded lists), and which
    // nodes are real leaves.
    std::vector<ExactValue> m_products;
    std::vector<int> m_parents;
    std::vector<int> m_firstChild;
    std::vector<int> m_nextSibling;
    std::vector<char> m_leaf;
    std::vector<char> m_hasText;  // whether a box on the node's path holds anything
};

}  // namespace zkr
