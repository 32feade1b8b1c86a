#pragma once

#include "core/model/diagram_document.h"
#include "core/model/outcome_table.h"
#include "services/app_state.h"
#include "services/host_services.h"

#include <functional>
#include <string>
#include <vector>

namespace zkr {

// File > Export Outcomes...: the outcome table of the document as a CSV file, chosen in the
// save dialog (which asks before overwriting), written atomically, so a failed save leaves an
// old file as it was. A failure is reported as a save's: the error report, then
// "Error exporting outcomes: " on the status line.
class OutcomeExport {
public:
    OutcomeExport(const DiagramDocument &document, StatusLine &status, ProblemReporter &reporter,
                  CommonDialogs &dialogs, AppState &appState);

    void exportOutcomes();
    // Writes the table to path without a dialog; false after reporting the failure.
    bool exportTo(const std::string &path);

    static FileDialogRequest dialogRequest(const std::string &lastFolder);

    // The texts of a last column "Count" for a table (its rows, then the total), or an empty
    // list for none: the counts the views show.
    using CountColumn = std::function<std::vector<std::string>(const OutcomeTable &table)>;
    void setCountColumn(CountColumn column) { m_countColumn = std::move(column); }

private:
    CountColumn m_countColumn;
    const DiagramDocument &m_document;
    StatusLine &m_status;
    ProblemReporter &m_reporter;
    CommonDialogs &m_dialogs;
    AppState &m_appState;
};

}  // namespace zkr
