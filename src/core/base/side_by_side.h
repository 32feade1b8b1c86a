#pragma once

#include <cstddef>
#include <functional>

namespace zkr {

// Runs work(0) .. work(count - 1) side by side and returns when all have ended; the first runs
// on the calling thread, and one that gets no thread of its own runs there after the others have
// started. The first exception a part throws is thrown again here once every part has ended.
void runSideBySide(std::size_t count, const std::function<void(std::size_t)> &work);

// How many parts a job of `items` is worth splitting into: at most the machine's cores (and 8),
// and none smaller than `leastItems`, since starting a thread costs about as much as a few
// thousand small steps.
std::size_t partsFor(std::size_t items, std::size_t leastItems);

// The items [first, end) of part `part` of `parts` over `items`, in order and without gaps.
struct PartRange {
    std::size_t first = 0;
    std::size_t end = 0;
};
PartRange partRange(std::size_t items, std::size_t parts, std::size_t part);

}  // namespace zkr
