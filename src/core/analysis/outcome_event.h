#pragma once

// Events: sets of outcomes (real leaves), chosen by rows or by the captions along the paths.

#include "core/model/diagram_document.h"

#include <string>
#include <vector>

namespace zkr {

// The outcomes of an event as their leaf indices, in tree order (as realLeaves gives them).
using OutcomeEvent = std::vector<int>;

// "Every outcome whose path passes through a node with this caption": the caption as typed,
// matched exactly, at one level (1 is the top level) or at any level (level 0).
struct CaptionChoice {
    std::string caption;
    int level = 0;
    bool operator==(const CaptionChoice &) const = default;
};

// The outcomes whose path holds a real node with the chosen caption.
OutcomeEvent outcomesThrough(const DiagramDocument &document, const CaptionChoice &choice);

// Whether some real node carries the chosen caption.
bool captionInTree(const DiagramDocument &document, const CaptionChoice &choice);

// The distinct captions of the real nodes, in table order; with a level, only those at it.
std::vector<std::string> captionsOf(const DiagramDocument &document, int level = 0);

// The number of levels that hold real nodes.
int realDepth(const DiagramDocument &document);

// Set operations on events of the same document; results in tree order.
OutcomeEvent unionOf(const DiagramDocument &document, const OutcomeEvent &a, const OutcomeEvent &b);
OutcomeEvent intersectionOf(const DiagramDocument &document, const OutcomeEvent &a, const OutcomeEvent &b);
OutcomeEvent complementOf(const DiagramDocument &document, const OutcomeEvent &a);

}  // namespace zkr
