/*
 * Describes the exception being handled, writes it to standard error and hands it to an
 * exchangeable sink. currentStepFailure makes the description that reportStepFailure takes; the
 * one installed sink is shared and is read or swapped under sinkMutex.
 */
#include "step_failure.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>

namespace zkr {

namespace {

std::mutex sinkMutex;

StepFailureSink &installedSink()
{
    static StepFailureSink sink;
    return sink;
}

// The path from the project's root ("src/edit/caption_editing.cpp"), however the compiler was
// given it (relative to the build folder, or absolute).
std::string shortPath(const char *file)
{
    std::string path = file;
    while (path.rfind("../", 0) == 0)
        path.erase(0, 3);
    if (path.rfind('/', 0) == 0) {
        for (const char *root : {"/src/", "/tests/", "/bench/"}) {
            // The last match counts: "/home/src/zkr/src/edit/a.cpp:4" becomes "src/edit/a.cpp:4".
            const auto at = path.rfind(root);
            if (at != std::string::npos)
                return path.substr(at + 1);
        }
    }
    return path;
}

}  // namespace

StepFailureSink setStepFailureSink(StepFailureSink sink)
{
    std::lock_guard lock(sinkMutex);
    std::swap(installedSink(), sink);
    return sink;
}

StepFailure currentStepFailure(const char *where)
{
    StepFailure failure;
    failure.where = shortPath(where);
    try {
        // Throws the current exception again to sort it by type. ForeseenProblem must be caught
        // before its base std::exception, or its number and source would be lost.
        throw;
    } catch (const ForeseenProblem &problem) {
        failure.text = problem.what();
        failure.foreseen = true;
        failure.number = problem.number();
        failure.source = problem.source();
    } catch (const std::exception &error) {
        failure.text = error.what();
    } catch (...) {
        failure.text = "an exception that carries no text";
    }
    return failure;
}

void reportStepFailure(const StepFailure &failure) noexcept
{
    std::fprintf(stderr, "zkr: a step failed and was skipped (%s): %s\n", failure.where.c_str(),
                 failure.text.c_str());
    std::fflush(stderr);
    StepFailureSink sink;
    {
        std::lock_guard lock(sinkMutex);
        // The sink is copied and then called without the lock, so it may itself call
        // setStepFailureSink without a deadlock.
        sink = installedSink();
    }
    if (!sink)
        return;
    try {
        sink(failure);
    } catch (...) {
        // a sink that fails cannot be told so; the line above stands
    }
}

}  // namespace zkr
