/*
 * Joins label rectangles and tests them against the diagram area, on corner coordinates alone.
 */
#include "core/render/label_box.h"

#include <algorithm>

namespace zkr {

LabelBox LabelBox::united(const LabelBox &other) const
{
    // Otherwise the default zeros of an empty box could stretch the union to the origin.
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

bool insideArea(const LabelBox &box, double width, double height)
{
    return box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height;
}

}  // namespace zkr
