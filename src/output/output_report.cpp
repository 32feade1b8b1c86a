/*
 * Announces a failure in one fixed order, the report first and the status line second, with the
 * same description in both.
 */
#include "output/output_report.h"

namespace zkr {

void reportOutputFailure(ProblemReporter &reporter, StatusLine &status, const OutputFailure &failure,
                         const std::string &statusPrefix)
{
    reporter.reportError(ProblemKind::Unexpected, failure.number, failure.description, failure.source);
    status.statusHandler(StatusErr, statusPrefix + failure.description);
}

}  // namespace zkr
