/*
 * Turns the command line into a call of one subcommand and returns the exit status. One table
 * holds the name, help texts and function of each command, and both the help and the lookup walk
 * it, so a new entry is listed and callable at once. The streams are passed in and handed on to
 * the command inside an Invocation. Whatever status comes back goes through finishOutput together
 * with both streams before it is returned.
 */
#include "output_check.h"
#include "subcommand.h"

#include <ostream>

namespace zkr::zkrtool {

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. Its order is the order of the help.
const std::vector<Subcommand> &subcommands()
{
    // Each entry gives name, usage, summary and function, in that order. The texts are not used
    // for parsing: each function reads its own arguments, so an option or limit changed there must
    // be changed here by hand. The "1 to 8" of render, for example, repeats kMaxScale in
    // cmd_render.cpp.
    static const std::vector<Subcommand> table = {
        {"new", "OUT.zkr", "write the default diagram", runNew},
        {"generate", "OUT.zkr CHOICES...",
         "write the tree of an experiment, its labels free: --trials N CAPTION=P...; --draws N "
         "[--without-replacement] CAPTION=COUNT...; --stages 'A=P,B=P' ...; --shape "
         "2x2|2x3|3x2|3x3|bernoulli (--trials N stages); with --stop-at CAPTION (a path ends there) "
         "and --numbered (\"Red 1\", \"Red 2\"); P a decimal, a fraction or nothing",
         runGenerate},
        {"check", "[--sums] FILE",
         "read FILE as the program does; print OK or the problem; with --sums also every group of "
         "branches that does not add up to 1",
         runCheck},
        {"dump", "FILE", "print the decoded record lines", runDump},
        {"outcomes", "FILE [--csv] [--counts N] | FILE --event EXPR [--given EXPR]",
         "print every outcome with its exact probability and the total; --csv as comma-separated "
         "values (an outcome beginning with =, +, - or @ gets a leading ' so that a spreadsheet "
         "shows it as text); --counts N adds the expected number of cases out of N (1 to "
         "1000000000), marked * where it is not whole; --event the probability of the outcomes "
         "whose paths EXPR chooses, with the working; --given that probability given a second "
         "event. EXPR names captions, exactly as typed, combined with and, or, not and parentheses "
         "('Disease and Test positive'); CAPTION@N counts it only at level N; quote captions that "
         "hold these words",
         runOutcomes},
        {"reverse", "IN.zkr OUT.zkr",
         "write the reversed (Bayes) tree of a two-level tree: its second-level captions first, "
         "then the first-level events given each, as exact fractions",
         runReverse},
        {"table", "FILE [--csv | --tex]",
         "print the two-way table of a two-level tree: the joint probabilities with their "
         "totals; --csv as comma-separated values, --tex as a LaTeX tabular",
         runTable},
        {"info", "FILE", "print one tab-separated line per node, the root first", runInfo},
        {"edit", "IN OUT OP...",
         "apply add:N, remove:N, caption:N=TEXT, prob:N=TEXT, fit (size to the labels), "
         "fill-complements (the one empty branch of a group as 1 minus the others), "
         "blank:RULE and unblank:RULE (worksheet gaps: probabilities[:LEVEL], complements, "
         "captions[:LEVEL], products or a node number) and write OUT",
         runEdit},
        {"render", "[--scale N] [--crop] [--tikz-picture-only] [--products[=decimal]] [--counts N] [--version V] "
                   "[--gap-lines] IN.zkr OUT",
         "write the print view as OUT: .png, .bmp, .jpg (pictures; N times the size with --scale N, "
         "1 to 8), .svg, .pdf (vectors), .tex (a LaTeX document with a TikZ picture; with "
         "--tikz-picture-only the tikzpicture alone, for \\input); --crop keeps only the drawing and a "
         "small margin; --products adds each outcome's path probability after its leaf; --counts N the "
         "expected number of cases out of N below every node; --version worksheet, key (the default), "
         "empty or empty-captions draws that version of the exercise, gaps as boxes or, with "
         "--gap-lines, dotted lines",
         runRender},
    };
    return table;
}

namespace {

void printHelp(std::ostream &stream)
{
    stream << "usage: zkrtool COMMAND ARGS...\n"
              "       zkrtool --help | --version\n";
    // Two lines for each command: the call with its arguments, then the summary indented below it.
    for (const Subcommand &command : subcommands())
        stream << "  zkrtool " << command.name << ' ' << command.usage << "\n      " << command.summary
               << '\n';
}

int runCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    // Without a command the help is an error message, on err with a usage status; when asked for,
    // it goes to out and counts as success.
    if (args.empty()) {
        printHelp(err);
        return ExitUsage;
    }
    // These words are compared before the table is searched, so a subcommand with one of these
    // names would never be reached.
    if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
        printHelp(out);
        return ExitOk;
    }
    if (args[0] == "--version") {
        out << "zkrtool (Zelkora) " << ZKR_VERSION << '\n';
        return ExitOk;
    }
    for (const Subcommand &command : subcommands()) {
        // The name must match exactly and is dropped from the arguments. For "check --sums a.zkr"
        // the command receives "--sums" and "a.zkr", so args[0] is its own first argument.
        if (args[0] == command.name)
            return command.run(Invocation{{args.begin() + 1, args.end()}, out, err});
    }
    // Reached only when no entry matched; the reason comes first, then the list of commands, both
    // on err so that out stays empty.
    err << "zkrtool: unknown command \"" << args[0] << "\"\n";
    printHelp(err);
    return ExitUsage;
}

}  // namespace

int dispatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    // The command has run to its end before finishOutput is entered, since its status is an
    // argument of that call. finishOutput has the last word on the status that the program
    // returns.
    return finishOutput(out, err, runCommand(args, out, err));
}

}  // namespace zkr::zkrtool
