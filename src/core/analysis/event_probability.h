#pragma once

// The probability of an event with the working a student writes down: each chosen path as the
// product of its branch probabilities, the sum of the products, the total as a reduced fraction
// and as a decimal; and a conditional probability from two such sums.

#include "core/analysis/outcome_event.h"
#include "core/model/diagram_document.h"
#include "core/model/exact_value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zkr {

struct PathTerm {
    int leaf = 0;
    std::string path;                  // the captions along the path, as captionPath gives them
    std::vector<std::string> factors;  // each branch probability as written ("95/100", "4/7")
    ExactValue product;
};

struct EventWorking {
    std::vector<PathTerm> terms;  // in tree order
    ExactValue total;
};

EventWorking eventWorking(const DiagramDocument &document, const OutcomeEvent &event);

// A branch probability as a student copies it into the working: a decimal over its power of
// ten ("0.95" is "95/100"), a fraction as typed ("4/7", not reduced); a text that reads in some
// other way (an exponent, trailing letters) as the reduced fraction of its value.
std::string factorText(const DiagramNode &node);

// An exact value as its reduced fraction, an inexact one as its decimal.
std::string valueText(const ExactValue &value, std::string_view decimalSeparator = ".");
// The value as "117/2000 = 0.0585", or with "≈" when the decimal is rounded; an inexact one
// as "≈ 0.333".
std::string valueWithDecimal(const ExactValue &value, std::string_view decimalSeparator = ".");

// The working as lines of plain text, the event named `name` ("A", "Disease"):
//   Disease, Test positive: 1/100 × 90/100 = 9/1000
//   P(A) = 9/1000 + 99/2000 = 117/2000 = 0.0585
std::string workingText(const EventWorking &working, std::string_view name,
                        std::string_view decimalSeparator = ".");

struct ConditionalWorking {
    EventWorking both;   // A and B
    EventWorking given;  // B
    // P(A and B) / P(B); nothing when P(B) is 0.
    std::optional<ExactValue> conditional;
};

ConditionalWorking conditionalWorking(const DiagramDocument &document, const OutcomeEvent &a,
                                      const OutcomeEvent &given);

// What is shown in place of a number when the condition has probability 0.
inline constexpr const char *kZeroCondition = "cannot condition on an event of probability 0";

// The quotient of two values, exact when both are; nothing when the divisor is 0.
std::optional<ExactValue> quotient(const ExactValue &dividend, const ExactValue &divisor);

// The working of P(A | B): that of P(A and B), that of P(B), then the quotient, or the
// sentence kZeroCondition when P(B) is 0; a blank line between the three.
std::string conditionalText(const ConditionalWorking &working, std::string_view nameA,
                            std::string_view nameB, std::string_view decimalSeparator = ".");

// The name of "A and B" for a working: compound names are bracketed.
std::string jointName(std::string_view nameA, std::string_view nameB);

}  // namespace zkr
