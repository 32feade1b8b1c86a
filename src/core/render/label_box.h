#pragma once

// The rectangle a label takes on the diagram, in twips. Like the painted rectangles it covers
// its left and top edges and stops short of its right and bottom edges, so two boxes that only
// touch share no pixel.

namespace zkr {

struct LabelBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool isEmpty() const { return !(left < right && top < bottom); }
    LabelBox moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // The smallest box holding both; an empty box adds nothing.
    LabelBox united(const LabelBox &other) const;
    bool operator==(const LabelBox &) const = default;
};

// Whether two labels cover a common point: the one test behind placement, the fit of the
// diagram's size and the checks of both. Boxes that only touch, and empty boxes, do not overlap.
inline bool labelsOverlap(const LabelBox &a, const LabelBox &b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left < b.right && b.left < a.right && a.top < b.bottom
           && b.top < a.bottom;
}

// Whether a box lies wholly inside the diagram area (0, 0) to (width, height).
bool insideArea(const LabelBox &box, double width, double height);

}  // namespace zkr
