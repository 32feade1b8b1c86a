#include "view/covered_places.h"

#include <bit>
#include <cstdint>

namespace zkr {

std::vector<char> coveredByLater(const std::vector<QRect> &places)
{
    std::vector<char> covered(places.size(), 0);
    if (places.size() < 2)
        return covered;
    // An open-addressing set of the places met from the end backwards: a place already in it has
    // a later twin.
    const std::size_t capacity = std::bit_ceil(places.size() * 2);
    std::vector<std::int32_t> table(capacity, -1);  // indexes into places
    const std::size_t mask = capacity - 1;
    auto hashOf = [](const QRect &r) {
        std::uint64_t h = std::uint32_t(r.x()) * 0x9E3779B97F4A7C15ull;
        h ^= (std::uint64_t(std::uint32_t(r.y())) + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        h ^= (std::uint64_t(std::uint32_t(r.width())) << 32 | std::uint32_t(r.height())) * 0x165667B19E3779F9ull;
        return std::size_t(h ^ (h >> 29));
    };
    for (std::size_t i = places.size(); i-- > 0;) {
        const QRect &r = places[i];
        for (std::size_t at = hashOf(r) & mask;; at = (at + 1) & mask) {
            if (table[at] < 0) {
                table[at] = std::int32_t(i);
                break;
            }
            if (places[std::size_t(table[at])] == r) {
                covered[i] = 1;
                break;
            }
        }
    }
    return covered;
}

}  // namespace zkr
