#pragma once

// Reading and multiplying the probabilities stored as text in the nodes.

#include "core/model/diagram_document.h"

#include <string_view>
#include <vector>

namespace zkr {

// True for the characters read as the decimal separator of a probability text: "." and ",",
// whatever the locale, so that "0,95" typed on a German desktop is 0.95 as "0.95" is.
constexpr bool isDecimalSeparator(int c)
{
    return c == '.' || c == ',';
}

// The number that the text starts with, 0 when it starts with none. "." and "," are the decimal
// separator whatever the locale (isDecimalSeparator); blanks, tabs and line feeds are skipped wherever they stand
// (" 1 5" reads as 15, "0. 5" as 0.5); an optional sign and digits with an optional fraction are
// read; reading stops at the first character that cannot continue the number, a letter
// included ("1/2" and "1e2" read as 1, "1.2,3" as 1.2, "abc" as 0). A number too large for a double reads as an
// infinity, one too small as 0. Never fails.
double leadingNumber(std::string_view text);

// The probability of the branch that leads to the node: the leading number of `value`, or for a
// fraction the leading number of `value` divided by that of `denominator` (0 when the
// denominator does not read as a number above 0). A node of another kind than Fraction reads
// like a decimal one.
double branchFactor(const DiagramNode &node);

// x (greater than 0) rounded to n significant digits with ties to the even neighbour
// (0.03125 gives 0.0312, 0.1875 gives 0.188), given as the double nearest to the rounded
// decimal, so that it prints as that decimal (0.0312, not 0.031200000000000002). Other values of
// x (0, negative, infinite, NaN) are given back unchanged.
double roundSignificant(double x, int n);

// The product of the branch probabilities from the node up to the root, multiplied in that
// order, rounded to 3 significant digits; 0 when the product is not above 0. 1 for the root
// (index 0), 0 for an index outside the table.
double pathProbability(const DiagramDocument &document, int index);

// pathProbability of every node, the root included (index 0), bit for bit, in one pass over
// the table: time linear in the number of nodes for every path whose products stay inside the
// normal range of doubles (1E-308 to 1E+308); a path that leaves it is multiplied out on its own.
std::vector<double> pathProbabilities(const DiagramDocument &document);

}  // namespace zkr
