#include "view/place_rows.h"

#include <algorithm>

namespace zkr {

namespace {

constexpr int kBandRows = 16;
// Beyond this share of the places an area is looked through place by place: sorting what the
// bands give would cost more.
constexpr std::size_t kScanShare = 8;

}  // namespace

int PlaceRows::bandOf(int y) const
{
    const int band = (y - m_top) / kBandRows;
    return std::clamp(band, 0, int(m_bands.size()) - 1);
}

void PlaceRows::build(const std::vector<QRect> &places)
{
    m_bands.clear();
    m_tallest = 0;
    int top = 0, bottom = -1;
    bool any = false;
    for (const QRect &p : places) {
        if (p.isEmpty())
            continue;
        top = any ? std::min(top, p.top()) : p.top();
        bottom = any ? std::max(bottom, p.top()) : p.top();
        m_tallest = std::max(m_tallest, p.height());
        any = true;
    }
    if (!any)
        return;
    m_top = top;
    m_bands.resize(std::size_t((bottom - top) / kBandRows + 1));
    for (std::size_t i = 0; i < places.size(); ++i)
        if (!places[i].isEmpty())
            m_bands[std::size_t(bandOf(places[i].top()))].push_back(int(i));
}

void PlaceRows::meeting(const std::vector<QRect> &places, const QRect &area, std::vector<int> &found) const
{
    found.clear();
    if (m_bands.empty() || area.isEmpty())
        return;
    // A place meeting the area starts at most its height above it.
    const int first = bandOf(area.top() - m_tallest + 1), last = bandOf(area.bottom());
    std::size_t candidates = 0;
    for (int b = first; b <= last; ++b)
        candidates += m_bands[std::size_t(b)].size();
    if (candidates * kScanShare > places.size()) {
        for (std::size_t i = 0; i < places.size(); ++i)
            if (placesMeet(places[i], area))
                found.push_back(int(i));
        return;
    }
    for (int b = first; b <= last; ++b)
        for (const int i : m_bands[std::size_t(b)])
            if (placesMeet(places[std::size_t(i)], area))
                found.push_back(i);
    if (first != last)
        std::sort(found.begin(), found.end());
}

}  // namespace zkr
