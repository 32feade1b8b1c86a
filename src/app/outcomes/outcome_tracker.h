#pragma once

#include "app/outcomes/kept_nodes.h"
#include "core/model/branch_sums.h"
#include "core/model/diagram_document.h"
#include "core/model/document_writer.h"
#include "core/model/outcome_table.h"
#include "core/model/real_children.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

namespace zkr {

// The exact results the window shows, kept up to date with the document: the groups of
// branches that are off always (the status line and the marks need them), the outcome table
// only while something shows it. A key typed into one label changes only what depends on that
// label, so typing costs the same in a tree of any size; a change of the tree (or a whole new
// document, as undo and redo give) keeps the results of every node it kept, and computes
// only those of the nodes it added or whose children changed.
class OutcomeTracker : public QObject {
    Q_OBJECT
public:
    explicit OutcomeTracker(const DiagramDocument &document, QObject *parent = nullptr);
    ~OutcomeTracker() override;

    // Follows every change the writer of the document reports, from now on until the tracker
    // goes: a typed text as captionEdited or probabilityEdited, a new shape or document as
    // documentChanged. A size, mirror or style change changes no result.
    void follow(DocumentWriter &writer);
    void documentChanged(const DocumentChange &change);

    // The document changed (an edit, undo, redo, a new or opened file): computes again and
    // tells the listeners. While the table is not wanted, a change that leaves every branch as
    // it was (a redraw, a caption) changes no result and is passed over.
    void documentChanged();
    // The caption of one node was typed into: the rows of the outcomes below it get their new
    // names. Nothing else depends on a caption but the texts of the messages, which are made
    // when they are shown.
    void captionEdited(int node);
    // The probability of one node was typed into: its group is checked again and, with the
    // table, the products below it and the total.
    void probabilityEdited(int node);

    // Whether the outcome table is computed; turning it on computes it at once.
    void setTableWanted(bool wanted);
    bool tableWanted() const { return m_tableWanted; }

    const DiagramDocument &document() const { return m_document; }
    // In the order of their parents.
    const std::vector<BranchGroupProblem> &problems() const { return m_problems; }
    // The group of the real children of `parent` when it is off, else nullptr.
    const BranchGroupProblem *problemOf(int parent) const;
    // How many computations there were; each ends in problemsChanged(-1).
    std::uint64_t computations() const { return m_computations; }
    // Right after a computation: whether group k of problems() is a group the computation
    // before left, its nodes at the indices they had. A listener in step with the groups that
    // computation left has nothing to change for it.
    bool problemCarried(std::size_t k) const { return k < m_problemCarried.size() && m_problemCarried[k]; }
    // The real children of every node as the last computation found them.
    const RealChildren &realChildren() const { return m_realChildren; }
    // Empty while the table is not wanted.
    const OutcomeTable &table() const { return m_table; }
    // While changed() is emitted: the rows of the table that changed, or nothing when the
    // whole table may have.
    const std::optional<std::vector<int>> &changedRows() const { return m_changedRows; }

signals:
    // The groups that are off changed: those from `parent`, or all of them when parent is -1.
    void problemsChanged(int parent);
    // After every change, once the results are up to date.
    void changed();

private:
    // What the branch checks read of each node, as last computed; index 0, the root, unused.
    struct Branch {
        bool dummy = false;
        ProbabilityKind kind = ProbabilityKind::Decimal;
        std::string value;
        std::string denominator;
    };

    // What the nodes kept since the last computation (keptNodes) do not give.
    void compute();
    // `kept` as keptNodes gives it, and what the last computation left.
    void computeProblems(const std::vector<int> &kept, std::vector<BranchGroupProblem> before,
                         const RealChildren &childrenBefore);
    void computeTable(const std::vector<int> &kept, std::vector<int> rowOfNodeBefore);
    bool branchesAsComputed() const;
    // Whether the results kept fit the document's table, so that a change of the node's texts
    // can be followed without computing everything.
    bool inStep(int node) const;
    void updateProducts(int node);
    // The leaves at and below the node, as rows of the table.
    std::vector<int> rowsBelow(int node) const;
    void announce(std::optional<std::vector<int>> rows);

    const DiagramDocument &m_document;
    DocumentWriter *m_writer = nullptr;
    int m_listening = 0;
    std::vector<Branch> m_branches;
    bool m_computed = false;
    bool m_tableWanted = false;
    std::vector<ExactValue> m_factors;
    std::vector<BranchGroupProblem> m_problems;
    std::uint64_t m_computations = 0;
    std::vector<char> m_problemCarried;  // by group, as problemCarried tells it
    OutcomeTable m_table;
    RealChildren m_realChildren;
    std::vector<int> m_parents;
    // Every node's children (dummies included), for walking below a node.
    ChildLists m_children;
    // The captions the rows were made from, by node index, while the table is wanted.
    std::vector<std::string> m_captions;
    std::vector<ExactValue> m_products;  // while the table is wanted
    std::vector<int> m_rowOfNode;        // -1 for a node that is no row
    std::optional<std::vector<int>> m_changedRows;
};

// "1 group of branches is off", "3 groups of branches are off"; empty for none.
QString offGroupsText(std::size_t count);

// What is wrong with the groups that are off, a line each, the first dozen groups and then how
// many more; empty for none.
QString offGroupsDetails(const OutcomeTracker &tracker);

// What is wrong with one group, a line each.
QString groupDetails(const DiagramDocument &document, const BranchGroupProblem &group);

}  // namespace zkr
