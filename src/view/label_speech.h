#pragma once

#include "core/model/diagram_document.h"
#include "core/render/path_ends.h"

#include <QString>

namespace zkr {

// What a screen reader says for a label of the edit view, from the node's place in the tree:
// a name that tells which label it is and a description with the node's number and level.
struct LabelSpeech {
    QString name;
    QString description;
};

// The caption of `node`: "Caption of Heads, then Tails" (the captions from the top level
// down to the node; an empty one reads "unnamed").
LabelSpeech captionSpeech(const DiagramDocument &document, int node);

// The probability of the branch to `node`, with its value and the path probability as the
// screen shows it: "Probability of Tails after Heads: 1/2, path 1/4". The path reads as a
// fraction when the path ends show fractions, or, with them off, when the branch is a
// fraction; as the path ends' decimal otherwise. `part` is the Tag's letter: "M" the decimal,
// "T" the numerator, "B" the denominator of a fraction.
LabelSpeech probabilitySpeech(const DiagramDocument &document, int node, QChar part,
                              PathEnds shown = PathEnds::Off);

// Either of the two by a label's Tag ("12S", "3M", "3T", "3B"); empty for a Tag that names
// no node.
LabelSpeech labelSpeech(const DiagramDocument &document, const QString &tag, PathEnds shown = PathEnds::Off);

// What a caption's name adds for the count below its node: ", 95 of 1000 cases"; a count not
// whole loses its mark. Empty when the node shows no count.
QString countSpeech(const QString &count, const QString &cases);

// The box in which a node's count is typed: "Count of Heads, then Tails"; the root's (node 0)
// is "Number of cases".
QString countBoxName(const DiagramDocument &document, int node);

// The root dot, which adds a top-level branch.
QString rootDotName();

}  // namespace zkr
