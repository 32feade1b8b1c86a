/*
 * Shows the tracker's count of problem groups as a label, rewritten on each change signal.
 */
#include "app/outcomes/branch_check_panel.h"

#include "app/outcomes/outcome_tracker.h"

#include <QEvent>

namespace zkr {

BranchCheckPanel::BranchCheckPanel(OutcomeTracker &tracker, QWidget *parent)
    : QLabel(parent), m_tracker(tracker)
{
    setObjectName(QStringLiteral("branchCheckPanel"));
    connect(&m_tracker, &OutcomeTracker::changed, this, &BranchCheckPanel::update);
    update();
}

void BranchCheckPanel::update()
{
    const auto &problems = m_tracker.problems();
    setText(offGroupsText(problems.size()));
}

bool BranchCheckPanel::event(QEvent *event)
{
    // The text must be set before the base class handles the event, because that is where QWidget
    // shows the tooltip.
    if (event->type() == QEvent::ToolTip)
        setToolTip(offGroupsDetails(m_tracker));
    return QLabel::event(event);
}

}  // namespace zkr
