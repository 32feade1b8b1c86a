#pragma once

// The counts drawn below the nodes when the view asks for them: the expected number of cases
// out of N, or the counts of a frequency tree, in the probability style.

#include "core/model/diagram_document.h"
#include "core/model/exact_value.h"
#include "core/render/diagram_renderer.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace zkr {

class CountLabels {
public:
    CountLabels() = default;
    // Empty when the options show no counts.
    CountLabels(const DiagramDocument &document, const RenderOptions &options);

    bool shown() const { return !m_texts.empty(); }
    // The label of node index (N at the root); empty for a dummy node or when none are shown.
    QString text(int index) const;
    // Whether the count is not a whole number, or a frequency tree's count is off.
    bool flagged(int index) const;
    // What the label's tooltip explains; empty when there is nothing to say.
    std::string tip(int index) const;
    const std::vector<ExactValue> &counts() const { return m_counts; }

    // Follows a typed probability of the nodes in counts out of N, computing again only the
    // counts at and below them, as the labels for the whole document would. The nodes whose
    // text or tooltip changed; nothing when the labels cannot follow (a frequency tree, whose
    // counts may all follow one branch; other options or another table), which asks for new
    // labels.
    std::optional<std::vector<int>> renew(const DiagramDocument &document, const RenderOptions &options,
                                          const std::vector<int> &nodes);

private:
    // The text of a count and the tooltip of one that is not whole.
    void setTextAndTip(std::size_t index, const DiagramDocument &document);

    long long m_outOf = 0;  // the N the labels were made for; 0 for a frequency tree or none
    std::vector<ExactValue> m_counts;
    std::vector<QString> m_texts;
    std::vector<std::string> m_tips;
};

}  // namespace zkr
