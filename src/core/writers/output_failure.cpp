#include "core/writers/output_failure.h"

#include <cstring>

namespace zkr {

OutputFailure failureFromErrno(int error, const std::string &source)
{
    return {error, std::strerror(error), source};
}

void reportOutputFailure(ProblemReporter &reporter, StatusLine &status, const OutputFailure &failure,
                         const std::string &statusPrefix)
{
    reporter.reportError(ProblemKind::Unexpected, failure.number, failure.description, failure.source);
    status.statusHandler(StatusErr, statusPrefix + failure.description);
}

}  // namespace zkr
