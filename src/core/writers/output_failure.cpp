/*
 * Pairs an errno value with the system's text for it.
 */
#include "core/writers/output_failure.h"

#include <cstring>

namespace zkr {

OutputFailure failureFromErrno(int error, const std::string &source)
{
    return {error, std::strerror(error), source};
}

}  // namespace zkr
