/*
 * Parses one argument of the edit command into an EditOp. Three spellings are tried in turn: the
 * bare words, the gap rules behind blank: and unblank:, and the prefixes followed by a node number
 * and perhaps a text. Only the form is judged here; whether the node exists is left to the code
 * that applies the operation to a document.
 */
#include "edit_ops.h"

#include "core/model/diagram_document.h"

#include <charconv>

namespace zkr::zkrtool {

std::optional<EditOp> parseEditOp(const std::string &arg, std::string &error)
{
    static const struct { const char *prefix; EditOp::Kind kind; bool hasText; } kinds[] = {
        {"add:", EditOp::Kind::Add, false},
        {"remove:", EditOp::Kind::Remove, false},
        {"caption:", EditOp::Kind::Caption, true},
        {"prob:", EditOp::Kind::Probability, true},
    };
    if (arg == "fit" || arg == "fill-complements") {
        EditOp op;
        op.kind = arg == "fit" ? EditOp::Kind::Fit : EditOp::Kind::FillComplements;
        op.spelled = arg;
        return op;
    }
    // The comparison is anchored at the start of the argument, so "unblank:" is not mistaken for
    // "blank:".
    for (const char *prefix : {"blank:", "unblank:"}) {
        const std::string start = prefix;
        if (arg.compare(0, start.size(), start) != 0)
            continue;
        const std::optional<GapRule> rule = parseGapRule(arg.substr(start.size()), error);
        if (!rule)
            return std::nullopt;
        EditOp op;
        op.kind = start == "blank:" ? EditOp::Kind::Blank : EditOp::Kind::Unblank;
        op.spelled = arg;
        op.rule = *rule;
        // Copied so that a rule naming a node passes the same node checks as the other operations.
        op.node = rule->node;
        return op;
    }
    for (const auto &k : kinds) {
        const std::string prefix = k.prefix;
        if (arg.compare(0, prefix.size(), prefix) != 0)
            continue;
        EditOp op;
        op.kind = k.kind;
        op.spelled = arg;
        std::string number = arg.substr(prefix.size());
        if (k.hasText) {
            // Split at the first "=", since a number holds none and the text may: "caption:3=A=B"
            // gives node 3 and the text "A=B".
            const std::size_t equals = number.find('=');
            if (equals == std::string::npos) {
                error = "\"" + arg + "\" needs =TEXT after the node number";
                return std::nullopt;
            }
            op.text = number.substr(equals + 1);
            number.resize(equals);
        }
        // The number must use up all its characters, so "add:12x" and "add:" are refused. "add:-1"
        // parses but fails the range, while 0 passes because add accepts the root.
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), op.node);
        if (number.empty() || ec != std::errc() || end != number.data() + number.size() ||
            op.node < 0 || op.node > kMaxNodes) {
            error = "\"" + arg + "\" does not name a node by its number";
            return std::nullopt;
        }
        return op;
    }
    error = "\"" + arg + "\" is not an operation (add:N, remove:N, caption:N=TEXT, prob:N=TEXT, fit, "
            "fill-complements, blank:RULE, unblank:RULE)";
    return std::nullopt;
}

}  // namespace zkr::zkrtool
