#pragma once

#include "core/writers/output_failure.h"
#include "services/host_services.h"

#include <string>

namespace zkr {

// The kind-0 report of a failure, then status "ERR" with statusPrefix + the description.
void reportOutputFailure(ProblemReporter &reporter, StatusLine &status, const OutputFailure &failure,
                         const std::string &statusPrefix);

}  // namespace zkr
