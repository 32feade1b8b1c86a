#pragma once

#include <exception>

namespace zkr {

// Runs one step of a sequence whose steps must each run even when an earlier one failed:
// a failing step is skipped. Returns whether the step completed.
template <typename Step>
bool guarded(Step &&step) noexcept
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace zkr
