#pragma once

#include <QDockWidget>
#include <QList>

#include <vector>

class QLabel;
class QTableView;

namespace zkr {

class OutcomeTableModel;
class OutcomeTracker;

// The outcome table beside the canvas: every outcome with its exact probability and its
// decimal, then the total; a line below tells when the branches do not add up. Selected rows are
// added up exactly below the table ("P(selected) = 3/4"). The dock follows the tracker, and
// asks it for the table only while the dock is shown.
class OutcomePanel : public QDockWidget {
    Q_OBJECT
public:
    explicit OutcomePanel(OutcomeTracker &tracker, QWidget *parent = nullptr);

    QTableView *view() const { return m_view; }
    OutcomeTableModel &model() const { return *m_model; }
    // "P(selected) = ..." or the hint shown while nothing is selected.
    QString selectionText() const;
    QSize sizeHint() const override;

    // Selects the row of the leaf alone (nothing for a node that is no outcome).
    void selectLeaf(int leaf);
    // Selects the rows of these leaves (and only them), as a click on them would.
    void selectLeaves(const std::vector<int> &leaves);
    // The leaves of the selected rows, in row order.
    std::vector<int> selectedLeaves() const;

signals:
    // The selected rows changed, by the user (a click, Ctrl+click, Shift+click) or by
    // selectLeaf; the keyboard focus stays where it is.
    void selectedLeavesChanged(const QList<int> &leaves);

private:
    void tableChanged();
    void selectionChanged();
    void showTotalState();

    OutcomeTracker &m_tracker;
    OutcomeTableModel *m_model;
    QTableView *m_view;
    QLabel *m_totalState;
    QLabel *m_selection;
    std::vector<int> m_shownLeaves;  // as last told by selectedLeavesChanged
};

}  // namespace zkr
