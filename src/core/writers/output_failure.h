#pragma once

#include <string>

namespace zkr {

// An unexpected failure of an output, as its error report shows it.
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

}  // namespace zkr
