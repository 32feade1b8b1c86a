#include "core/generate/node_count.h"

#include "core/generate/experiment_paths.h"

#include <map>

namespace zkr {

namespace {

// Past this many different places on one level (draws without replacement from many kinds)
// counting stops with a lower bound.
constexpr std::size_t kMostStates = 200000;
constexpr int kLevelFloor = 3;

std::string grouped(const std::string &digits, const std::string &separator)
{
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace

NodeCount countNodes(const Experiment &experiment)
{
    NodeCount count;
    // The paths standing at each place of the current level, with how many stand there.
    std::map<PathState, mpz_class> level{{startState(experiment), 1}};
    mpz_class levelNodes = 1;  // the table's nodes at the current level (the root at level 0)
    for (int depth = 0; !level.empty() || depth < kLevelFloor; ++depth) {
        mpz_class real = 0;       // real nodes of the next level
        mpz_class branching = 0;  // nodes of this level that get real children
        std::map<PathState, mpz_class> next;
        for (const auto &[state, paths] : level) {
            const std::vector<ExperimentBranch> branches = branchesAt(experiment, state);
            if (branches.empty())
                continue;
            branching += paths;
            real += paths * static_cast<unsigned long>(branches.size());
            for (const ExperimentBranch &branch : branches) {
                if (!branch.next.ended)
                    next[branch.next] += paths;
            }
        }
        // Every node without real children carries one dummy node down.
        levelNodes = real + (depth == 0 ? mpz_class(0) : levelNodes - branching);
        if (real == 0 && depth >= kLevelFloor)
            break;
        count.nodes += levelNodes;
        level = std::move(next);
        if (level.size() > kMostStates || (count.nodes > kMaxNodes && level.size() > 1000)) {
            count.atLeast = true;
            break;
        }
    }
    return count;
}

Sentence nodeCountText(const NodeCount &count, const std::string &groupSeparator)
{
    const std::string digits = count.nodes.get_str();
    if (digits.size() <= 15)
        return {count.atLeast ? ZKR_TEXT("zkr::Sentence", "more than %1") : "%1", {grouped(digits, groupSeparator)}};
    return {count.atLeast ? ZKR_TEXT("zkr::Sentence", "more than about %1.%2 x 10^%3") : ZKR_TEXT("zkr::Sentence", "about %1.%2 x 10^%3"),
            {digits.substr(0, 1), digits.substr(1, 2), std::to_string(digits.size() - 1)}};
}

Sentence tooManyNodesMessage(const std::string &countText, const std::string &groupSeparator)
{
    return {ZKR_TEXT("zkr::Sentence", "The tree would need %1 nodes; a diagram holds at most %2."),
            {countText, grouped(std::to_string(kMaxNodes), groupSeparator)}};
}

}  // namespace zkr
