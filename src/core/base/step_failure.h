#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace zkr {

// A failure with the number, description and source its report shows.
class NumberedFailure : public std::runtime_error {
public:
    NumberedFailure(int number, const std::string &description, const std::string &source)
        : std::runtime_error(description), m_number(number), m_source(source) {}
    int number() const { return m_number; }
    const std::string &source() const { return m_source; }

private:
    int m_number;
    std::string m_source;
};

// A problem the program foresaw, thrown by a step; the guard hands it to the error report as a
// foreseen problem.
class ForeseenProblem : public NumberedFailure {
public:
    using NumberedFailure::NumberedFailure;
};

// What a guarded step that threw leaves behind.
struct StepFailure {
    std::string text;       // the exception's own text
    std::string where;      // the guarded step in the sources, "src/edit/caption_editing.cpp:42"
    bool foreseen = false;  // a ForeseenProblem: number and source below are its own
    int number = 0;
    std::string source;
};

using StepFailureSink = std::function<void(const StepFailure &)>;

// Installs the sink that hears of every failed step after standard error has (the application
// shows foreseen problems in its error report, tests record them); returns the one it replaces.
// An empty sink leaves standard error alone.
StepFailureSink setStepFailureSink(StepFailureSink sink);

// The failure of the exception being handled, caught by the step at `where`. Call in a catch.
StepFailure currentStepFailure(const char *where);

// Writes one line on standard error and passes the failure to the sink; never throws.
void reportStepFailure(const StepFailure &failure) noexcept;

}  // namespace zkr
