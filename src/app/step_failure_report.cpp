/*
 * Chains itself into the step failure sink and, for a foreseen failure, queues a call to the
 * reporter that runs later from the event loop.
 */
#include "step_failure_report.h"

#include <QMetaObject>

namespace zkr {

StepFailureReport::StepFailureReport(ProblemReporter &reporter) : m_reporter(reporter)
{
    m_previous = setStepFailureSink([this](const StepFailure &failure) {
        if (m_previous)
            m_previous(failure);
        if (!failure.foreseen)
            return;
        QMetaObject::invokeMethod(
            &m_queue,
            [this, failure] {
                m_reporter.reportError(ProblemKind::Foreseen, failure.number, failure.text, failure.source);
            },
            Qt::QueuedConnection);
    });
}

StepFailureReport::~StepFailureReport()
{
    // Instances must end in the reverse order of their creation, or a sink that captured a
    // destroyed one comes back.
    setStepFailureSink(std::move(m_previous));
}

}  // namespace zkr
