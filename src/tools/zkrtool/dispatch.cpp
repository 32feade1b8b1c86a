#include "output_check.h"
#include "subcommand.h"

#include <ostream>

namespace zkr::zkrtool {

const std::vector<Subcommand> &subcommands()
{
    static const std::vector<Subcommand> table = {
        {"new", "OUT.zkr", "write the default diagram", runNew},
        {"check", "[--sums] FILE",
         "read FILE as the program does; print OK or the problem; with --sums also every group of "
         "branches that does not add up to 1",
         runCheck},
        {"dump", "FILE", "print the decoded record lines", runDump},
        {"outcomes", "FILE [--csv]",
         "print every outcome with its exact probability and the total; --csv as comma-separated "
         "values (an outcome beginning with =, +, - or @ gets a leading ' so that a spreadsheet "
         "shows it as text)",
         runOutcomes},
        {"info", "FILE", "print one tab-separated line per node, the root first", runInfo},
        {"edit", "IN OUT OP...", "apply add:N, remove:N, caption:N=TEXT, prob:N=TEXT, fit (size to the labels) and write OUT",
         runEdit},
        {"render", "[--scale N] [--products[=decimal]] IN.zkr OUT",
         "write the print view as OUT: .png, .bmp, .jpg (pictures; N times the size with --scale N, "
         "1 to 8), .svg, .pdf (vectors), .tex (a LaTeX TikZ picture); --products adds each outcome's "
         "path probability after its leaf",
         runRender},
    };
    return table;
}

namespace {

void printHelp(std::ostream &stream)
{
    stream << "usage: zkrtool COMMAND ARGS...\n"
              "       zkrtool --help | --version\n";
    for (const Subcommand &command : subcommands())
        stream << "  zkrtool " << command.name << ' ' << command.usage << "\n      " << command.summary
               << '\n';
}

int runCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (args.empty()) {
        printHelp(err);
        return ExitUsage;
    }
    if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
        printHelp(out);
        return ExitOk;
    }
    if (args[0] == "--version") {
        out << "zkrtool (Zelkora) " << ZKR_VERSION << '\n';
        return ExitOk;
    }
    for (const Subcommand &command : subcommands()) {
        if (args[0] == command.name)
            return command.run(Invocation{{args.begin() + 1, args.end()}, out, err});
    }
    err << "zkrtool: unknown command \"" << args[0] << "\"\n";
    printHelp(err);
    return ExitUsage;
}

}  // namespace

int dispatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    return finishOutput(out, err, runCommand(args, out, err));
}

}  // namespace zkr::zkrtool
