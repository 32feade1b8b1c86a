#pragma once

// Gaps: labels that a worksheet leaves blank for the student to fill in. Each node carries its
// gaps as bits; the answer key shows every label whatever the bits say.

#include "core/model/diagram_document.h"

#include <optional>
#include <string>
#include <vector>

namespace zkr {

enum GapMark : unsigned {
    GapCaption = 1,      // the node's caption
    GapProbability = 2,  // the probability on the branch into the node
    GapProduct = 4,      // the path probability after a leaf
};

// Every bit a gap can have; the others are not stored.
inline constexpr unsigned kAllGaps = GapCaption | GapProbability | GapProduct;

inline bool hasGap(const DiagramNode &node, GapMark mark)
{
    return (node.gaps & mark) != 0;
}

// Which labels a rule marks: all probabilities or those of one level, the last branch of every
// group of two or more (the complement the student works out), all captions or those of one
// level, all path products, or every label of one node.
struct GapRule {
    enum class Kind { Probabilities, Complements, Captions, Products, Node };
    Kind kind = Kind::Probabilities;
    int level = 0;  // Probabilities and Captions: 0 for every level
    int node = 0;   // Node only
};

// probabilities, probabilities:LEVEL, complements, captions, captions:LEVEL, products or a node
// number; nothing after setting error to a message for the user.
std::optional<GapRule> parseGapRule(const std::string &text, std::string &error);

struct NodeGaps {
    int node = 0;
    unsigned gaps = 0;
};

// The real nodes whose gaps the rule changes, with their new gaps: the rule's marks added
// (blank) or taken away (unblank). Dummy nodes never carry gaps.
std::vector<NodeGaps> gapsAfterRule(const DiagramDocument &document, const GapRule &rule, bool blank);
// The same for several rules at once, each node once with its marks after all of them.
std::vector<NodeGaps> gapsAfterRules(const DiagramDocument &document, const std::vector<GapRule> &rules, bool blank);

}  // namespace zkr
