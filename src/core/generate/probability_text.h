#pragma once

// A probability as the user types it, turned into the texts a node keeps, the way the
// probability editors store them.

#include "core/base/sentence.h"
#include "core/model/diagram_document.h"
#include "core/model/document_writer.h"

#include <optional>
#include <string>
#include <string_view>

namespace zkr {

// The texts of one branch probability: a decimal keeps its text in `value`, a fraction "a/b" its
// numerator in `value` and its denominator in `denominator`.
struct ProbabilityText {
    bool fraction = false;
    std::string value;
    std::string denominator;

    bool operator==(const ProbabilityText &) const = default;
};

// True for digits only, at least one.
bool allDigits(std::string_view text);
// True for a plain decimal: digits with at most one "." and at least one digit ("0.25", ".5", "1").
bool isDecimalText(std::string_view text);

// A typed probability that reads as a number: a decimal such as 0.25 (or 0,25) or a fraction such
// as 1/4 (dots dropped from a fraction, as the editors do), at most kProbabilityTextLimit
// characters per field. Nothing, with `error` set to a sentence for the user, for anything else.
std::optional<ProbabilityText> parseProbability(const std::string &text, Sentence &error);

// The probability as a node stores it: its value, denominator and kind.
ProbabilityTexts storedTexts(const ProbabilityText &probability);

}  // namespace zkr
