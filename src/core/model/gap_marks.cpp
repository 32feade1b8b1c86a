/*
 * Parses the text form of a gap rule and works out which nodes' marks it would change in a
 * document. The document itself is left untouched: the result is a list of nodes with their
 * complete new marks, in the form DocumentWriter::setGaps takes. Several rules are applied in turn
 * to a copy, which is then compared with the original.
 */
#include "core/model/gap_marks.h"

#include "core/model/real_children.h"
#include "core/model/tree_queries.h"

#include <charconv>

namespace zkr {

namespace {

// from_chars takes no leading blanks or plus sign and reports overflow, and the end check refuses
// "3x". Zero and negative numbers fail the last test.
std::optional<int> wholeNumber(const std::string &text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

// The mark the rule puts on node i, or 0.
unsigned markOf(const GapRule &rule, int i, int depth, const RealChildren &real, int lastOfGroup)
{
    switch (rule.kind) {
    case GapRule::Kind::Probabilities:
        return rule.level == 0 || rule.level == depth ? GapProbability : 0;
    case GapRule::Kind::Captions:
        return rule.level == 0 || rule.level == depth ? GapCaption : 0;
    case GapRule::Kind::Complements:
        // `lastOfGroup` is 0 where the parent has fewer than two real children, and as node
        // indices start at 1 nothing matches then.
        return i == lastOfGroup ? GapProbability : 0;
    case GapRule::Kind::Products:
        return real.first(i) == 0 ? GapProduct : 0;
    case GapRule::Kind::Node:
        if (i != rule.node)
            return 0;
        // A node with real children gets two marks; the product mark is added just at the end of a
        // path.
        return GapCaption | GapProbability | (real.first(i) == 0 ? GapProduct : 0u);
    }
    return 0;
}

}  // namespace

std::optional<GapRule> parseGapRule(const std::string &text, std::string &error)
{
    GapRule rule;
    std::string name = text;
    std::string level;
    if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
        name = text.substr(0, colon);
        level = text.substr(colon + 1);
    }
    if (name == "probabilities" || name == "captions") {
        rule.kind = name == "captions" ? GapRule::Kind::Captions : GapRule::Kind::Probabilities;
        // Looks for the colon rather than at `level`, so that "captions:" is an error and does not
        // pass for "captions", which means all levels.
        if (text.find(':') != std::string::npos) {
            const std::optional<int> n = wholeNumber(level);
            if (!n) {
                error = "\"" + text + "\": the level is a whole number from 1 (the first branches)";
                return std::nullopt;
            }
            rule.level = *n;
        }
        return rule;
    }
    // "products:2" and "products:" skip this block and end in the general error.
    if (level.empty() && text.find(':') == std::string::npos) {
        if (name == "complements" || name == "products") {
            rule.kind = name == "products" ? GapRule::Kind::Products : GapRule::Kind::Complements;
            return rule;
        }
        // The number is held against the largest possible index, not a document; one past a
        // document's last node matches nothing there and yields no changes.
        if (const std::optional<int> n = wholeNumber(name); n && *n <= kMaxNodes) {
            rule.kind = GapRule::Kind::Node;
            rule.node = *n;
            return rule;
        }
    }
    error = "\"" + text + "\" is not a gap rule (probabilities, probabilities:LEVEL, complements, captions, "
            "captions:LEVEL, products or a node number)";
    return std::nullopt;
}

std::vector<NodeGaps> gapsAfterRule(const DiagramDocument &document, const GapRule &rule, bool blank)
{
    const int n = document.nodeCount();
    const std::vector<int> depths = depthsOf(allParents(document));
    const RealChildren real(document);
    // The last real child of each parent that has two or more.
    std::vector<int> lastOfGroup(static_cast<std::size_t>(n) + 1, 0);
    // Starts at 0 so that the top-level branches form a group of their own.
    for (int parent = 0; parent <= n; ++parent) {
        const int first = real.first(parent);
        if (first == 0 || real.next(first) == 0)
            continue;
        int last = first;
        while (real.next(last) != 0)
            last = real.next(last);
        lastOfGroup[static_cast<std::size_t>(parent)] = last;
    }
    std::vector<NodeGaps> changes;
    for (int i = 1; i <= n; ++i) {
        const DiagramNode &node = document.node(i);
        if (node.dummy)
            continue;
        const int parent = parentOf(document, i);
        const unsigned mark = markOf(rule, i, depths[static_cast<std::size_t>(i)], real,
                                     lastOfGroup[static_cast<std::size_t>(parent)]);
        // Blanking adds the rule's mark and the reverse takes off that mark alone, so marks set by
        // other rules survive.
        const unsigned gaps = blank ? (node.gaps | mark) : (node.gaps & ~mark);
        if (gaps != node.gaps)
            changes.push_back({i, gaps});
    }
    return changes;
}

std::vector<NodeGaps> gapsAfterRules(const DiagramDocument &document, const std::vector<GapRule> &rules, bool blank)
{
    // Each rule must see the marks left by the one before. Computed from the original, a node hit
    // by both "captions" and "products" would get two entries, and the later would overwrite the
    // earlier mark.
    DiagramDocument after = document;
    for (const GapRule &rule : rules)
        for (const NodeGaps &change : gapsAfterRule(after, rule, blank))
            after.node(change.node).gaps = change.gaps;
    std::vector<NodeGaps> changes;
    // Comparing with the original gives one entry a node in index order, and none where the rules
    // left the marks as they were.
    for (int i = 1; i <= document.nodeCount(); ++i)
        if (after.node(i).gaps != document.node(i).gaps)
            changes.push_back({i, after.node(i).gaps});
    return changes;
}

}  // namespace zkr
