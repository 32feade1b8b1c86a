/*
 * Appends each report to a public list in the order of the calls and returns 0, whatever the
 * problem.
 */
#include "recording_problem_reporter.h"

namespace zkr::test {

std::int16_t RecordingProblemReporter::reportError(ProblemKind kind, std::int32_t number,
                                                   const std::string &description,
                                                   const std::string &source)
{
    reports.push_back({kind, number, description, source});
    return 0;
}

}  // namespace zkr::test
