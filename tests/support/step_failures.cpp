/*
 * Swaps the sink for step failures; setStepFailureSink returns the one it replaces, which the
 * destructor puts back.
 */
#include "step_failures.h"

#include <gtest/gtest.h>

namespace zkr::test {

void failTestsOnStepFailures()
{
    setStepFailureSink([](const StepFailure &failure) {
        ADD_FAILURE() << "a guarded step failed at " << failure.where << ": " << failure.text;
    });
}

// The sink keeps this object's address, so nested objects must end in reverse order.
ExpectedStepFailures::ExpectedStepFailures()
    : m_previous(setStepFailureSink([this](const StepFailure &failure) { seen.push_back(failure); }))
{
}

ExpectedStepFailures::~ExpectedStepFailures()
{
    setStepFailureSink(std::move(m_previous));
}

}  // namespace zkr::test
