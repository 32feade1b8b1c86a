#pragma once

#include "services/host_services.h"

#include <string>

namespace zkr {

// An unexpected failure of an output command, as its error report shows it.
struct OutputFailure {
    int number = 0;
    std::string description;
    std::string source;
};

// Program numbers for failures the platform gives no number for.
inline constexpr int kClipboardFailureNumber = 521;
inline constexpr int kPrinterFailureNumber = 482;

// The failure of a system call from its errno value.
OutputFailure failureFromErrno(int error, const std::string &source);

// The kind-0 report of a failure, then status "ERR" with statusPrefix + the description.
void reportOutputFailure(ProblemReporter &reporter, StatusLine &status, const OutputFailure &failure,
                         const std::string &statusPrefix);

}  // namespace zkr
