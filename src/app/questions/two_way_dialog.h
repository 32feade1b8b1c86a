#pragma once

#include "core/analysis/two_way_table.h"
#include "services/app_state.h"
#include "services/host_services.h"

#include <QDialog>

class QTableWidget;

namespace zkr {

// Two-Way Table: the joint probabilities of a two-level tree, first-level events as rows and
// second-level captions as columns, with the totals in the margins, exact. The table can be
// copied (tab-separated, for a spreadsheet or a text) and exported as CSV or as a LaTeX tabular.
class TwoWayDialog : public QDialog {
    Q_OBJECT
public:
    struct Services {
        StatusLine &status;
        ProblemReporter &reporter;
        CommonDialogs &dialogs;
        AppState &appState;
    };
    TwoWayDialog(TwoWayTable table, Services services, QWidget *parent = nullptr);

    QTableWidget *tableWidget() const { return m_view; }
    // The table as the Copy button puts it on the clipboard.
    QString copyText() const;
    // Writes the CSV or the LaTeX tabular to path; false after reporting the failure.
    bool exportTo(const std::string &path, bool tex);

private:
    void exportAs(bool tex);

    TwoWayTable m_table;
    Services m_services;
    QTableWidget *m_view;
};

// The command: the dialog for the current document, or a message box that names why the tree
// has no two-way table.
void showTwoWayTable(const DiagramDocument &document, TwoWayDialog::Services services, QWidget *parent);

}  // namespace zkr
