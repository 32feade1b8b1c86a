/*
 * Builds a count text and a tip for the root and each node that is not a dummy. The constructor
 * computes all counts, either frequencies or expected counts out of a chosen total, and renew()
 * later recomputes only the subtrees of given nodes, scaling by the root's count. Both go through
 * setTextAndTip(), and text(), flagged() and tip() read the results, which stay empty when counts
 * are not shown.
 */
#include "core/render/count_labels.h"

#include "core/analysis/natural_frequencies.h"
#include "core/model/tree_queries.h"

#include <utility>

namespace zkr {

CountLabels::CountLabels(const DiagramDocument &document, const RenderOptions &options)
{
    if (!options.countsShown())
        return;
    m_counts = options.frequencyCounts ? frequencyCounts(document)
                                       : expectedCounts(exactPathProbabilities(document), options.countsOutOf);
    const std::size_t size = std::size_t(document.nodeCount()) + 1;
    m_texts.resize(size);
    m_tips.resize(size);
    CountFlags flags;
    if (options.frequencyCounts)
        flags = countFlags(document, m_counts);
    if (!options.frequencyCounts)
        m_outOf = options.countsOutOf;
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && document.node(int(i)).dummy)
            continue;
        setTextAndTip(i, document);
        if (options.frequencyCounts) {
            const std::string off = countFlagTip(document, m_counts, flags, int(i));
            if (!off.empty())
                m_tips[i] = m_tips[i].empty() ? off : m_tips[i] + "; " + off;
        }
    }
}

void CountLabels::setTextAndTip(std::size_t index, const DiagramDocument &document)
{
    if (index > 0 && document.node(int(index)).dummy)
        return;
    m_texts[index] = QString::fromStdString(countText(m_counts[index]));
    m_tips[index] = isWholeCount(m_counts[index]) ? std::string() : std::string(kNotWholeCount);
}

std::optional<std::vector<int>> CountLabels::renew(const DiagramDocument &document, const RenderOptions &options,
                                                   const std::vector<int> &nodes)
{
    const std::size_t size = std::size_t(document.nodeCount()) + 1;
    // No value means the stored counts cannot be updated in place; an empty list means that no
    // label changed.
    if (options.frequencyCounts || options.countsOutOf <= 0 || options.countsOutOf != m_outOf ||
        m_counts.size() != size || m_texts.size() != size)
        return std::nullopt;
    const std::vector<int> parents = allParents(document);
    std::vector<int> first(size, 0);
    std::vector<int> next(size, 0);
    // Counting down and prepending leaves each child list in table order: children 2 and 3 of node
    // 1 give first[1] = 2 and next[2] = 3.
    for (std::size_t i = size; i-- > 1;) {
        next[i] = first[std::size_t(parents[i])];
        first[std::size_t(parents[i])] = int(i);
    }
    // The walk below never writes entry 0, so this reference keeps the root's count throughout.
    const ExactValue &cases = m_counts[0];
    std::vector<int> changed;
    for (const int node : nodes) {
        if (node < 1 || std::size_t(node) >= size)
            continue;
        // The product above the node multiplied from the root down, as for every label.
        std::vector<int> path;
        for (int at = parents[std::size_t(node)]; at != 0; at = parents[std::size_t(at)])
            path.push_back(at);
        ExactValue above(mpq_class(1));
        for (auto at = path.rbegin(); at != path.rend(); ++at)
            above = pathStep(above, exactBranchFactor(document.node(*at)));
        // Parents before children; a tree may be thousands of levels deep, so no recursion.
        std::vector<std::pair<int, ExactValue>> pending;
        pending.emplace_back(node, std::move(above));
        while (!pending.empty()) {
            const int at = pending.back().first;
            // Worked out before pop_back() destroys the product above. With 1/2 above, a factor of
            // 1/5 and 1000 cases, the product is 1/10 and the count 100.
            const ExactValue product = pathStep(pending.back().second, exactBranchFactor(document.node(at)));
            pending.pop_back();
            const auto i = std::size_t(at);
            m_counts[i] = product * cases;
            const QString text = m_texts[i];
            const std::string tip = m_tips[i];
            setTextAndTip(i, document);
            // A node reached twice, as when its ancestor is also in the list, gets the same text
            // and tip the second time and is listed once.
            if (m_texts[i] != text || m_tips[i] != tip)
                changed.push_back(at);
            for (int child = first[i]; child != 0; child = next[std::size_t(child)])
                pending.emplace_back(child, product);
        }
    }
    return changed;
}

QString CountLabels::text(int index) const
{
    return index >= 0 && std::size_t(index) < m_texts.size() ? m_texts[std::size_t(index)] : QString();
}

bool CountLabels::flagged(int index) const
{
    // The tip alone decides, so a count that is not whole is flagged as well.
    return !tip(index).empty();
}

std::string CountLabels::tip(int index) const
{
    return index >= 0 && std::size_t(index) < m_tips.size() ? m_tips[std::size_t(index)] : std::string();
}

}  // namespace zkr
