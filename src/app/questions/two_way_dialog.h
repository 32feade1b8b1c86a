#pragma once

#include "core/analysis/two_way_table.h"
#include "services/app_state.h"
#include "services/host_services.h"

#include <QDialog>

#include <optional>

class QTableWidget;

namespace zkr {

// Two-Way Table: the joint probabilities of a two-level tree, first-level events as rows and
// second-level captions as columns, with the totals in the margins, exact. The table can be
// copied (tab-separated, for a spreadsheet or a text) and exported as CSV or as a LaTeX tabular.
// With counts shown, the same table of counts stands below and is copied and exported too.
class TwoWayDialog : public QDialog {
    Q_OBJECT
public:
    struct Services {
        StatusLine &status;
        ProblemReporter &reporter;
        CommonDialogs &dialogs;
        AppState &appState;
    };
    // cases: when counts are shown, the number of cases (N, or a frequency tree's root count)
    // for a second table of the counts below the first.
    TwoWayDialog(TwoWayTable table, Services services, QWidget *parent = nullptr,
                 std::optional<ExactValue> cases = std::nullopt);

    QTableWidget *tableWidget() const { return m_view; }
    // The table of counts; nullptr when counts are not shown.
    QTableWidget *countWidget() const { return m_counts; }
    // The table as the Copy button puts it on the clipboard.
    QString copyText() const;
    // Writes the CSV or the LaTeX tabular to path; false after reporting the failure.
    bool exportTo(const std::string &path, bool tex);

private:
    void exportAs(bool tex);

    QTableWidget *tableOf(const std::vector<std::vector<std::string>> &rows, const QString &name);

    TwoWayTable m_table;
    Services m_services;
    std::optional<ExactValue> m_cases;
    QTableWidget *m_view;
    QTableWidget *m_counts = nullptr;
};

// The command: the dialog for the current document, or a message box that names why the tree
// has no two-way table.
void showTwoWayTable(const DiagramDocument &document, TwoWayDialog::Services services, QWidget *parent,
                     std::optional<ExactValue> cases = std::nullopt);

}  // namespace zkr
