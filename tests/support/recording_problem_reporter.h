#pragma once

#include "services/host_services.h"

#include <string>
#include <vector>

namespace zkr::test {

// An error report that shows nothing and records every report.
class RecordingProblemReporter : public ProblemReporter {
public:
    struct Report {
        ProblemKind kind;
        std::int32_t number;
        std::string description;
        std::string source;
        bool operator==(const Report &) const = default;
    };

    std::vector<Report> reports;

    std::int16_t reportError(ProblemKind kind, std::int32_t number, const std::string &description,
                             const std::string &source) override;
};

}  // namespace zkr::test
