#include "core/generate/tree_generator.h"
#include "experiment_args.h"
#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

int runGenerate(const Invocation &call)
{
    if (call.args.empty()) {
        expectArgs(call, "generate", 1);
        return ExitUsage;
    }
    std::string error;
    const auto experiment =
        parseExperimentArgs({call.args.begin() + 1, call.args.end()}, error);
    if (!experiment) {
        call.err << "zkrtool: generate: " << error << "; nothing written\n";
        return ExitFailed;
    }
    GeneratedTree tree = generateTree(*experiment, kToolTwipsPerPixel);
    if (!tree.made()) {
        call.err << "zkrtool: generate: " << tree.problem.english() << " Nothing written.\n";
        return ExitFailed;
    }
    // Laid out with its labels free, as the program makes it; a tree too large for that keeps
    // the default size.
    DocumentWriter writer(tree.document);
    if (!fitToLabels(writer, error))
        call.err << "zkrtool: generate: note: " << error << "; the diagram keeps its size\n";
    if (!writeForTool(call.args[0], tree.document, call.err))
        return ExitFailed;
    call.out << tree.nodeCount << " nodes\n";
    return ExitOk;
}

}  // namespace zkr::zkrtool
