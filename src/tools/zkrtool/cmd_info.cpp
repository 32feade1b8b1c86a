#include "core/model/number_format.h"
#include "core/model/probability.h"
#include "core/model/tree_shape.h"
#include "core/render/geometry.h"
#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

namespace {

std::string number(double value)
{
    return formatGeneralNumber(value, ".");
}

}  // namespace

// One line per node, tab-separated: index, parent, depth, dummy, kind, caption, value,
// denominator, path probability, x and y in twips. The root comes first as index 0, with the
// fields it does not have left empty.
int runInfo(const Invocation &call)
{
    if (!expectArgs(call, "info", 1))
        return ExitUsage;
    const auto doc = readForTool(call.args[0], call.err);
    if (!doc)
        return ExitFailed;
    const std::vector<double> probabilities = pathProbabilities(*doc);
    const std::vector<NodePoint> points = nodePositions(*doc);
    // Every depth in one pass: a deep chain would walk to the root from each node.
    const TreeShape shape(*doc);
    call.out << "0\t\t0\t0\t\t\t\t\t" << number(probabilities[0]) << '\t' << number(points[0].x)
             << '\t' << number(points[0].y) << '\n';
    for (int i = 1; i <= doc->nodeCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const DiagramNode &node = doc->node(i);
        call.out << i << '\t' << node.parent << '\t' << shape.depth[at] << '\t'
                 << (node.dummy ? 1 : 0) << '\t' << static_cast<int>(node.kind) << '\t'
                 << node.caption << '\t' << node.value << '\t' << node.denominator << '\t'
                 << number(probabilities[at]) << '\t' << number(points[at].x) << '\t'
                 << number(points[at].y) << '\n';
    }
    return ExitOk;
}

}  // namespace zkr::zkrtool
