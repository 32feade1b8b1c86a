#include "core/render/count_labels.h"

#include "core/analysis/natural_frequencies.h"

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
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && document.node(int(i)).dummy)
            continue;
        m_texts[i] = QString::fromStdString(countText(m_counts[i]));
        if (!isWholeCount(m_counts[i]))
            m_tips[i] = kNotWholeCount;
        if (options.frequencyCounts) {
            const std::string off = countFlagTip(document, m_counts, flags, int(i));
            if (!off.empty())
                m_tips[i] = m_tips[i].empty() ? off : m_tips[i] + "; " + off;
        }
    }
}

QString CountLabels::text(int index) const
{
    return index >= 0 && std::size_t(index) < m_texts.size() ? m_texts[std::size_t(index)] : QString();
}

bool CountLabels::flagged(int index) const
{
    return !tip(index).empty();
}

std::string CountLabels::tip(int index) const
{
    return index >= 0 && std::size_t(index) < m_tips.size() ? m_tips[std::size_t(index)] : std::string();
}

}  // namespace zkr
