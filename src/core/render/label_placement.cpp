#include "core/render/label_placement.h"

#include "core/render/box_index.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zkr {

namespace {

NodePoint middleOf(const SlidingLabel &label)
{
    return {(label.from.x + label.to.x) / 2, (label.from.y + label.to.y) / 2};
}

// A cell about the size of an average label.
double cellSize(const std::vector<SlidingLabel> &labels, TwipsPerPixel tpp)
{
    double sum = 0;
    for (const SlidingLabel &l : labels)
        sum += std::max(l.extent.width(), l.extent.height());
    return labels.empty() ? 32 * tpp.x : std::max(sum / double(labels.size()), 4 * tpp.x);
}

// One label's way along its branch: centre = middle + k * step for whole k, one pixel a step
// along the branch's longer axis.
class Slide {
public:
    Slide(const SlidingLabel &label, TwipsPerPixel tpp) : m_label(label), m_middle(middleOf(label))
    {
        const double dx = label.to.x - label.from.x, dy = label.to.y - label.from.y;
        const double pixels = std::max(std::abs(dx) / tpp.x, std::abs(dy) / tpp.y);
        if (pixels >= 1) {
            m_step = {dx / pixels, dy / pixels};
            m_reach = std::floor(pixels / 2);
        }
    }

    LabelBox boxAt(double k) const
    {
        return m_label.extent.moved(m_middle.x + k * m_step.x, m_middle.y + k * m_step.y);
    }
    NodePoint centreAt(double k) const { return {m_middle.x + k * m_step.x, m_middle.y + k * m_step.y}; }
    double reach() const { return m_reach; }

    // The least number of steps from k in the direction (+1 towards the child, -1 towards the
    // parent) after which the label lies wholly to one side of the obstacle; never less than
    // one step, so that a search always advances.
    double stepsPast(const LabelBox &obstacle, double k, int direction) const
    {
        const LabelBox at = boxAt(k);
        double best = INFINITY;
        auto clear = [&](double move, double gapAhead, double gapBehind) {
            // move: the distance of one step on this axis in the search direction.
            if (move > 0)
                best = std::min(best, gapAhead / move);
            else if (move < 0)
                best = std::min(best, gapBehind / -move);
        };
        clear(direction * m_step.x, obstacle.right - at.left, at.right - obstacle.left);
        clear(direction * m_step.y, obstacle.bottom - at.top, at.bottom - obstacle.top);
        return std::max(1.0, std::ceil(best - 1e-9));
    }

private:
    const SlidingLabel &m_label;
    NodePoint m_middle;
    NodePoint m_step{0, 0};
    double m_reach = 0;  // the most steps either way that keep the centre on the branch
};

// Fixed boxes are numbered from 0, labels after them.
class Placement {
public:
    Placement(const std::vector<LabelBox> &fixed, const std::vector<SlidingLabel> &labels,
              TwipsPerPixel tpp)
        : m_fixedCount(int(fixed.size())), m_labels(labels), m_tpp(tpp),
          m_index(cellSize(labels, tpp))
    {
        for (int i = 0; i < m_fixedCount; ++i)
            m_index.add(i, fixed[std::size_t(i)]);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const NodePoint m = middleOf(labels[i]);
            m_centres.push_back(m);
            m_index.add(labelId(i), labels[i].extent.moved(m.x, m.y));
        }
    }

    std::vector<NodePoint> run()
    {
        // Which labels overlap something where they stand now; only those move.
        std::vector<std::size_t> blocked;
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            bool hit = false;
            m_index.forEachOverlapping(boxOf(i), labelId(i), [&](int, const LabelBox &) { return !(hit = true); });
            if (hit)
                blocked.push_back(i);
        }
        for (const std::size_t i : blocked)
            m_index.remove(labelId(i));
        for (const std::size_t i : blocked) {
            const Slide slide(m_labels[i], m_tpp);
            // The middle first: it may be free now that the labels it met have left.
            const std::optional<double> ahead = nearestFree(slide, i, +1, 0);
            const double limit = ahead ? *ahead : slide.reach();
            const std::optional<double> behind = nearestFree(slide, i, -1, 1, limit);
            double k = 0;
            if (ahead && (!behind || *ahead <= *behind))
                k = *ahead;
            else if (behind)
                k = -*behind;
            m_centres[i] = slide.centreAt(k);
            m_index.add(labelId(i), boxOf(i));
        }
        return std::move(m_centres);
    }

private:
    int labelId(std::size_t i) const { return m_fixedCount + int(i); }
    LabelBox boxOf(std::size_t i) const
    {
        return m_labels[i].extent.moved(m_centres[i].x, m_centres[i].y);
    }

    // The fewest steps (from first on) in the direction to a place where the label overlaps
    // nothing placed, at most limit; none when every place up to there is taken.
    std::optional<double> nearestFree(const Slide &slide, std::size_t i, int direction,
                                      double first, double limit = INFINITY) const
    {
        limit = std::min(limit, slide.reach());
        for (double k = first; k <= limit;) {
            double skip = 0;
            m_index.forEachOverlapping(slide.boxAt(direction * k), labelId(i), [&](int, const LabelBox &obstacle) {
                skip = std::max(skip, slide.stepsPast(obstacle, direction * k, direction));
                return true;
            });
            if (skip == 0)
                return k;
            k += skip;
        }
        return std::nullopt;
    }

    int m_fixedCount;
    const std::vector<SlidingLabel> &m_labels;
    TwipsPerPixel m_tpp;
    BoxIndex m_index;
    std::vector<NodePoint> m_centres;
};

}  // namespace

std::vector<NodePoint> placeSlidingLabels(const std::vector<LabelBox> &fixed,
                                          const std::vector<SlidingLabel> &labels,
                                          TwipsPerPixel tpp)
{
    return Placement(fixed, labels, tpp).run();
}

}  // namespace zkr
