#pragma once

#include <cstddef>
#include <functional>

namespace zkr {

// Runs work(0) .. work(count - 1) side by side and returns when all have ended. The parts go to
// threads kept for the whole process and to the calling thread, whichever is free first, so a
// part may run on any of them (and a part may itself split its work). The first exception a part
// throws is thrown again here once every part has ended.
void runSideBySide(std::size_t count, const std::function<void(std::size_t)> &work);

// How many parts a job of `items` is worth splitting into: at most the machine's cores (and 8),
// and none smaller than `leastItems`, since handing a part to another thread costs about as much
// as a few thousand small steps.
std::size_t partsFor(std::size_t items, std::size_t leastItems);

// The items [first, end) of part `part` of `parts` over `items`, in order and without gaps.
struct PartRange {
    std::size_t first = 0;
    std::size_t end = 0;
};
PartRange partRange(std::size_t items, std::size_t parts, std::size_t part);

}  // namespace zkr
