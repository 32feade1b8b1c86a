#include "app/outcomes/outcome_tracker.h"

#include "core/model/exact_value.h"

#include <QCoreApplication>

namespace zkr {

OutcomeTracker::OutcomeTracker(const DiagramDocument &document, QObject *parent)
    : QObject(parent), m_document(document)
{
}

void OutcomeTracker::documentChanged()
{
    if (!m_tableWanted && m_computed && branchesAsComputed())
        return;
    compute();
    emit changed();
}

bool OutcomeTracker::branchesAsComputed() const
{
    if (m_branches.size() != m_document.nodes.size())
        return false;
    for (std::size_t i = 0; i < m_branches.size(); ++i) {
        const DiagramNode &n = m_document.nodes[i];
        const Branch &b = m_branches[i];
        if (b.parent != n.parent || b.dummy != n.dummy || b.kind != n.kind || b.value != n.value
            || b.denominator != n.denominator)
            return false;
    }
    return true;
}

void OutcomeTracker::setTableWanted(bool wanted)
{
    if (wanted == m_tableWanted)
        return;
    m_tableWanted = wanted;
    compute();
    emit changed();
}

void OutcomeTracker::compute()
{
    m_branches.clear();
    m_branches.reserve(m_document.nodes.size());
    for (const DiagramNode &n : m_document.nodes)
        m_branches.push_back({n.parent, n.dummy, n.kind, n.value, n.denominator});
    m_computed = true;
    // The texts are read once for both results.
    const std::vector<ExactValue> factors = exactBranchFactors(m_document);
    m_problems = branchSumProblems(m_document, factors);
    m_table = m_tableWanted ? outcomeTable(m_document, exactPathProbabilities(m_document, factors))
                            : OutcomeTable{};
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
    for (std::size_t i = 0; i < problems.size() && i < kShownGroups; ++i) {
        for (const std::string &message : problemMessages(tracker.document(), problems[i]))
            lines << QString::fromStdString(message);
    }
    if (problems.size() > kShownGroups)
        lines << QCoreApplication::translate("zkr::Outcomes", "... and %1 more").arg(problems.size() - kShownGroups);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zkr
