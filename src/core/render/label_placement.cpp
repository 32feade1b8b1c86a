#include "core/render/label_placement.h"

#include "core/render/box_index.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zkr {

namespace {

NodePoint middleOf(const SlidingLabel &label)
{
    return {(label.from.x + label.to.x) / 2, (label.from.y + label.to.y) / 2};
}

// A branch that crosses more labels than this (or whose surroundings hold twice as many) has no
// gap worth the search: its label keeps the middle. It bounds the work where a tree is far too dense for its size (thousands of leaves on
// a few hundred pixels), which would otherwise grow with the square of the density.
constexpr std::size_t kMostObstacles = 32;

// The smallest box holding every box added, as LabelBox::united() would make it, but in line:
// it is made of every label of every redraw.
class Reach {
public:
    void add(const LabelBox &b)
    {
        if (b.isEmpty())
            return;
        if (m_area.isEmpty()) {
            m_area = b;
            return;
        }
        m_area = {std::min(m_area.left, b.left), std::min(m_area.top, b.top), std::max(m_area.right, b.right),
                  std::max(m_area.bottom, b.bottom)};
    }
    const LabelBox &area() const { return m_area; }

private:
    LabelBox m_area;
};

// The index over the area the labels can reach and the fixed boxes cover, in cells about half as
// wide as an average box and half as high as an average label: in a crowded tree a larger cell
// holds thousands of labels that every query near it steps over, and the wide captions take
// fewer cells than square ones would give them.
void prepareIndex(BoxIndex &index, const std::vector<LabelBox> &fixed, const std::vector<SlidingLabel> &labels,
                  TwipsPerPixel tpp)
{
    Reach reach;
    double width = 0, height = 0;
    for (const LabelBox &b : fixed) {
        reach.add(b);
        width += b.width();
    }
    for (const SlidingLabel &l : labels) {
        reach.add(l.extent.moved(l.from.x, l.from.y));
        reach.add(l.extent.moved(l.to.x, l.to.y));
        width += l.extent.width();
        height += l.extent.height();
    }
    if (labels.empty())
        index.reset(reach.area(), 32 * tpp.x, 32 * tpp.y);
    else
        index.reset(reach.area(), std::max(width / double(fixed.size() + labels.size()) / 2, 4 * tpp.x),
                    std::max(height / double(labels.size()) / 2, 4 * tpp.y));
}

// One label's way along its branch: centre = middle + k * step for whole k, one pixel a step
// along the branch's longer axis, k from -reach to reach so that the centre stays on it.
class Slide {
public:
    Slide(const SlidingLabel &label, TwipsPerPixel tpp) : m_label(label), m_middle(middleOf(label))
    {
        const double dx = label.to.x - label.from.x, dy = label.to.y - label.from.y;
        const double pixels = std::max(std::abs(dx) / tpp.x, std::abs(dy) / tpp.y);
        if (pixels >= 1) {
            m_step = {dx / pixels, dy / pixels};
            m_reach = int(std::floor(pixels / 2));
        }
    }

    LabelBox boxAt(int k) const
    {
        return m_label.extent.moved(m_middle.x + k * m_step.x, m_middle.y + k * m_step.y);
    }
    NodePoint centreAt(int k) const { return {m_middle.x + k * m_step.x, m_middle.y + k * m_step.y}; }
    int reach() const { return m_reach; }
    // Every place the label can take.
    LabelBox sweep() const { return boxAt(-m_reach).united(boxAt(m_reach)); }

    // The steps at which the label overlaps the obstacle: from first to last, or first > last
    // for none.
    std::pair<int, int> blockedSteps(const LabelBox &obstacle) const
    {
        const LabelBox at = boxAt(0);
        double low = -INFINITY, high = INFINITY;  // the label overlaps for low < k < high
        auto axis = [&](double step, double near, double far, double obstacleNear, double obstacleFar) {
            // near and far: the label's edges on this axis at k = 0.
            if (step == 0) {
                if (!(near < obstacleFar && obstacleNear < far))
                    low = INFINITY;
                return;
            }
            double a = (obstacleNear - far) / step, b = (obstacleFar - near) / step;
            if (a > b)
                std::swap(a, b);
            low = std::max(low, a);
            high = std::min(high, b);
        };
        axis(m_step.x, at.left, at.right, obstacle.left, obstacle.right);
        axis(m_step.y, at.top, at.bottom, obstacle.top, obstacle.bottom);
        if (!(low < high))
            return {1, 0};
        // A bound met exactly is a touch, which is free; a hair of rounding is forgiven.
        constexpr double kHair = 1e-9;
        const double first = std::floor(low + kHair) + 1, last = std::ceil(high - kHair) - 1;
        return {int(std::max(first, double(-m_reach - 1))), int(std::min(last, double(m_reach + 1)))};
    }

private:
    const SlidingLabel &m_label;
    NodePoint m_middle;
    NodePoint m_step{0, 0};
    int m_reach = 0;
};

// Fixed boxes are numbered from 0, labels after them.
class Placement {
public:
    Placement(const std::vector<LabelBox> &fixed, const std::vector<SlidingLabel> &labels,
              TwipsPerPixel tpp, BoxIndex &index)
        : m_fixedCount(int(fixed.size())), m_labels(labels), m_tpp(tpp), m_index(index)
    {
        prepareIndex(m_index, fixed, labels, tpp);
        m_centres.reserve(labels.size());
        for (const SlidingLabel &label : labels)
            m_centres.push_back(middleOf(label));
        m_index.fill(m_fixedCount + int(labels.size()), [&](int id) {
            return id < m_fixedCount ? fixed[std::size_t(id)] : boxOf(std::size_t(id - m_fixedCount));
        });
    }

    std::vector<NodePoint> run()
    {
        // Which labels overlap something where they stand now; only those move. Until its turn
        // each of them stays filed at the middle but is no obstacle.
        std::vector<std::size_t> blocked;
        m_waiting.assign(m_labels.size(), 0);
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            if (m_index.anyOverlapping(boxOf(i), labelId(i), [](int, const LabelBox &) { return true; })) {
                blocked.push_back(i);
                m_waiting[i] = 1;
            }
        }
        for (const std::size_t i : blocked) {
            if (!crowdedAsBefore(i)) {
                const Slide slide(m_labels[i], m_tpp);
                m_centres[i] = slide.centreAt(nearestFree(slide, i));
                m_index.place(labelId(i), boxOf(i));
            }
            m_waiting[i] = 0;
        }
        return std::move(m_centres);
    }

private:
    int labelId(std::size_t i) const { return m_fixedCount + int(i); }
    LabelBox boxOf(std::size_t i) const
    {
        return m_labels[i].extent.moved(m_centres[i].x, m_centres[i].y);
    }

    // An obstacle that overlaps the label at the middle (at) by two pixels on both axes, that
    // is overlaps this box, blocks some steps round it whatever they are (a step moves the
    // label one pixel at most on either axis).
    LabelBox deepIn(const LabelBox &at) const
    {
        return {at.left + 2 * m_tpp.x, at.top + 2 * m_tpp.y, at.right - 2 * m_tpp.x, at.bottom - 2 * m_tpp.y};
    }

    // Whether the label is sure to be crowded, and so keeps the middle where it stands, by the
    // obstacles that crowded the label placed before: where labels pile up they mostly crowd
    // the next one too (all are still filed, and none is this label).
    bool crowdedAsBefore(std::size_t i) const
    {
        // The middle with a zero in it is left to the search, whose middle may differ from it
        // in the sign of that zero.
        if (m_centres[i].x == 0 || m_centres[i].y == 0 || m_crowding.size() <= kMostObstacles)
            return false;
        const LabelBox deep = deepIn(boxOf(i));
        if (deep.isEmpty())
            return false;
        // A box overlaps every one of them when it overlaps their innermost edges; that settles
        // it, or they are just enough and one is missed. Else they are counted.
        const LabelBox &inner = m_crowdingInner;
        if (deep.left < inner.right && inner.left < deep.right && deep.top < inner.bottom && inner.top < deep.bottom)
            return true;
        if (m_crowding.size() == kMostObstacles + 1)
            return false;
        std::size_t sure = 0;
        for (const LabelBox &obstacle : m_crowding)
            sure += labelsOverlap(deep, obstacle);
        return sure > kMostObstacles;
    }

    // The step nearest the middle at which the label overlaps nothing placed, towards the
    // child on a tie; 0 (the middle) when there is none.
    int nearestFree(const Slide &slide, std::size_t i)
    {
        if (slide.reach() == 0)
            return 0;  // a branch shorter than a pixel: the middle is the only place
        m_blocked.clear();
        m_deferred.clear();
        bool crowded = false;
        std::size_t met = 0;
        // Obstacles deep in the label's place count as blocking at once; their steps are
        // worked out only when the label is not crowded after all.
        const LabelBox at = slide.boxAt(0);
        const LabelBox deep = deepIn(at);
        m_index.forEachOverlapping(slide.sweep(), labelId(i), [&](int id, const LabelBox &obstacle) {
            if (id >= m_fixedCount && m_waiting[std::size_t(id - m_fixedCount)])
                return true;
            if (labelsOverlap(deep, obstacle)) {
                m_deferred.push_back(obstacle);
            } else {
                const std::pair<int, int> steps = slide.blockedSteps(obstacle);
                if (steps.first <= steps.second)
                    m_blocked.push_back(steps);
            }
            crowded = m_blocked.size() + m_deferred.size() > kMostObstacles || ++met > 2 * kMostObstacles;
            return !crowded;
        }, at);  // blocked at the middle: most obstacles are met there
        if (crowded) {
            if (m_deferred.size() > kMostObstacles)
                setCrowding();
            return 0;
        }
        for (const LabelBox &obstacle : m_deferred)
            m_blocked.push_back(slide.blockedSteps(obstacle));
        std::sort(m_blocked.begin(), m_blocked.end());
        // The blocked runs joined into runs apart from each other; the free steps are between.
        int from = 0, to = 0;
        bool middleBlocked = false;
        for (std::size_t r = 0; r < m_blocked.size();) {
            int first = m_blocked[r].first, last = m_blocked[r].second;
            for (++r; r < m_blocked.size() && m_blocked[r].first <= last + 1; ++r)
                last = std::max(last, m_blocked[r].second);
            if (first <= 0 && 0 <= last) {
                from = first, to = last;
                middleBlocked = true;
                break;
            }
            if (first > 0)
                break;
        }
        if (!middleBlocked)
            return 0;
        const bool ahead = to + 1 <= slide.reach(), behind = from - 1 >= -slide.reach();
        if (ahead && (!behind || to + 1 <= 1 - from))
            return to + 1;
        return behind ? from - 1 : 0;
    }

    // The obstacles deferred become those that crowd the next label.
    void setCrowding()
    {
        m_crowding.swap(m_deferred);
        m_crowdingInner = {-INFINITY, -INFINITY, INFINITY, INFINITY};
        for (const LabelBox &o : m_crowding) {
            // Met as overlapping, so none is empty.
            m_crowdingInner = {std::max(m_crowdingInner.left, o.left), std::max(m_crowdingInner.top, o.top),
                               std::min(m_crowdingInner.right, o.right), std::min(m_crowdingInner.bottom, o.bottom)};
        }
    }

    int m_fixedCount;
    const std::vector<SlidingLabel> &m_labels;
    TwipsPerPixel m_tpp;
    BoxIndex &m_index;
    std::vector<NodePoint> m_centres;
    std::vector<char> m_waiting;                 // by label: blocked and not placed yet
    std::vector<std::pair<int, int>> m_blocked;  // of the label being placed
    std::vector<LabelBox> m_deferred;            // obstacles sure to block it, steps not yet known
    std::vector<LabelBox> m_crowding;            // those of the last label they crowded
    LabelBox m_crowdingInner;                    // their greatest left and top, least right and bottom
};

}  // namespace

std::vector<NodePoint> placeSlidingLabels(const std::vector<LabelBox> &fixed,
                                          const std::vector<SlidingLabel> &labels,
                                          TwipsPerPixel tpp)
{
    // Kept from one placement to the next on this thread, for its room.
    thread_local BoxIndex index({}, 1);
    return Placement(fixed, labels, tpp, index).run();
}

}  // namespace zkr
