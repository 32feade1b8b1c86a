#include "core/render/fit_size.h"

#include "core/render/label_probe.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zkr {

namespace {

// The copy the last search of this thread tried its sizes on. A search after every edit of a
// large tree would otherwise take fresh memory for the whole table each time, and the first
// touch of fresh pages costs more than the copy; copied into, the table's memory is reused.
thread_local DiagramDocument t_lastCopy;

class SizeSearch {
public:
    SizeSearch(const DiagramDocument &document, TwipsPerPixel tpp, RenderOptions options)
        : m_doc(std::exchange(t_lastCopy, DiagramDocument())), m_tpp(tpp), m_options(options), m_probe(tpp)
    {
        m_doc = document;
    }
    SizeSearch(const SizeSearch &) = delete;
    SizeSearch &operator=(const SizeSearch &) = delete;
    ~SizeSearch() { t_lastCopy = std::move(m_doc); }

    bool fits(int width, int height)
    {
        // The search comes back to some sizes: each is checked once.
        const auto [known, added] = m_checked.try_emplace({width, height}, false);
        if (added)
            known->second = m_probe.labelsFree(at(width, height), m_options, &m_ends);
        return known->second;
    }

    // Whether two captions collide at this size: a sure sign that it does not fit.
    bool captionsCollide(int width, int height)
    {
        const auto known = m_checked.find({width, height});
        if (known != m_checked.end() && known->second)
            return false;
        return m_probe.captionsCollide(at(width, height), m_options, &m_ends);
    }

    // The least height from low to high that fits at this width, when high does.
    std::optional<int> leastHeight(int width, int low, int high)
    {
        if (!fits(width, high))
            return std::nullopt;
        if (fits(width, low))
            return low;
        while (high - low > 1) {  // low does not fit, high does
            const int mid = low + (high - low) / 2;
            (fits(width, mid) ? high : low) = mid;
        }
        return high;
    }

    // The least width from low to high that fits at this height, when high does.
    int leastWidth(int height, int low, int high)
    {
        if (fits(low, height))
            return low;
        while (high - low > 1) {
            const int mid = low + (high - low) / 2;
            (fits(mid, height) ? high : low) = mid;
        }
        return high;
    }

private:
    const DiagramDocument &at(int width, int height)
    {
        m_doc.width = width * m_tpp.x;
        m_doc.height = height * m_tpp.y;
        return m_doc;
    }

    DiagramDocument m_doc;
    TwipsPerPixel m_tpp;
    RenderOptions m_options;
    LabelProbe m_probe;
    std::map<std::pair<int, int>, bool> m_checked;
    PathEndsByWidth m_ends;
};

struct Candidate {
    PixelSize size;
    long long area() const { return (long long)size.width * size.height; }
    bool betterThan(const Candidate &other) const
    {
        return area() < other.area() || (area() == other.area() && size.width < other.size.width);
    }
};

std::optional<PixelSize> fitFrom(SizeSearch &search, PixelSize most, PixelSize least)
{
    if (search.fits(least.width, least.height))
        return least;
    if (!search.fits(most.width, most.height))
        return std::nullopt;

    // The least height falls as the width grows; the least area lies somewhere along that
    // edge. Sample it coarsely, then ever more finely round the best sample.
    const int narrowest = search.leastWidth(most.height, least.width, most.width);
    Candidate best{most};
    int low = narrowest, high = most.width;
    constexpr int kSamples = 8;
    for (;;) {
        for (int s = 0; s <= kSamples; ++s) {
            const int width = low + int((long long)(high - low) * s / kSamples);
            const std::optional<int> height = search.leastHeight(width, least.height, most.height);
            if (!height)
                continue;
            const Candidate c{{width, *height}};
            if (c.betterThan(best))
                best = c;
            if (*height == least.height)
                break;  // wider can only be worse
        }
        if (high - low <= kSamples)
            break;
        const int step = (high - low) / kSamples;
        low = std::max(narrowest, best.size.width - step);
        high = std::min(most.width, best.size.width + step);
    }
    return best.size;
}

PixelSize atLeast(PixelSize size, PixelSize least)
{
    return {std::max(size.width, least.width), std::max(size.height, least.height)};
}

}  // namespace

std::optional<PixelSize> fitSizeToLabels(const DiagramDocument &document, TwipsPerPixel tpp,
                                         PixelSize most, RenderOptions options, PixelSize least)
{
    SizeSearch search(document, tpp, options);
    return fitFrom(search, atLeast(most, least), least);
}

std::optional<PixelSize> grownSize(const DiagramDocument &document, TwipsPerPixel tpp, PixelSize most,
                                   RenderOptions options, PixelSize now)
{
    most = atLeast(most, now);
    SizeSearch search(document, tpp, options);
    // Captions that collide even at the largest size: whether they crowd the current size too
    // or not, no size is taken, and the size the search would start from is never checked. In
    // a large tree that is the common answer, and the cheapest.
    if (search.captionsCollide(most.width, most.height))
        return std::nullopt;
    const std::optional<PixelSize> size = fitFrom(search, most, now);
    if (!size || *size == now)
        return std::nullopt;
    return size;
}

}  // namespace zkr
