#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zkr::zkrtool {

// Exit codes of every subcommand.
enum ExitCode { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// What a subcommand gets: its own arguments (after its name) and the two output streams.
struct Invocation {
    std::vector<std::string> args;
    std::ostream &out;
    std::ostream &err;
};

struct Subcommand {
    const char *name;
    const char *usage;  // arguments, e.g. "FILE"
    const char *summary;
    int (*run)(const Invocation &);
};

// One function per subcommand, each in its own file.
int runNew(const Invocation &call);
int runGenerate(const Invocation &call);
int runCheck(const Invocation &call);
int runDump(const Invocation &call);
int runInfo(const Invocation &call);
int runEdit(const Invocation &call);
int runRender(const Invocation &call);
int runOutcomes(const Invocation &call);
int runReverse(const Invocation &call);
int runTable(const Invocation &call);

// The table the dispatcher offers, in the order of the help text.
const std::vector<Subcommand> &subcommands();

// Runs the subcommand named by args[0] with the rest of args.
int dispatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

}  // namespace zkr::zkrtool
