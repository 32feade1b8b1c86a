#include "core/render/label_layout.h"

#include "core/render/box_index.h"
#include "core/render/label_placement.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace zkr {

namespace {

enum class CaptionShown { Nothing, Number, Caption };

CaptionShown captionShown(const DiagramDocument &document, int node, RenderOptions options)
{
    if (node <= 0 || node > document.nodeCount())
        return CaptionShown::Nothing;
    const DiagramNode &n = document.node(node);
    if (options.showNodeIds && (!n.dummy || options.showDummies))
        return CaptionShown::Number;
    if (n.dummy || document.captionStyle.hidden)
        return CaptionShown::Nothing;
    return CaptionShown::Caption;
}

// What a layout works with and does not keep, kept from one layout to the next on its thread
// for its room: fresh room for a large tree on every redraw costs page faults.
struct Scratch {
    std::vector<LabelBox> fixed;
    std::vector<SlidingLabel> sliding;
    std::vector<int> slidingNode;
    std::vector<double> captionHeight;  // by node, 0 for none
    std::vector<int> childCount;        // by node
};

}  // namespace

bool shownCaption(const DiagramDocument &document, int node, RenderOptions options, QString *text)
{
    switch (captionShown(document, node, options)) {
    case CaptionShown::Nothing:
        return false;
    case CaptionShown::Number:
        *text = QString::number(node);
        return true;
    case CaptionShown::Caption:
        *text = QString::fromStdString(document.node(node).caption);
        return true;
    }
    return false;
}

bool countUnderCaption(const DiagramDocument &document, int node, RenderOptions options)
{
    // Without making the text: the quick checks ask this of every node.
    return captionShown(document, node, options) != CaptionShown::Nothing;
}

LabelLayout::LabelLayout(LabelMeasure &measure, const DiagramDocument &document,
                         const std::vector<NodePoint> &positions, RenderOptions options,
                         const PathEndLabels *ends, const CountLabels *counts)
{
    const TwipsPerPixel tpp = measure.twipsPerPixel();
    m_clearanceX = kClearancePixels * tpp.x;
    m_clearanceY = kClearancePixels * tpp.y;
    const int n = document.nodeCount();
    if (positions.size() < std::size_t(n) + 1)
        return;
    m_centres.resize(std::size_t(n) + 1);
    thread_local Scratch scratch;
    std::vector<LabelBox> &fixed = scratch.fixed;
    std::vector<SlidingLabel> &sliding = scratch.sliding;
    std::vector<int> &slidingNode = scratch.slidingNode;
    fixed.clear();
    sliding.clear();
    slidingNode.clear();
    // The root dot, a caption, a path end and a count a node at most, and a probability.
    const std::size_t most = std::size_t(n) * (1 + (ends ? 1 : 0) + (counts || options.countsShown() ? 1 : 0)) + 2;
    fixed.reserve(most);
    m_labels.reserve(most + std::size_t(n));
    sliding.reserve(std::size_t(n));
    slidingNode.reserve(std::size_t(n));

    const NodePoint root = positions[0];
    // Every label but the probabilities stands where it is measured; the placement keeps the
    // clearance round each.
    auto place = [&](PlacedLabel::Kind kind, int node, const LabelBox &box) {
        m_labels.push_back({kind, node, box});
        fixed.push_back(withClearance(box));
    };
    place(PlacedLabel::RootDot, 0, measure.dot(root.x, root.y));
    // One font at a time: the captions first, then the probabilities, then the path ends.
    QString text;
    std::vector<double> &captionHeight = scratch.captionHeight;
    captionHeight.assign(std::size_t(n) + 1, 0.0);
    const std::string *textOf = nullptr;  // the caption text holds, if any
    for (int i = 1; i <= n; ++i) {
        const CaptionShown shown = captionShown(document, i, options);
        if (shown == CaptionShown::Number) {
            text = QString::number(i);
            textOf = nullptr;
        } else if (shown == CaptionShown::Caption && (!textOf || *textOf != document.node(i).caption)) {
            // Trees repeat their captions: each run of one is converted once.
            textOf = &document.node(i).caption;
            text = QString::fromStdString(*textOf);
        }
        if (shown != CaptionShown::Nothing) {
            const NodePoint at = positions[std::size_t(i)];
            place(PlacedLabel::Caption, i, measure.caption(text, at.x, at.y).area());
            captionHeight[std::size_t(i)] = m_labels.back().box.height();
        }
    }
    std::vector<int> &childCount = scratch.childCount;
    childCount.assign(std::size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        if (const int parent = document.node(i).parent; parent >= 0 && parent <= n && !document.node(i).dummy)
            ++childCount[std::size_t(parent)];
    // Trees repeat a few probabilities over and over: each is measured once.
    std::unordered_map<std::string, LabelBox> extents;
    std::string key;
    const DiagramNode *last = nullptr;  // the node measured last, and its extent
    LabelBox lastExtent;
    for (int i = 1; i <= n; ++i) {
        const DiagramNode &node = document.node(i);
        const int parent = node.parent;
        if (parent < 0 || parent > n)
            continue;  // the renderer stops at such a link
        const NodePoint at = positions[std::size_t(i)];
        const NodePoint from = positions[std::size_t(parent)];
        m_centres[std::size_t(i)] = {(at.x + from.x) / 2, (at.y + from.y) / 2};
        if (node.dummy || document.probabilityStyle.hidden)
            continue;
        if (!last || last->kind != node.kind || last->value != node.value || last->denominator != node.denominator) {
            key.assign(1, node.kind == ProbabilityKind::Fraction ? 'F' : 'D');
            key.append(node.value).push_back('/');
            key.append(node.denominator);
            auto known = extents.find(key);
            if (known == extents.end())
                known = extents.emplace(key, measure.probability(node, 0, 0).area()).first;
            last = &node;
            lastExtent = withClearance(known->second);
        }
        // An only child stands in line with its parent: on the flat branch its probability
        // would be squeezed between the two captions on their row, so it goes above the line,
        // where it has the room any branch gives.
        const LabelBox extent = lastExtent;
        const double captions = std::max(captionHeight[std::size_t(i)], captionHeight[std::size_t(parent)]);
        const bool between = captionHeight[std::size_t(i)] > 0 && captionHeight[std::size_t(parent)] > 0;
        if (between && childCount[std::size_t(parent)] == 1 && std::abs(at.y - from.y) < captions) {
            // Clear of the captions' boxes and their clearance.
            const double lift = captions / 2 + m_clearanceY + extent.bottom + tpp.y;
            sliding.push_back({{from.x, from.y - lift}, {at.x, at.y - lift}, extent});
        } else {
            sliding.push_back({from, at, extent});
        }
        slidingNode.push_back(i);
    }
    for (int i = 1; ends && i <= n; ++i) {
        if (ends->text(i).isEmpty())
            continue;
        // Beside the caption the renderer's way: none under the node numbers.
        const bool beside = shownCaption(document, i, options, &text) && !options.showNodeIds;
        const NodePoint at = positions[std::size_t(i)];
        place(PlacedLabel::PathEnd, i, measure.pathEndArea(ends->text(i), beside ? &text : nullptr, at.x, at.y));
    }
    CountLabels made;
    if (!counts && options.countsShown()) {
        made = CountLabels(document, options);
        counts = &made;
    }
    for (int i = 0; counts && i <= n; ++i) {
        const QString count = counts->text(i);
        if (count.isEmpty())
            continue;
        const NodePoint at = positions[std::size_t(i)];
        place(PlacedLabel::Count, i, measure.count(count, countUnderCaption(document, i, options), at.x, at.y));
    }

    const std::vector<NodePoint> centres = placeSlidingLabels(fixed, sliding, measure.twipsPerPixel());
    for (std::size_t k = 0; k < centres.size(); ++k) {
        const NodePoint c = centres[k];
        m_centres[std::size_t(slidingNode[k])] = c;
        m_labels.push_back({PlacedLabel::Probability, slidingNode[k], withoutClearance(sliding[k].extent).moved(c.x, c.y)});
    }
}

LabelBox LabelLayout::withClearance(const LabelBox &box) const
{
    if (box.isEmpty())
        return box;
    return {box.left - m_clearanceX, box.top - m_clearanceY, box.right + m_clearanceX, box.bottom + m_clearanceY};
}

LabelBox LabelLayout::withoutClearance(const LabelBox &box) const
{
    if (box.isEmpty())
        return box;
    return {box.left + m_clearanceX, box.top + m_clearanceY, box.right - m_clearanceX, box.bottom - m_clearanceY};
}

NodePoint LabelLayout::probabilityCentre(int node) const
{
    return node >= 0 && std::size_t(node) < m_centres.size() ? m_centres[std::size_t(node)] : NodePoint{};
}

namespace {

// A path probability stands beside its own caption in each view (the edit view's editor, or the
// printed text); their boxes for both views together meet by design.
bool besideItsCaption(const PlacedLabel &a, const PlacedLabel &b)
{
    const bool pair = (a.kind == PlacedLabel::Caption && b.kind == PlacedLabel::PathEnd)
                      || (a.kind == PlacedLabel::PathEnd && b.kind == PlacedLabel::Caption);
    return pair && a.node == b.node;
}

}  // namespace

std::vector<PlacedLabel> crowdedLabels(const LabelLayout &layout, const DiagramDocument &document)
{
    const std::vector<PlacedLabel> &labels = layout.labels();
    double cell = 0;
    LabelBox area;
    for (const PlacedLabel &l : labels) {
        cell += std::max(l.box.width(), l.box.height());
        area = area.united(l.box);
    }
    std::vector<LabelBox> grown;  // by the clearance
    grown.reserve(labels.size());
    for (const PlacedLabel &l : labels)
        grown.push_back(layout.withClearance(l.box));
    BoxIndex index(layout.withClearance(area), labels.empty() ? 1 : cell / double(labels.size()));
    index.fill(int(labels.size()), [&](int i) { return grown[std::size_t(i)]; });
    // Whether the other label, whose grown box overlaps this one's, crowds it.
    auto crowds = [&](const PlacedLabel &label, const PlacedLabel &other) {
        // The clearance is kept round the probabilities; other labels may touch.
        const bool spaced = label.kind == PlacedLabel::Probability || other.kind == PlacedLabel::Probability;
        return !besideItsCaption(label, other) && (spaced || labelsOverlap(label.box, other.box));
    };
    std::vector<PlacedLabel> crowded;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        bool hit = !insideArea(labels[i].box, document.width, document.height);
        // The labels beside it in the list (its node's neighbours, of the same kind) first:
        // where thousands pile up on one spot, the index may hold thousands of another kind
        // there that come near without crowding it.
        for (const std::size_t j : {i - 1, i + 1})
            hit = hit || (j < labels.size() && labelsOverlap(grown[i], grown[j]) && crowds(labels[i], labels[j]));
        hit = hit || index.anyOverlapping(grown[i], int(i), [&](int other, const LabelBox &) {
                  return crowds(labels[i], labels[std::size_t(other)]);
              });
        if (hit)
            crowded.push_back(labels[i]);
    }
    return crowded;
}

}  // namespace zkr
