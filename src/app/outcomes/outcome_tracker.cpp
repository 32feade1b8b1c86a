#include "app/outcomes/outcome_tracker.h"

#include "core/model/exact_value.h"
#include "core/model/tree_queries.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace zkr {

OutcomeTracker::OutcomeTracker(const DiagramDocument &document, QObject *parent)
    : QObject(parent), m_document(document), m_realChildren(document)
{
}

OutcomeTracker::~OutcomeTracker()
{
    if (m_writer)
        m_writer->stopListening(m_listening);
}

void OutcomeTracker::follow(DocumentWriter &writer)
{
    if (m_writer)
        m_writer->stopListening(m_listening);
    m_writer = &writer;
    m_listening = writer.listen([this](const DocumentChange &change) { documentChanged(change); });
    documentChanged();
}

void OutcomeTracker::documentChanged(const DocumentChange &change)
{
    if (change.scope == ChangeScope::Layout || change.scope == ChangeScope::Marks)
        return;  // no probability or caption changed
    if (!change.textsOnly()) {
        documentChanged();
        return;
    }
    for (int node : change.nodes) {
        // A probability that changed its form has other labels: the marks are placed anew.
        if (change.text == ChangedText::Probability && inStep(node) &&
            m_branches[static_cast<std::size_t>(node)].kind != m_document.node(node).kind) {
            documentChanged();
            return;
        }
        if (change.text == ChangedText::Caption)
            captionEdited(node);
        else
            probabilityEdited(node);
    }
}

void OutcomeTracker::documentChanged()
{
    // The shortcut is limited to the time without a table because table rows hold caption paths,
    // which branchesAsComputed() doesn't compare. m_computed is needed for a document with no
    // nodes: its size equals that of the still empty m_branches, so the first computation would
    // otherwise be skipped.
    if (!m_tableWanted && m_computed && branchesAsComputed())
        return;
    compute();
    emit problemsChanged(-1);
    announce(std::nullopt);
}

bool OutcomeTracker::branchesAsComputed() const
{
    if (m_branches.size() != m_document.nodes.size() + 1 || m_parents.size() != m_branches.size())
        return false;
    // The parents as stored are those computed but in a hand-edited table.
    bool storedAsComputed = true;
    for (std::size_t i = 1; i < m_branches.size(); ++i) {
        const DiagramNode &n = m_document.nodes[i - 1];
        const Branch &b = m_branches[i];
        if (b.dummy != n.dummy || b.kind != n.kind || b.value != n.value || b.denominator != n.denominator)
            return false;
        storedAsComputed = storedAsComputed && n.parent == m_parents[i];
    }
    return storedAsComputed || allParents(m_document) == m_parents;
}

void OutcomeTracker::setTableWanted(bool wanted)
{
    if (wanted == m_tableWanted)
        return;
    m_tableWanted = wanted;
    compute();
    emit problemsChanged(-1);
    announce(std::nullopt);
}

const BranchGroupProblem *OutcomeTracker::problemOf(int parent) const
{
    // The binary search relies on m_problems being sorted by parent: compute() visits parents in
    // ascending order and probabilityEdited() inserts at the lower bound. The returned pointer
    // points into that vector, so the next computation or probability edit may invalidate it.
    const auto at = std::lower_bound(m_problems.begin(), m_problems.end(), parent,
                                     [](const BranchGroupProblem &group, int p) { return group.parent < p; });
    return at != m_problems.end() && at->parent == parent ? &*at : nullptr;
}

namespace {

// a == b, without a library call for the few characters of a probability: the tables are
// compared node by node after every change of the tree.
bool sameText(const std::string &a, const std::string &b)
{
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    const char *x = a.data(), *y = b.data();
    for (std::size_t k = 0; k < size; ++k) {
        if (x[k] != y[k])
            return false;
    }
    return true;
}

}  // namespace

void OutcomeTracker::compute()
{
    // What the last computation left, for the nodes the change kept.
    const std::size_t sizeBefore = m_factors.size();
    const bool before = m_computed && m_branches.size() == sizeBefore && m_children.size() == sizeBefore;
    const bool rowsBefore = before && m_tableWanted && m_captions.size() == sizeBefore &&
                            m_products.size() == sizeBefore && m_rowOfNode.size() == sizeBefore;
    const auto size = static_cast<std::size_t>(m_document.nodeCount()) + 1;
    std::vector<int> parents = allParents(m_document);
    ChildLists children(parents);
    // The rows are kept only where the captions above them are the same too.
    const auto same = [&](int was, int is) {
        const Branch &b = m_branches[static_cast<std::size_t>(was)];
        const DiagramNode &n = m_document.node(is);
        return b.dummy == n.dummy && b.kind == n.kind && sameText(b.value, n.value) &&
               sameText(b.denominator, n.denominator) &&
               (!rowsBefore || sameText(m_captions[static_cast<std::size_t>(was)], n.caption));
    };
    const std::vector<int> kept = before ? keptNodes(m_children, children, same) : std::vector<int>(size, -1);

    // The texts of a kept node are what they were: only those of the others are copied, and
    // the texts read once for both results.
    carryKept(m_branches, kept);
    if (!m_tableWanted)
        m_captions.clear();
    else if (rowsBefore)
        carryKept(m_captions, kept);
    else
        m_captions.assign(size, std::string());
    carryKept(m_factors, kept);
    if (kept[0] < 0)
        m_factors[0] = ExactValue(mpq_class(1));
    // A new node mostly holds the texts of the new node before it (a generated tree, a level
    // added): its factor is copied rather than read again.
    std::size_t lastNew = 0;
    for (std::size_t i = 1; i < size; ++i) {
        if (kept[i] >= 0) {
            if (m_tableWanted && !rowsBefore)
                m_captions[i] = m_document.nodes[i - 1].caption;
            continue;
        }
        const DiagramNode &n = m_document.nodes[i - 1];
        Branch &b = m_branches[i];
        b.dummy = n.dummy;
        b.kind = n.kind;
        b.value = n.value;
        b.denominator = n.denominator;
        if (m_tableWanted)
            m_captions[i] = n.caption;
        const Branch &last = m_branches[lastNew];
        if (lastNew > 0 && last.kind == n.kind && sameText(last.value, n.value) &&
            sameText(last.denominator, n.denominator))
            m_factors[i] = m_factors[lastNew];
        else
            m_factors[i] = exactBranchFactor(n);
        lastNew = i;
    }
    m_computed = true;
    ++m_computations;
    RealChildren realBefore = std::exchange(m_realChildren, RealChildren(m_document, parents));
    m_parents = std::move(parents);
    m_children = std::move(children);
    computeProblems(kept, std::move(m_problems), realBefore);
    if (m_tableWanted) {
        if (!rowsBefore) {
            m_products.clear();
            m_table = OutcomeTable{};
        }
        computeTable(rowsBefore ? kept : std::vector<int>(size, -1), std::move(m_rowOfNode));
    } else {
        m_products.clear();
        m_table = OutcomeTable{};
        m_rowOfNode.clear();
    }
}

void OutcomeTracker::computeProblems(const std::vector<int> &kept, std::vector<BranchGroupProblem> before,
                                     const RealChildren &childrenBefore)
{
    // Each group off now: the one it was (its place in `before`), or one checked anew. The
    // groups come in the order of their parents, and so mostly do the kept ones before: they
    // are looked up from where the last one was found.
    std::vector<int> carried;
    std::vector<char> renumbered;  // by group: whether any of its nodes has another index now
    carried.reserve(before.size() + 1);
    renumbered.reserve(before.size() + 1);
    std::vector<std::pair<std::size_t, BranchGroupProblem>> fresh;
    std::size_t cursor = 0;
    const auto byParent = [](const BranchGroupProblem &group, int p) { return group.parent < p; };
    for (int parent = 0; parent <= m_document.nodeCount(); ++parent) {
        // A kept node whose real children are the ones it had: its group is what it was.
        const int was = kept[static_cast<std::size_t>(parent)];
        bool same = was >= 0;
        bool moved = was != parent;
        if (same) {
            int child = m_realChildren.first(parent);
            int old = childrenBefore.first(was);
            while (child != 0 && old != 0 && kept[static_cast<std::size_t>(child)] == old) {
                moved = moved || child != old;
                child = m_realChildren.next(child);
                old = childrenBefore.next(old);
            }
            same = child == 0 && old == 0;
        }
        if (!same) {
            if (auto group = branchGroupProblem(m_document, m_realChildren, m_factors, parent)) {
                fresh.emplace_back(carried.size(), std::move(*group));
                carried.push_back(-1);
                renumbered.push_back(0);
            }
            continue;
        }
        if (cursor == 0 || before[cursor - 1].parent < was) {
            while (cursor < before.size() && before[cursor].parent < was)
                ++cursor;
        } else {
            cursor = static_cast<std::size_t>(std::lower_bound(before.begin(), before.end(), was, byParent) -
                                              before.begin());
        }
        if (cursor < before.size() && before[cursor].parent == was) {
            carried.push_back(static_cast<int>(cursor));
            renumbered.push_back(moved ? 1 : 0);
        }
    }
    // The groups that stay move inside their own vector; a tree full of groups that are off
    // (a tree typed with a few values) keeps them without allocating anew, and those whose
    // nodes kept their indices are not touched.
    carryKept(before, carried);
    m_problems = std::move(before);
    m_problemCarried.assign(carried.size(), 0);
    std::vector<int> now;
    for (std::size_t k = 0; k < carried.size(); ++k) {
        m_problemCarried[k] = carried[k] >= 0 && !renumbered[k];
        if (carried[k] < 0 || !renumbered[k])
            continue;
        if (now.empty()) {
            // The indices the kept nodes have now.
            now.assign(static_cast<std::size_t>(*std::max_element(kept.begin(), kept.end())) + 1, -1);
            for (std::size_t i = 0; i < kept.size(); ++i) {
                if (kept[i] >= 0)
                    now[static_cast<std::size_t>(kept[i])] = static_cast<int>(i);
            }
        }
        const auto nowOf = [&now](int was) { return now[static_cast<std::size_t>(was)]; };
        BranchGroupProblem &group = m_problems[k];
        group.parent = nowOf(group.parent);
        for (int &branch : group.branches)
            branch = nowOf(branch);
        for (BranchIssue &issue : group.issues)
            issue.node = nowOf(issue.node);
    }
    for (auto &[at, group] : fresh)
        m_problems[at] = std::move(group);
}

void OutcomeTracker::computeTable(const std::vector<int> &kept, std::vector<int> rowOfNodeBefore)
{
    // A kept node has kept ancestors with the same factors: its product is what it was.
    carryKept(m_products, kept);
    if (kept[0] < 0)
        m_products[0] = ExactValue(mpq_class(1));
    for (const int node : parentFirstOrder(m_parents)) {
        const auto i = static_cast<std::size_t>(node);
        if (kept[i] < 0)
            m_products[i] = pathStep(m_products[static_cast<std::size_t>(m_parents[i])], m_factors[i]);
    }
    // A kept leaf that was a row is the same row; the rest are made.
    const std::vector<int> leaves = realLeaves(m_document);
    std::vector<int> rowKept(leaves.size(), -1);
    std::vector<char> taken(m_table.rows.size(), 0);
    m_rowOfNode.assign(m_parents.size(), -1);
    for (std::size_t row = 0; row < leaves.size(); ++row) {
        const auto leaf = static_cast<std::size_t>(leaves[row]);
        m_rowOfNode[leaf] = static_cast<int>(row);
        if (kept[leaf] >= 0)
            rowKept[row] = rowOfNodeBefore[static_cast<std::size_t>(kept[leaf])];
        if (rowKept[row] >= 0)
            taken[static_cast<std::size_t>(rowKept[row])] = 1;
    }
    // An exact total follows the rows that came and went; an inexact one is summed again in
    // row order, as a full computation sums it.
    bool exact = m_table.total.isExact();
    ExactValue dropped;
    for (std::size_t row = 0; row < taken.size() && exact; ++row) {
        if (!taken[row]) {
            dropped += m_table.rows[row].probability;
            exact = dropped.isExact();
        }
    }
    carryKept(m_table.rows, rowKept);
    ExactValue added;
    for (std::size_t row = 0; row < leaves.size(); ++row) {
        Outcome &outcome = m_table.rows[row];
        if (rowKept[row] >= 0) {
            outcome.leaf = leaves[row];
            continue;
        }
        outcome = {leaves[row], captionPath(m_document, leaves[row]), m_products[static_cast<std::size_t>(leaves[row])]};
        exact = exact && outcome.probability.isExact();
        if (exact)
            added += outcome.probability;
    }
    if (exact) {
        m_table.total += added + ExactValue(mpq_class(-1)) * dropped;
        return;
    }
    m_table.total = ExactValue();
    for (const Outcome &outcome : m_table.rows)
        m_table.total += outcome.probability;
}

bool OutcomeTracker::inStep(int node) const
{
    const auto size = static_cast<std::size_t>(m_document.nodeCount()) + 1;
    return node >= 1 && node < static_cast<int>(size) && m_factors.size() == size &&
           m_branches.size() == size && m_parents.size() == size &&
           (!m_tableWanted || (m_products.size() == size && m_captions.size() == size));
}

void OutcomeTracker::captionEdited(int node)
{
    // The tree is the one last computed: every change of it ends in documentChanged.
    if (!inStep(node)) {
        documentChanged();
        return;
    }
    std::vector<int> rows;
    if (m_tableWanted) {
        m_captions[static_cast<std::size_t>(node)] = m_document.node(node).caption;
        rows = rowsBelow(node);
        for (int row : rows) {
            Outcome &outcome = m_table.rows[static_cast<std::size_t>(row)];
            outcome.path = captionPath(m_document, outcome.leaf);
        }
    }
    announce(std::move(rows));
}

void OutcomeTracker::probabilityEdited(int node)
{
    if (!inStep(node)) {
        documentChanged();
        return;
    }
    const DiagramNode &edited = m_document.node(node);
    m_factors[static_cast<std::size_t>(node)] = exactBranchFactor(edited);
    Branch &kept = m_branches[static_cast<std::size_t>(node)];
    kept.kind = edited.kind;
    kept.value = edited.value;
    kept.denominator = edited.denominator;
    const int parent = m_parents[static_cast<std::size_t>(node)];
    const auto at = std::lower_bound(m_problems.begin(), m_problems.end(), parent,
                                     [](const BranchGroupProblem &group, int p) { return group.parent < p; });
    const bool wasOff = at != m_problems.end() && at->parent == parent;
    std::optional<BranchGroupProblem> group = branchGroupProblem(m_document, m_realChildren, m_factors, parent);
    m_problemCarried.clear();  // they tell of a computation only
    if (group && wasOff)
        *at = std::move(*group);
    else if (group)
        m_problems.insert(at, std::move(*group));
    else if (wasOff)
        m_problems.erase(at);
    if (group || wasOff)
        emit problemsChanged(parent);

    std::vector<int> rows;
    if (m_tableWanted) {
        updateProducts(node);
        rows = rowsBelow(node);
        for (int row : rows) {
            Outcome &outcome = m_table.rows[static_cast<std::size_t>(row)];
            outcome.probability = m_products[static_cast<std::size_t>(outcome.leaf)];
        }
        // Summed again in row order, as the table was first summed, so that an inexact total
        // comes out the same as after a full computation.
        m_table.total = ExactValue();
        for (const Outcome &outcome : m_table.rows)
            m_table.total += outcome.probability;
    }
    announce(std::move(rows));
}

void OutcomeTracker::updateProducts(int node)
{
    // Parents before children; a tree may be thousands of levels deep, so no recursion.
    std::vector<int> pending{node};
    while (!pending.empty()) {
        const int current = pending.back();
        pending.pop_back();
        const auto i = static_cast<std::size_t>(current);
        m_products[i] = pathStep(m_products[static_cast<std::size_t>(m_parents[i])], m_factors[i]);
        for (int child = m_children.first[i]; child != 0; child = m_children.next[static_cast<std::size_t>(child)])
            pending.push_back(child);
    }
}

std::vector<int> OutcomeTracker::rowsBelow(int node) const
{
    std::vector<int> rows;
    std::vector<int> pending{node};
    while (!pending.empty()) {
        const auto i = static_cast<std::size_t>(pending.back());
        pending.pop_back();
        if (m_rowOfNode[i] >= 0)
            rows.push_back(m_rowOfNode[i]);
        for (int child = m_children.first[i]; child != 0; child = m_children.next[static_cast<std::size_t>(child)])
            pending.push_back(child);
    }
    return rows;
}

void OutcomeTracker::announce(std::optional<std::vector<int>> rows)
{
    // The rows can be read only during the emission. A listener connected through a queue would
    // run after the reset and find nothing.
    m_changedRows = std::move(rows);
    emit changed();
    m_changedRows.reset();
}

QString offGroupsText(std::size_t count)
{
    if (count == 0)
        return {};
    if (count == 1)
        return QCoreApplication::translate("zkr::Outcomes", "1 group of branches is off");
    return QCoreApplication::translate("zkr::Outcomes", "%1 groups of branches are off").arg(count);
}

QString offGroupsDetails(const OutcomeTracker &tracker)
{
    // A tooltip is read, not scrolled.
    constexpr std::size_t kShownGroups = 12;
    const auto &problems = tracker.problems();
    QStringList lines;
    // The limit counts groups, not lines, as one group may bring several messages. With 15 groups
    // off, 12 are described and the last line says that 3 more follow.
    for (std::size_t i = 0; i < problems.size() && i < kShownGroups; ++i)
        lines << groupDetails(tracker.document(), problems[i]);
    if (problems.size() > kShownGroups)
        lines << QCoreApplication::translate("zkr::Outcomes", "... and %1 more").arg(problems.size() - kShownGroups);
    return lines.join(QLatin1Char('\n'));
}

QString groupDetails(const DiagramDocument &document, const BranchGroupProblem &group)
{
    QStringList lines;
    for (const std::string &message : problemMessages(document, group))
        lines << QString::fromStdString(message);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zkr
