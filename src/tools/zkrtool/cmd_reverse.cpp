#include "core/analysis/reversed_tree.h"
#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

// The reversed (Bayes) tree of a two-level tree, at the smallest size that keeps its labels
// free; a tree that cannot be reversed is refused with the program's reason and nothing is
// written.
int runReverse(const Invocation &call)
{
    if (!expectArgs(call, "reverse", 2))
        return ExitUsage;
    const auto doc = readForTool(call.args[0], call.err);
    if (!doc)
        return ExitFailed;
    ReversedTree reversed = reverseTree(*doc);
    if (const auto *refused = std::get_if<TwoLevelRefusal>(&reversed)) {
        call.err << "zkrtool: " << refused->message.english() << " Nothing written.\n";
        return ExitFailed;
    }
    DiagramDocument &tree = std::get<DiagramDocument>(reversed);
    std::string error;
    DocumentWriter writer(tree);
    if (!fitToLabels(writer, error)) {
        call.err << "zkrtool: " << error << "; nothing written\n";
        return ExitFailed;
    }
    return writeForTool(call.args[1], tree, call.err) ? ExitOk : ExitFailed;
}

}  // namespace zkr::zkrtool
