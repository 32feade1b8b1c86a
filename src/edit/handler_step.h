#pragma once

#include "services/guarded.h"

#include <utility>

namespace zkr::edit {

// The event handlers of the canvas and the editors run each of their steps on its own: a step
// that fails is skipped, silently, and the next one runs. Returns whether the step completed.
template <typename Step>
bool step(Step &&body) noexcept
{
    return guarded(std::forward<Step>(body));
}

}  // namespace zkr::edit
