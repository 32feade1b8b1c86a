/*
 * Turns the document's outcome table into CSV text and saves it at a path picked by the user or
 * given by the caller. The dialog route only obtains a path and hands it to exportTo, which builds
 * the table, adds counts if a callback supplies them, and writes the file. The folder kept in the
 * shared application state seeds the next dialog.
 */
#include "output/outcome_export.h"

#include "core/format/file_access.h"
#include "core/format/outcome_csv.h"
#include "core/model/outcome_table.h"
#include "output/output_text.h"
#include "view/wait_pointer.h"

namespace zkr {

namespace {
const char *const kSource = "frmMain.exportOutcomes";
// The macro only marks the text for translation; outputText looks it up at the time of the
// failure.
const char *const kErrorPrefix = QT_TRANSLATE_NOOP("zkr::Output", "Error exporting outcomes: ");

// Keeps the trailing slash, so "/a/b.csv" gives "/a/" and "/b.csv" gives "/"; a bare "b.csv" gives
// an empty string.
std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

OutcomeExport::OutcomeExport(const DiagramDocument &document, StatusLine &status,
                             ProblemReporter &reporter, CommonDialogs &dialogs, AppState &appState)
    : m_document(document), m_status(status), m_reporter(reporter), m_dialogs(dialogs),
      m_appState(appState)
{
}

FileDialogRequest OutcomeExport::dialogRequest(const std::string &lastFolder)
{
    FileDialogRequest request;
    request.title = outputText(QT_TRANSLATE_NOOP("zkr::Output", "Export Outcomes"));
    request.filter = outputText(QT_TRANSLATE_NOOP("zkr::Output", "CSV Files (*.csv)|*.csv"));
    request.filterIndex = 1;
    request.initialFolder = lastFolder;
    request.defaultExtension = "csv";
    request.confirmOverwrite = true;
    return request;
}

void OutcomeExport::exportOutcomes()
{
    const auto choice = m_dialogs.saveFile(dialogRequest(m_appState.lastFolder));
    if (!choice || choice->path.empty())
        return;
    exportTo(choice->path);
}

bool OutcomeExport::exportTo(const std::string &path)
{
    WaitPointer wait;
    m_status.statusHandler(StatusExp,
                           outputText(QT_TRANSLATE_NOOP("zkr::Output", "Exporting outcomes to %1 ..."), path));
    const OutcomeTable table = outcomeTable(m_document);
    // Calling an empty std::function would throw, so an unset callback yields an empty list, which
    // selects the CSV without counts.
    const std::vector<std::string> counts = m_countColumn ? m_countColumn(table) : std::vector<std::string>{};
    const std::string csv = counts.empty() ? outcomeCsv(table) : outcomeCsv(table, counts);
    if (const auto failure = replaceFileAtomically(path, csv)) {
        const std::string description = path + ": " + failure->description;
        m_reporter.reportError(ProblemKind::Unexpected, failure->number, description, kSource);
        m_status.statusHandler(StatusErr, outputText(kErrorPrefix) + description);
        return false;
    }
    // Reached only after a successful write, so a failed export leaves the remembered folder
    // unchanged.
    m_appState.lastFolder = folderOf(path);
    m_status.statusHandler(StatusOk, "");
    return true;
}

}  // namespace zkr
