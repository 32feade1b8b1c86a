#pragma once

#include <QRect>

#include <vector>

namespace zkr {

// The places of the labels of a drawing by the rows of the picture they start in, to find the
// few that meet a small area without looking at every label: a key typed in a large diagram
// paints a few labels again, among a hundred thousand.
class PlaceRows {
public:
    // Indexes the places (empty ones stand for hidden labels and are left out).
    void build(const std::vector<QRect> &places);
    // The indexes of the places that meet the area, in ascending order. The places must be
    // those it was built from.
    void meeting(const std::vector<QRect> &places, const QRect &area, std::vector<int> &found) const;

private:
    int bandOf(int y) const;

    int m_top = 0;         // of the highest place
    int m_tallest = 0;     // the most rows a place takes
    std::vector<std::vector<int>> m_bands;  // of kBandRows rows each, from m_top down
};

// Whether two places share a pixel, for rectangles of no negative size (as QRect::intersects,
// inline: it runs for every label of a large diagram).
inline bool placesMeet(const QRect &a, const QRect &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom()
           && !a.isEmpty() && !b.isEmpty();
}

}  // namespace zkr
