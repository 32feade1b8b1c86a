#pragma once

#include <QRect>

#include <vector>

namespace zkr {

// Which of a list of rectangles, painted in order with opaque pictures, a later one of exactly
// the same place paints over completely: those need not be painted at all. A crowded diagram
// stacks dozens of labels on each place.
std::vector<char> coveredByLater(const std::vector<QRect> &places);

}  // namespace zkr
