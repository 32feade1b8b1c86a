#include "core/render/path_ends.h"

#include "core/model/exact_value.h"
#include "core/model/number_format.h"
#include "core/model/outcome_table.h"
#include "core/model/tree_queries.h"
#include "core/render/geometry.h"
#include "core/render/qt_style.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace zkr {

namespace {

// Whether a box on the path from the root to `leaf` holds anything: a path of empty boxes gets
// no label, where "= 0" would state a result of nothing typed.
bool pathHasText(const DiagramDocument &document, int leaf)
{
    int steps = document.nodeCount();  // a parent chain that runs in a circle ends too
    for (int at = leaf; at >= 1 && at <= document.nodeCount() && steps-- > 0; at = document.node(at).parent) {
        const DiagramNode &node = document.node(at);
        if (!node.caption.empty() || !node.value.empty() || !node.denominator.empty())
            return true;
    }
    return false;
}

}  // namespace

PathEndLabels::PathEndLabels(const DiagramDocument &document, PathEnds shown, TwipsPerPixel tpp)
{
    if (shown == PathEnds::Off)
        return;
    m_texts.resize(static_cast<std::size_t>(document.nodeCount()) + 1);
    const std::vector<ExactValue> products = exactPathProbabilities(document);
    const std::string separator = decimalSeparator();
    const QFontMetricsF probability(toQFont(document.probabilityStyle.font));
    const QFontMetricsF caption(toQFont(document.captionStyle.font));
    // A leaf at depth d of D stands at L + d x step with step = (W - L - R - room) / D, and its
    // label must end inside the frame; the room is the least that lets every one fit.
    const double width = document.width;
    const double left = leftMargin(document);
    const double between = width - left - rightMargin(document);
    const int deepest = deepestLevel(document);
    const double pad = 3 * tpp.x;
    double room = 0;
    for (int leaf : realLeaves(document)) {
        if (!pathHasText(document, leaf))
            continue;
        const ExactValue &product = products[static_cast<std::size_t>(leaf)];
        const std::string value = shown == PathEnds::Fractions && product.isExact()
                                      ? product.fractionText()
                                      : product.decimalText(separator);
        QString &text = m_texts[static_cast<std::size_t>(leaf)];
        text = QStringLiteral("= ") + QString::fromStdString(value);
        const int depth = depthOf(document, leaf);
        if (depth <= 0 || deepest <= 0)
            continue;
        const QString name = QString::fromStdString(document.node(leaf).caption);
        const double half = document.captionStyle.hidden
                                ? 0
                                : caption.horizontalAdvance(name + QStringLiteral("MM")) / 2;
        const double extent = (half + kGapPixels + probability.horizontalAdvance(text)) * tpp.x;
        room = std::max(room, between - deepest * (width - pad - left - extent) / depth);
    }
    // Never more than half the width between the margins: the columns must keep some room.
    m_room = std::clamp(std::ceil(room), 0.0, std::max(between / 2, 0.0));
}

QString PathEndLabels::text(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_texts.size())
        return {};
    return m_texts[static_cast<std::size_t>(index)];
}

}  // namespace zkr
