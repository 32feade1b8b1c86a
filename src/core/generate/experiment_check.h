#pragma once

// What stops an experiment from giving a tree, in words for the user.

#include "core/base/sentence.h"
#include "core/generate/experiment.h"

#include <string>

namespace zkr {

// The caption editor holds at most this many characters.
inline constexpr std::size_t kMaxCaptionChars = 25;
// The most things a bag may hold: more than a class counts out, and its fractions stay short.
inline constexpr int kMaxBagTotal = 9999;

// The first problem of the experiment as one sentence ("The bag is empty."), or an empty text
// when a tree can be made from it (it may still have too many nodes: see countNodes).
Sentence experimentProblem(const Experiment &experiment);

// The problem with one caption as the diagram would show it, or an empty text: too long, holding
// "|", or holding a character diagram files cannot store.
Sentence captionProblem(const std::string &caption);

}  // namespace zkr
