#include "core/render/path_ends.h"

#include "core/render/label_measure.h"

#include "core/model/exact_value.h"
#include "core/model/number_format.h"
#include "core/model/outcome_table.h"
#include "core/model/tree_queries.h"
#include "core/render/geometry.h"
#include "core/render/qt_style.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace zkr {

namespace {

// Whether the node's own boxes hold anything.
bool hasOwnText(const DiagramNode &node)
{
    return !node.caption.empty() || !node.value.empty() || !node.denominator.empty();
}

}  // namespace

PathEndLabels::PathEndLabels(const DiagramDocument &document, PathEnds shown, TwipsPerPixel tpp)
{
    m_shown = shown;
    if (shown == PathEnds::Off)
        return;
    const auto size = static_cast<std::size_t>(document.nodeCount()) + 1;
    m_texts.resize(size);
    m_products = exactPathProbabilities(document);
    const std::vector<ExactValue> &products = m_products;
    m_parents = allParents(document);
    m_firstChild.assign(size, 0);
    m_nextSibling.assign(size, 0);
    for (int i = document.nodeCount(); i >= 1; --i) {
        const auto parent = static_cast<std::size_t>(m_parents[static_cast<std::size_t>(i)]);
        m_nextSibling[static_cast<std::size_t>(i)] = m_firstChild[parent];
        m_firstChild[parent] = i;
    }
    // Whether a box on the path from the root holds anything: a path of empty boxes gets no
    // label, where "= 0" would state a result of nothing typed.
    m_hasText.assign(size, 0);
    for (std::vector<int> pending{m_firstChild[0]}; !pending.empty();) {
        const int at = pending.back();
        pending.pop_back();
        if (at == 0)
            continue;
        const auto i = static_cast<std::size_t>(at);
        m_hasText[i] = hasOwnText(document.node(at)) || m_hasText[static_cast<std::size_t>(m_parents[i])];
        pending.push_back(m_nextSibling[i]);
        pending.push_back(m_firstChild[i]);
    }
    m_leaf.assign(size, 0);
    const QFontMetricsF probability(toQFont(document.probabilityStyle.font));
    const QFontMetricsF caption(toQFont(document.captionStyle.font));
    // A leaf at depth d of D stands at L + d x step with step = (W - L - R - room) / D, and its
    // label must end inside the frame; the room is the least that lets every one fit.
    const double width = document.width;
    const double left = leftMargin(document);
    const double between = width - left - rightMargin(document);
    const int deepest = deepestLevel(document);
    const double pad = 3 * tpp.x;
    // Leaves mostly share their captions and products: each text is measured once.
    QHash<QString, double> captionWidths;
    QHash<QString, double> labelWidths;
    const auto measured = [](QHash<QString, double> &known, const QFontMetricsF &metrics, const QString &text) {
        const auto at = known.constFind(text);
        return at != known.cend() ? *at : *known.insert(text, metrics.horizontalAdvance(text));
    };
    double room = 0;
    for (int leaf : realLeaves(document)) {
        m_leaf[static_cast<std::size_t>(leaf)] = 1;
        QString &text = m_texts[static_cast<std::size_t>(leaf)];
        text = labelOf(leaf);
        const int depth = depthOf(document, leaf);
        if (depth <= 0 || deepest <= 0)
            continue;
        const QString name = QString::fromStdString(document.node(leaf).caption);
        const double half =
            document.captionStyle.hidden ? 0 : measured(captionWidths, caption, captionEditorSample(name)) / 2;
        const double button = document.captionStyle.hidden ? 0 : LabelMeasure::kCaptionButtonTwips;
        const double extent = (half + kGapPixels + measured(labelWidths, probability, text)) * tpp.x + button;
        room = std::max(room, between - deepest * (width - pad - left - extent) / depth);
    }
    // Never more than half the width between the margins: the columns must keep some room.
    m_room = std::clamp(std::ceil(room), 0.0, std::max(between / 2, 0.0));
}

QString PathEndLabels::labelOf(int leaf) const
{
    const auto i = static_cast<std::size_t>(leaf);
    return m_hasText[i] ? textOf(m_products[i]) : QString();
}

QString PathEndLabels::textOf(const ExactValue &product) const
{
    const std::string value = m_shown == PathEnds::Fractions && product.isExact()
                                  ? product.fractionText()
                                  : product.decimalText(decimalSeparator());
    return QStringLiteral("= ") + QString::fromStdString(value);
}

std::optional<std::vector<int>> PathEndLabels::renew(const DiagramDocument &document, const DocumentChange &change)
{
    const auto size = static_cast<std::size_t>(document.nodeCount()) + 1;
    if (!change.textsOnly() || m_shown == PathEnds::Off || m_texts.size() != size || m_parents.size() != size)
        return std::nullopt;
    std::vector<int> renewed;
    for (const int node : change.nodes) {
        if (node < 1 || static_cast<std::size_t>(node) >= size)
            continue;
        const auto at = static_cast<std::size_t>(node);
        const bool products = change.text == ChangedText::Probability;
        const bool hasText = hasOwnText(document.node(node)) || m_hasText[static_cast<std::size_t>(m_parents[at])];
        if (!products && hasText == m_hasText[at]) {
            // Only a leaf's own caption stands before a path end.
            if (m_leaf[at])
                renewed.push_back(node);
            continue;
        }
        if (!products && m_leaf[at])
            renewed.push_back(node);  // its place moves even when its text stays
        // Parents before children; a tree may be thousands of levels deep, so no recursion.
        std::vector<int> pending{node};
        while (!pending.empty()) {
            const auto i = static_cast<std::size_t>(pending.back());
            pending.pop_back();
            const auto parent = static_cast<std::size_t>(m_parents[i]);
            if (products)
                m_products[i] = pathStep(m_products[parent], exactBranchFactor(document.node(static_cast<int>(i))));
            m_hasText[i] = hasOwnText(document.node(static_cast<int>(i))) || m_hasText[parent];
            if (m_leaf[i]) {
                QString text = labelOf(static_cast<int>(i));
                if (text != m_texts[i]) {
                    m_texts[i] = std::move(text);
                    if (products || i != at)
                        renewed.push_back(static_cast<int>(i));
                }
            }
            for (int child = m_firstChild[i]; child != 0; child = m_nextSibling[static_cast<std::size_t>(child)])
                pending.push_back(child);
        }
    }
    return renewed;
}

QString PathEndLabels::text(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_texts.size())
        return {};
    return m_texts[static_cast<std::size_t>(index)];
}

}  // namespace zkr
