#pragma once

#include "core/writers/output_failure.h"

#include <optional>
#include <string>

namespace zkr {

// Qt hands a finished print document to CUPS without telling whether CUPS took it. The last
// CUPS request of this thread is that hand-over, so its status tells whether the job was
// refused (a stopped or rejecting queue, a vanished printer).
[[nodiscard]] std::optional<OutputFailure> lastCupsRequestFailure(const std::string &source);

}  // namespace zkr
