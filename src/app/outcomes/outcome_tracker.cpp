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
    compute();
    emit changed();
}

void OutcomeTracker::setTableWanted(bool wanted)
{
    if (wanted == m_tableWanted)
        return;
    m_tableWanted = wanted;
    documentChanged();
}

void OutcomeTracker::compute()
{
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
