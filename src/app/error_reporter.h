#pragma once

#include "services/app_state.h"
#include "services/host_services.h"

#include <optional>

namespace zkr {

// Flag bits of AppState::errorReportFlags.
enum ErrorReportFlag : int {
    ReportUnexpectedFailures = 2,
    ShowReportBoxes = 4,
};

// The message box a report shows under the given flags, or nothing for a kind that is not
// reported (or not enabled).
std::optional<MessageBoxRequest> errorReportBox(int errorReportFlags, ProblemKind kind,
                                                std::int32_t number, const std::string &description,
                                                const std::string &source);

// The error report of the main window: one modal message box through the standard dialogs,
// governed by the application state's errorReportFlags (read on every report).
class ErrorReporter : public ProblemReporter {
public:
    ErrorReporter(CommonDialogs &dialogs, const AppState &state);

    std::int16_t reportError(ProblemKind kind, std::int32_t number, const std::string &description,
                             const std::string &source) override;

private:
    CommonDialogs &dialogs_;
    const AppState &state_;
};

}  // namespace zkr
