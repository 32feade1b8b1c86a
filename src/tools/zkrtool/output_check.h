#pragma once

#include <iosfwd>

namespace zkr::zkrtool {

// Flushes out and returns code, or, when anything written there was lost (a full disk, a closed
// pipe), prints "Cannot write the output: <reason>" to err and returns a failure code: a
// command whose results did not arrive has not succeeded.
int finishOutput(std::ostream &out, std::ostream &err, int code);

}  // namespace zkr::zkrtool
