#pragma once

#include "core/base/step_failure.h"

namespace zkr {

// A failure that ends a render, with the number, description and source its report shows.
class RenderFailure : public NumberedFailure {
public:
    using NumberedFailure::NumberedFailure;
};

}  // namespace zkr
