#pragma once

#include "core/base/step_failure.h"

#include <vector>

namespace zkr::test {

// Every test program fails the running test when a guarded step throws, so no failure passes
// unseen; the test mains install this.
void failTestsOnStepFailures();

// While it lives, failed steps are recorded here instead of failing the test: for the tests
// that make a step fail on purpose.
class ExpectedStepFailures {
public:
    ExpectedStepFailures();
    ~ExpectedStepFailures();
    ExpectedStepFailures(const ExpectedStepFailures &) = delete;
    ExpectedStepFailures &operator=(const ExpectedStepFailures &) = delete;

    std::vector<StepFailure> seen;

private:
    StepFailureSink m_previous;
};

}  // namespace zkr::test
