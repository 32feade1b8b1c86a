#pragma once

#include "step_failure.h"

#include <source_location>
#include <string>

namespace zkr {

// Runs one step of a sequence whose steps must each run even when an earlier one failed:
// a failing step is skipped, and its exception is reported (standard error, then the installed
// sink, see step_failure.h). Returns whether the step completed.
template <typename Step>
bool guarded(Step &&step, std::source_location where = std::source_location::current()) noexcept
{
    try {
        step();
        return true;
    } catch (...) {
        try {
            const std::string line = std::string(where.file_name()) + ":" + std::to_string(where.line());
            reportStepFailure(currentStepFailure(line.c_str()));
        } catch (...) {
            // out of memory while describing the failure: the step is skipped all the same
        }
        return false;
    }
}

}  // namespace zkr
