#include "side_by_side.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace zkr {

void runSideBySide(std::size_t count, const std::function<void(std::size_t)> &work)
{
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto part = [&](std::size_t i) {
        try {
            work(i);
        } catch (...) {
            const std::lock_guard<std::mutex> hold(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<std::size_t> here{0};
    for (std::size_t i = 1; i < count; ++i) {
        try {
            threads.emplace_back(part, i);
        } catch (const std::system_error &) {
            here.push_back(i);
        }
    }
    if (count > 0)
        for (const std::size_t i : here)
            part(i);
    for (std::thread &thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

std::size_t partsFor(std::size_t items, std::size_t leastItems)
{
    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    return std::clamp<std::size_t>(items / std::max<std::size_t>(leastItems, 1), 1, cores);
}

PartRange partRange(std::size_t items, std::size_t parts, std::size_t part)
{
    parts = std::max<std::size_t>(parts, 1);
    return {items * part / parts, items * (part + 1) / parts};
}

}  // namespace zkr
