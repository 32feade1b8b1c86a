#pragma once

#include "core/base/step_failure.h"
#include "services/host_services.h"

#include <QObject>

namespace zkr {

// While it lives, the foreseen problem of a failed step is shown in the error report (every
// failure is on standard error already). The box opens once the event loop is back: a step may
// fail inside a paint or key handler, where no modal box may open. The sink it replaces still
// hears of every failure.
class StepFailureReport {
public:
    explicit StepFailureReport(ProblemReporter &reporter);
    ~StepFailureReport();
    StepFailureReport(const StepFailureReport &) = delete;
    StepFailureReport &operator=(const StepFailureReport &) = delete;

private:
    ProblemReporter &m_reporter;
    QObject m_queue;  // reports still queued die with it
    StepFailureSink m_previous;
};

}  // namespace zkr
