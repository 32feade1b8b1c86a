#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

// "OK" on standard output; a problem on standard error, with a non-zero status.
int runCheck(const Invocation &call)
{
    if (!expectArgs(call, "check", 1))
        return ExitUsage;
    if (!readForTool(call.args[0], call.err))
        return ExitFailed;
    call.out << "OK\n";
    return ExitOk;
}

}  // namespace zkr::zkrtool
