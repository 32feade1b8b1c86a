#pragma once

#include "core/model/branch_sums.h"
#include "core/model/diagram_document.h"
#include "core/model/outcome_table.h"

#include <QObject>

#include <vector>

namespace zkr {

// The exact results the window shows, computed again after every change of the document: the
// groups of branches that are off always (the status line and the marks need them), the
// outcome table only while something shows it.
class OutcomeTracker : public QObject {
    Q_OBJECT
public:
    explicit OutcomeTracker(const DiagramDocument &document, QObject *parent = nullptr);

    // The document changed (an edit, undo, redo, a new or opened file): computes again and
    // tells the listeners. While the table is not wanted, a change that leaves every branch as
    // it was (a caption typed, a redraw) changes no result and is passed over: the branch
    // checks would cost a pass of exact arithmetic over the whole tree per keystroke.
    void documentChanged();

    // Whether the outcome table is computed; turning it on computes it at once.
    void setTableWanted(bool wanted);
    bool tableWanted() const { return m_tableWanted; }

    const DiagramDocument &document() const { return m_document; }
    const std::vector<BranchGroupProblem> &problems() const { return m_problems; }
    // Empty while the table is not wanted.
    const OutcomeTable &table() const { return m_table; }

signals:
    void changed();

private:
    void compute();
    bool branchesAsComputed() const;

    // What the branch checks read of each node, as last computed.
    struct Branch {
        int parent;
        bool dummy;
        ProbabilityKind kind;
        std::string value;
        std::string denominator;
        bool operator==(const Branch &) const = default;
    };

    const DiagramDocument &m_document;
    std::vector<Branch> m_branches;
    bool m_computed = false;
    bool m_tableWanted = false;
    std::vector<BranchGroupProblem> m_problems;
    OutcomeTable m_table;
};

// "1 group of branches is off", "3 groups of branches are off"; empty for none.
QString offGroupsText(std::size_t count);

// What is wrong with the groups that are off, a line each, the first dozen groups and then how
// many more; empty for none.
QString offGroupsDetails(const OutcomeTracker &tracker);

}  // namespace zkr
