#pragma once

// The counts drawn below the nodes when the view asks for them: the expected number of cases
// out of N, or the counts of a frequency tree, in the probability style.

#include "core/model/diagram_document.h"
#include "core/model/exact_value.h"
#include "core/render/diagram_renderer.h"

#include <QString>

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

private:
    std::vector<ExactValue> m_counts;
    std::vector<QString> m_texts;
    std::vector<std::string> m_tips;
};

}  // namespace zkr
