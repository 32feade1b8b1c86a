/*
 * Runs an ordered list of edits on one diagram in memory and writes the result to a second path.
 * The operations are parsed before the input is read, then applied one after the other through a
 * single DocumentWriter, so each sees the document as its predecessors left it. The first refusal
 * ends the run before the output is written. Messages for the user are collected on the way and
 * printed once the file is written.
 */
#include "core/generate/experiment_check.h"
#include "core/generate/fill_complements.h"
#include "edit_ops.h"
#include "subcommand.h"
#include "tool_files.h"
#include "core/model/document_writer.h"

#include <ostream>

namespace zkr::zkrtool {

namespace {

// The model's add or remove; a refusal comes back as its text.
bool treeOperation(DocumentWriter &writer, const EditOp &op, std::string &error)
{
    // Only an add or a remove may reach this line, because every other kind would be taken for a
    // remove.
    const TreeOutcome outcome = op.kind == EditOp::Kind::Add ? writer.addNode(op.node)
                                                             : writer.removeNode(op.node);
    if (outcome.changed)
        return true;
    // The most telling reason wins: the refusal first, then the latest notice, then a fixed text,
    // so that the caller's message never ends without a cause.
    if (outcome.refusal)
        error = outcome.refusal->description;
    else if (!outcome.notices.empty())
        error = outcome.notices.back();
    else
        error = "the tree operation changed nothing";
    return false;
}

bool applyGapRule(DocumentWriter &writer, const EditOp &op)
{
    // The last argument is true for blank and false for unblank, so both directions share this
    // call. The result replaces the document's gaps as a whole.
    writer.setGaps(gapsAfterRule(writer.document(), op.rule, op.kind == EditOp::Kind::Blank));
    return true;
}

// Applies op to the document, or explains why not.
bool apply(DocumentWriter &writer, const EditOp &op, std::string &error,
           std::vector<std::string> &notes)
{
    if (op.kind == EditOp::Kind::Fit)
        return fitToLabels(writer, error);
    if (op.kind == EditOp::Kind::FillComplements) {
        notes.push_back(complementMessage(fillComplements(writer)).english());
        return true;
    }
    const DiagramDocument &doc = writer.document();
    const bool gaps = op.kind == EditOp::Kind::Blank || op.kind == EditOp::Kind::Unblank;
    // A rule of another kind than Node names no node, so it must branch off before the number is
    // checked.
    if (gaps && op.rule.kind != GapRule::Kind::Node)
        return applyGapRule(writer, op);
    const bool rootAllowed = op.kind == EditOp::Kind::Add;
    // With 5 nodes, add:0 and remove:5 pass, while remove:0 and add:6 are refused. This check has
    // to come before doc.node() is asked for the number.
    if (op.node > doc.nodeCount() || (op.node == 0 && !rootAllowed)) {
        error = "node " + std::to_string(op.node) + " does not exist" +
                (op.node == 0 ? " (0 is the root)" : " (the diagram has " +
                                                         std::to_string(doc.nodeCount()) + " nodes)");
        return false;
    }
    if (op.node > 0 && doc.node(op.node).dummy) {
        error = "node " + std::to_string(op.node) + " is a dummy node, which cannot be edited";
        return false;
    }
    switch (op.kind) {
    case EditOp::Kind::Fit:  // handled above: they name no node
    case EditOp::Kind::FillComplements:
        return false;
    case EditOp::Kind::Add:
    case EditOp::Kind::Remove:
        return treeOperation(writer, op, error);
    case EditOp::Kind::Blank:
    case EditOp::Kind::Unblank:
        return applyGapRule(writer, op);
    case EditOp::Kind::Caption: {
        // An empty text means that the caption is accepted; testing for it first also keeps
        // pop_back off an empty string.
        if (std::string problem = captionProblem(op.text).english(); !problem.empty()) {
            problem.pop_back();  // the full stop: the message goes on
            error = std::move(problem);
            return false;
        }
        writer.setCaption(op.node, op.text);
        return true;
    }
    case EditOp::Kind::Probability: {
        Sentence problem;
        const auto probability = parseProbability(op.text, problem);
        if (!probability) {
            error = problem.english();
            return false;
        }
        // The stored kind follows the notation that was typed, fraction or decimal.
        writer.setProbability(op.node, {probability->value, probability->denominator,
                                        probability->fraction ? ProbabilityKind::Fraction
                                                              : ProbabilityKind::Decimal});
        return true;
    }
    }
    return false;
}

}  // namespace

int runEdit(const Invocation &call)
{
    if (call.args.size() < 3) {
        expectArgs(call, "edit", 3);
        return ExitUsage;
    }
    std::vector<EditOp> ops;
    // Operations start at the third argument, after IN and OUT. A misspelled one is a usage error
    // and is found before any file is touched.
    for (std::size_t i = 2; i < call.args.size(); ++i) {
        std::string error;
        auto op = parseEditOp(call.args[i], error);
        if (!op) {
            call.err << "zkrtool: " << error << '\n';
            return ExitUsage;
        }
        ops.push_back(std::move(*op));
    }
    auto doc = readForTool(call.args[0], call.err);
    if (!doc)
        return ExitFailed;
    std::vector<std::string> notes;
    // The writer changes *doc in place, which is why *doc itself is written out below.
    DocumentWriter writer(*doc);
    for (const EditOp &op : ops) {
        std::string error;
        if (!apply(writer, op, error, notes)) {
            call.err << "zkrtool: " << op.spelled << ": " << error << "; nothing written\n";
            return ExitFailed;
        }
    }
    if (!writeForTool(call.args[1], *doc, call.err))
        return ExitFailed;
    // Held back until now so that a failed write does not report changes that reached no file.
    for (const std::string &note : notes)
        call.out << note << '\n';
    return ExitOk;
}

}  // namespace zkr::zkrtool
