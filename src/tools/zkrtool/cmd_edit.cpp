#include "core/format/windows1252.h"
#include "edit_ops.h"
#include "subcommand.h"
#include "tool_files.h"
#include "core/model/tree_editor.h"
#include "core/render/fit_size.h"

#include <ostream>

namespace zkr::zkrtool {

namespace {

// The caption editor holds at most 25 characters.
constexpr std::size_t kMaxCaptionChars = 25;

std::size_t characterCount(const std::string &utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The model's add or remove; a refusal comes back as its text.
bool treeOperation(DiagramDocument &doc, const EditOp &op, std::string &error)
{
    TreeEditor editor(doc);
    const TreeOutcome outcome = op.kind == EditOp::Kind::Add ? editor.addNode(op.node)
                                                             : editor.removeNode(op.node);
    if (outcome.changed)
        return true;
    if (outcome.refusal)
        error = outcome.refusal->description;
    else if (!outcome.notices.empty())
        error = outcome.notices.back();
    else
        error = "the tree operation changed nothing";
    return false;
}

// The largest size the tool tries when fitting a diagram to its labels, in pixels.
constexpr PixelSize kMostFitSize{10000, 10000};

bool fitSize(DiagramDocument &doc, std::string &error)
{
    const FontAccess fonts;
    const std::optional<PixelSize> size = fitSizeToLabels(doc, kToolTwipsPerPixel, kMostFitSize);
    if (!size) {
        error = "no size up to " + std::to_string(kMostFitSize.width) + " x " +
                std::to_string(kMostFitSize.height) + " pixels keeps every label free";
        return false;
    }
    doc.width = size->width * kToolTwipsPerPixel.x;
    doc.height = size->height * kToolTwipsPerPixel.y;
    return true;
}

// Applies op to doc, or explains why not.
bool apply(DiagramDocument &doc, const EditOp &op, std::string &error)
{
    if (op.kind == EditOp::Kind::Fit)
        return fitSize(doc, error);
    const bool rootAllowed = op.kind == EditOp::Kind::Add;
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
    case EditOp::Kind::Fit:  // handled above: it names no node
        return fitSize(doc, error);
    case EditOp::Kind::Add:
    case EditOp::Kind::Remove:
        return treeOperation(doc, op, error);
    case EditOp::Kind::Caption: {
        if (!isStorableLabelText(op.text)) {
            error = "the caption \"" + op.text + "\" holds \"|\", a control character or a character diagram "
                    "files cannot store";
            return false;
        }
        if (characterCount(op.text) > kMaxCaptionChars) {
            error = "the caption \"" + op.text + "\" is longer than 25 characters";
            return false;
        }
        doc.node(op.node).caption = op.text;
        return true;
    }
    case EditOp::Kind::Probability: {
        const auto probability = parseProbability(op.text, error);
        if (!probability)
            return false;
        DiagramNode &node = doc.node(op.node);
        node.kind = probability->fraction ? ProbabilityKind::Fraction : ProbabilityKind::Decimal;
        node.value = probability->value;
        node.denominator = probability->denominator;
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
    for (const EditOp &op : ops) {
        std::string error;
        if (!apply(*doc, op, error)) {
            call.err << "zkrtool: " << op.spelled << ": " << error << "; nothing written\n";
            return ExitFailed;
        }
    }
    return writeForTool(call.args[1], *doc, call.err) ? ExitOk : ExitFailed;
}

}  // namespace zkr::zkrtool
