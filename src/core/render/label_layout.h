#pragma once

#include "core/model/diagram_document.h"
#include "core/render/diagram_renderer.h"
#include "core/render/geometry.h"
#include "core/render/label_box.h"
#include "core/render/label_measure.h"
#include "core/render/count_labels.h"
#include "core/render/path_ends.h"

#include <QString>

#include <vector>

namespace zkr {

// One label of a diagram and the room it takes in the edit view and the print view together.
struct PlacedLabel {
    enum Kind { Caption, Probability, RootDot, PathEnd, Count };
    Kind kind;
    int node;      // the node it belongs to (0 for the root dot)
    LabelBox box;
};

// Where every label of a diagram goes, measured as the renderer measures it: captions at their
// nodes, the root dot, the path probabilities after the leaves when shown, and each probability at the middle of its branch or, where that place
// overlaps another label, slid along the branch to the nearest free place (placeSlidingLabels).
// Both views and the editors take the probabilities' places from here, so a label is typed
// where it prints. Keeps nothing of the document.
class LabelLayout {
public:
    // ends: the path probabilities drawn after the leaves, or nullptr when none are.
    // counts: those the options show, when they are at hand (else made here).
    LabelLayout(LabelMeasure &measure, const DiagramDocument &document,
                const std::vector<NodePoint> &positions, RenderOptions options,
                const PathEndLabels *ends = nullptr, const CountLabels *counts = nullptr);

    // The centre of the node's probability label: the branch midpoint unless it moved.
    NodePoint probabilityCentre(int node) const;
    // Every label shown, in no particular order.
    const std::vector<PlacedLabel> &labels() const { return m_labels; }

    // A probability label keeps this many pixels of paper between itself and every other label
    // in both views: the boxes grown by it on every side do not overlap, so two labels stand
    // at least twice this far apart.
    static constexpr double kClearancePixels = 1;
    // The box grown (or shrunk back) by the clearance; an empty box stays empty.
    LabelBox withClearance(const LabelBox &box) const;
    LabelBox withoutClearance(const LabelBox &box) const;

private:
    double m_clearanceX = 0, m_clearanceY = 0;
    std::vector<NodePoint> m_centres;  // by node; the midpoint where nothing moved
    std::vector<PlacedLabel> m_labels;
};

// Whether the count below a node stands under a caption (as the renderer places it).
bool countUnderCaption(const DiagramDocument &document, int node, RenderOptions options);

// The caption a node shows, if any: its caption, or its number in the node-number display.
bool shownCaption(const DiagramDocument &document, int node, RenderOptions options, QString *text);

// The labels that overlap another label, or come closer to a probability than its clearance, or
// reach past the diagram area's edges, each once.
std::vector<PlacedLabel> crowdedLabels(const LabelLayout &layout, const DiagramDocument &document);

}  // namespace zkr
