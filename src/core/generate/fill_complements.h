#pragma once

// Fill Complements: the one empty branch of a group, written as 1 minus the others.

#include "core/base/sentence.h"
#include "core/model/document_writer.h"

#include <string>

namespace zkr {

struct ComplementReport {
    int filled = 0;   // branches written
    int overOne = 0;  // groups left empty because their other branches add up to more than 1
};

// In every group of real sibling branches where exactly one probability is empty and every
// other reads wholly as a number (a decimal such as 0.3, a fraction such as 1/3), writes into the
// empty one 1 minus the sum of the others, exactly: a fraction when any other is a fraction (over
// their common denominator when they share one, as 3/6 after 2/6 and 1/6; else reduced), a
// decimal otherwise. A group whose others add up to more than 1 stays as it is and is counted.
// Nothing else changes.
ComplementReport fillComplements(DocumentWriter &writer);

// The report in one line: "Filled 2 complements", "...; 1 group left empty: its other branches
// add up to more than 1", or "No complement to fill".
Sentence complementMessage(const ComplementReport &report);

}  // namespace zkr
