#include "aligned_columns.h"
#include "core/analysis/event_expression.h"
#include "core/analysis/event_probability.h"
#include "core/analysis/natural_frequencies.h"
#include "core/format/outcome_csv.h"
#include "core/model/outcome_table.h"
#include "subcommand.h"
#include "tool_files.h"

#include <optional>
#include <ostream>

namespace zkr::zkrtool {

namespace {

void printAligned(const OutcomeTable &table, std::ostream &out, const std::vector<std::string> &counts)
{
    std::vector<std::vector<std::string>> lines{{"Outcome", "Probability", "Decimal"}};
    for (const Outcome &row : table.rows)
        lines.push_back({row.path, row.probability.fractionText(), row.probability.decimalText()});
    lines.push_back({"Total", table.total.fractionText(), table.total.decimalText()});
    if (!counts.empty()) {
        lines[0].push_back("Count");
        for (std::size_t i = 0; i < counts.size(); ++i)
            lines[i + 1].push_back(counts[i]);
    }
    printColumns(lines, out);
}

// The event that the text names, or nothing after saying why: a text that is no expression is
// a usage error, a caption the tree does not hold a failure.
std::optional<EventExpression> eventFor(const DiagramDocument &document, const std::string &text,
                                        const Invocation &call, int &code)
{
    const ParsedExpression parsed = parseEventExpression(text);
    if (!parsed.expression) {
        call.err << "zkrtool: the event \"" << text << "\" cannot be read: " << parsed.error.english() << '\n';
        code = ExitUsage;
        return std::nullopt;
    }
    for (const CaptionChoice &choice : captionChoices(*parsed.expression)) {
        if (!captionInTree(document, choice)) {
            call.err << "zkrtool: there is no caption \"" << choice.caption << "\" in the tree";
            if (choice.level > 0)
                call.err << " at level " << choice.level;
            call.err << '\n';
            code = ExitFailed;
            return std::nullopt;
        }
    }
    return parsed.expression;
}

// The options after FILE: --csv and --counts N, or --event EXPR with an optional --given EXPR.
struct OutcomeOptions {
    bool csv = false;
    std::optional<long long> counts;
    std::optional<std::string> event;
    std::optional<std::string> given;
};

std::optional<OutcomeOptions> readOptions(const std::vector<std::string> &args)
{
    OutcomeOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--csv" && !options.csv) {
            options.csv = true;
        } else if (args[i] == "--counts" && i + 1 < args.size() && !options.counts) {
            options.counts = readCasesN(args[++i]);
            if (!options.counts)
                return std::nullopt;
        } else if ((args[i] == "--event" || args[i] == "--given") && i + 1 < args.size()) {
            auto &slot = args[i] == "--event" ? options.event : options.given;
            if (slot)
                return std::nullopt;
            slot = args[++i];
        } else {
            return std::nullopt;
        }
    }
    if (((options.csv || options.counts) && options.event) || (options.given && !options.event))
        return std::nullopt;
    return options;
}

// P(event) with its working, or P(event | given) with that of both sums and the quotient.
int printEvent(const DiagramDocument &document, const OutcomeOptions &options, const Invocation &call)
{
    int code = ExitOk;
    const auto event = eventFor(document, *options.event, call, code);
    if (!event)
        return code;
    const std::string name = expressionText(*event);
    if (!options.given) {
        call.out << workingText(eventWorking(document, evaluate(document, *event)), name);
        return ExitOk;
    }
    const auto given = eventFor(document, *options.given, call, code);
    if (!given)
        return code;
    const ConditionalWorking working =
        conditionalWorking(document, evaluate(document, *event), evaluate(document, *given));
    call.out << conditionalText(working, name, expressionText(*given));
    if (working.conditional)
        return ExitOk;
    call.err << "zkrtool: P(" << expressionText(*given) << ") is 0: " << kZeroCondition << '\n';
    return ExitFailed;
}

}  // namespace

// Every outcome (real leaf) with the exact product along its path, then the total: aligned
// columns, or with --csv the comma-separated file that the program exports; --counts N adds the
// expected number of cases out of N to each row. With --event the
// probability of that event with its working instead, and with --given the conditional one.
int runOutcomes(const Invocation &call)
{
    const auto options = call.args.empty() ? std::nullopt : readOptions(call.args);
    if (!options) {
        expectArgs(call, "outcomes", 0);
        return ExitUsage;
    }
    const auto doc = readForTool(call.args[0], call.err);
    if (!doc)
        return ExitFailed;
    if (options->event)
        return printEvent(*doc, *options, call);
    const OutcomeTable table = outcomeTable(*doc);
    const std::vector<std::string> counts =
        options->counts ? outcomeCountColumn(table, *options->counts) : std::vector<std::string>{};
    if (options->csv)
        call.out << (options->counts ? outcomeCsv(table, counts) : outcomeCsv(table));
    else
        printAligned(table, call.out, counts);
    return ExitOk;
}

}  // namespace zkr::zkrtool
