// Labels as the renderer places them: probabilities that would hide another label slide along
// their branch, free ones stay exactly where they always were, both views agree, and the size
// can be fitted to the labels.
#include "diagrams.h"
#include "recording_editors.h"

#include "core/format/diagram_reader.h"
#include "core/render/fit_size.h"
#include "core/render/label_probe.h"
#include "core/render/print_image.h"
#include "core/render/qt_style.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <filesystem>

namespace zkr {
namespace {

using test::Outcome;

// 15 twips to the pixel is 96 pixels to the inch, as an inch has 1440 twips. The tests multiply
// pixel sizes by the same 15, so 500 pixels are 7500 twips.
constexpr TwipsPerPixel kTpp{15, 15};

struct TreeCase {
    const char *name;
    DiagramDocument doc;
};

// Trees with at least one probability that cannot stay at the middle of its branch; the first test
// below fails for a tree where none has moved.
std::vector<TreeCase> collidingTrees()
{
    DiagramDocument longCaption = test::spinnerTwice();
    longCaption.node(2).caption = "Blue on the first spin";  // on the level branch
    DiagramDocument fiveTosses = test::completeTree(5, {{"Heads", "1/2"}, {"Tails", "1/2"}});
    fiveTosses.width = 1140 * 15;
    fiveTosses.height = 860 * 15;
    DiagramDocument mirrored = test::spinnerTwice();
    mirrored.invertHorizontally = true;
    return {{"spinner spun twice", test::spinnerTwice()},
            {"long caption on a level branch", longCaption},
            {"five tosses at 1140 x 860", fiveTosses},
            {"mirrored spinner", mirrored}};
}

// Positions are indexed by node number with the root at 0, so the node must be 1 or more to have a
// parent. Callers compare the result with the layout exactly, without a tolerance, so even a
// rearranged formula that rounds differently could fail them.
NodePoint midpoint(const DiagramDocument &doc, const std::vector<NodePoint> &at, int node)
{
    const NodePoint a = at[std::size_t(node)], b = at[std::size_t(doc.node(node).parent)];
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The edit view's editors as the renderer loads them.
test::RecordingLoader editorsOf(const DiagramDocument &doc)
{
    // One pixel is enough, since only what the loader records is used. The resolution matters,
    // though: 3780 dots per metre are about 96 per inch, which agrees with kTpp, and text is
    // measured against it.
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    SurfaceState state;
    test::RecordingLoader editors;
    paintDiagram(painter, doc, RenderMode::EditView, RenderOptions{}, kTpp, state, &editors);
    return editors;
}

// Turns a corner with width and height into the four sides that labelsOverlap compares.
LabelBox boxOf(const test::RecordedEditor &e)
{
    return {e.left, e.top, e.left + e.w, e.top + e.h};
}

// The tag starts with the node number and may end in a letter. stoi stops at the first character
// that is not a digit, so "12T" gives 12; a tag without a leading number would throw.
int nodeOf(const std::string &tag)
{
    return std::stoi(tag);
}

// Pairs of editors that overlap, but for a fraction's numerator and denominator, which overlap
// by one pixel by design.
std::vector<std::string> overlappingEditors(const test::RecordingLoader &editors)
{
    // Holds pointers into the caller's recordings, which stay unchanged while the pairs are
    // compared.
    std::vector<const test::RecordedEditor *> all;
    for (const auto &e : editors.captions)
        all.push_back(&e);
    for (const auto &e : editors.probabilities)
        all.push_back(&e);
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const std::string &a = all[i]->tag, &b = all[j]->tag;
            // Only a pair of the same node in which neither tag ends in S is excused: 2T with 2B
            // is passed over, while 2T with 3T, or any pair with a tag ending in S, is tested.
            const bool ownFraction = nodeOf(a) == nodeOf(b) && a.back() != 'S' && b.back() != 'S';
            if (!ownFraction && labelsOverlap(boxOf(*all[i]), boxOf(*all[j])))
                pairs.push_back(a + " and " + b);
        }
    }
    return pairs;
}

TEST(CollidingTrees, MovedLabelsStayOnTheirBranchAndOverlapNothing)
{
    LabelProbe probe(kTpp);
    for (const TreeCase &tree : collidingTrees()) {
        SCOPED_TRACE(tree.name);
        const std::vector<NodePoint> at = nodePositions(tree.doc);
        const LabelLayout layout = probe.layOut(tree.doc);
        const std::vector<PlacedLabel> crowded = crowdedLabels(layout, tree.doc);
        int moved = 0;
        for (const PlacedLabel &label : layout.labels()) {
            if (label.kind != PlacedLabel::Probability)
                continue;
            const NodePoint mid = midpoint(tree.doc, at, label.node);
            const NodePoint c = layout.probabilityCentre(label.node);
            // The comparison is exact on purpose. A probability that was left alone sits on the
            // very same midpoint, so any difference counts as moved.
            if (c.x == mid.x && c.y == mid.y)
                continue;
            ++moved;
            const NodePoint from = at[std::size_t(tree.doc.node(label.node).parent)];
            const NodePoint to = at[std::size_t(label.node)];
            const double cross = (c.x - from.x) * (to.y - from.y) - (c.y - from.y) * (to.x - from.x);
            EXPECT_NEAR(cross, 0, 1e-3 * std::abs((to.x - from.x) * (to.y - from.y)) + 1e-6)
                << "node " << label.node << " left its branch";
            // The cross product accepts the whole endless line, so this keeps the centre between
            // the two nodes. Taking min and max makes it hold for mirrored trees, where the child
            // is left of its parent.
            EXPECT_TRUE(std::min(from.x, to.x) <= c.x && c.x <= std::max(from.x, to.x));
            // Only moved probabilities must be clear of other labels here. Those still at their
            // midpoint may be crowded, as these trees are not yet fitted.
            for (const PlacedLabel &hit : crowded)
                EXPECT_FALSE(hit.kind == PlacedLabel::Probability && hit.node == label.node)
                    << "node " << label.node << " moved onto another label";
        }
        // Without this, a tree that no longer collides would pass with nothing checked.
        EXPECT_GT(moved, 0) << "the tree collides at the labels' middle places";
    }
}

TEST(CollidingTrees, FittedToTheirLabelsNoLabelOverlapsInEitherView)
{
    LabelProbe probe(kTpp);
    // Copied, not referenced, because the fitted size is written into the tree.
    for (TreeCase tree : collidingTrees()) {
        SCOPED_TRACE(tree.name);
        // The last argument is the largest size allowed, in pixels. The result is empty when no
        // size within it frees the labels, so it must be checked before use.
        const std::optional<PixelSize> size = fitSizeToLabels(tree.doc, kTpp, {1198, 1200});
        ASSERT_TRUE(size);
        tree.doc.width = size->width * 15;
        tree.doc.height = size->height * 15;
        EXPECT_TRUE(probe.crowded(tree.doc).empty()) << "print view and editors together";
        const test::RecordingLoader editors = editorsOf(tree.doc);
        EXPECT_EQ(overlappingEditors(editors), std::vector<std::string>{}) << "edit view";
        // The editors sit where the print view paints: each probability editor is centred on
        // the label's place.
        const LabelLayout layout = probe.layOut(tree.doc);
        // Only the horizontal centre is compared: the two editors of a fraction stand above and
        // below the label's centre, so their own vertical centres differ from it.
        for (const auto &e : editors.probabilities)
            EXPECT_DOUBLE_EQ(e.left + e.w / 2, layout.probabilityCentre(nodeOf(e.tag)).x) << e.tag;
    }
}

TEST(FreeTrees, CentreEveryProbabilityOnItsBranchAndEveryCaptionOnItsNode)
{
    const DiagramDocument coin = test::completeTree(2, {{"Heads", "1/2"}, {"Tails", "1/2"}});
    DiagramDocument bordered = coin;
    bordered.captionStyle.bordered = bordered.probabilityStyle.bordered = true;
    DiagramDocument mirrored = test::completeTree(2, {{"Test positive", "0.9"}, {"Test negative", "0.1"}});
    mirrored.invertHorizontally = true;
    const TreeCase trees[] = {{"default", test::defaultDiagram()},
                              {"coin tossed twice", coin},
                              {"bordered", bordered},
                              {"mirrored decimals", mirrored}};
    LabelProbe probe(kTpp);
    for (const TreeCase &tree : trees) {
        SCOPED_TRACE(tree.name);
        // The rest holds only where nothing collides, since a crowded probability may have been
        // moved off its midpoint. A failure here means the sample tree no longer suits the test.
        ASSERT_TRUE(probe.crowded(tree.doc).empty()) << "a tree without collisions";
        const std::vector<NodePoint> at = nodePositions(tree.doc);
        const LabelLayout layout = probe.layOut(tree.doc);
        for (int i = 1; i <= tree.doc.nodeCount(); ++i) {
            // Dummies are left out, and only real nodes are held to the midpoint.
            if (tree.doc.node(i).dummy)
                continue;
            EXPECT_EQ(layout.probabilityCentre(i).x, midpoint(tree.doc, at, i).x) << i;
            EXPECT_EQ(layout.probabilityCentre(i).y, midpoint(tree.doc, at, i).y) << i;
        }
        // The probability editors are centred on the midpoint, their top set by the text
        // height of the probability font; the caption editors are centred on their node.
        const test::RecordingLoader editors = editorsOf(tree.doc);
        // Same resolution as the image in editorsOf, so that the text height worked out here is
        // the one the editors were placed with.
        QImage probe1(1, 1, QImage::Format_RGB32);
        probe1.setDotsPerMeterX(3780);
        probe1.setDotsPerMeterY(3780);
        const double h = QFontMetrics(toQFont(tree.doc.probabilityStyle.font), &probe1).height() * 15.0;
        for (const auto &e : editors.probabilities) {
            const NodePoint mid = midpoint(tree.doc, at, nodeOf(e.tag));
            EXPECT_DOUBLE_EQ(e.left, mid.x - e.w / 2) << e.tag;
            // A tag ending in T stands a text height and 30 twips, or two pixels, above the
            // midpoint; B starts at the midpoint; any other is centred on it. With a text height
            // of 240 and a midpoint at 3000, the tops are 2730, 3000 and 2880.
            const double top = e.tag.back() == 'T' ? mid.y - h - 30 : e.tag.back() == 'B' ? mid.y : mid.y - h / 2;
            EXPECT_DOUBLE_EQ(e.top, top) << e.tag;
        }
        for (const auto &e : editors.captions) {
            const NodePoint node = at[std::size_t(nodeOf(e.tag))];
            EXPECT_DOUBLE_EQ(e.left, node.x - e.w / 2) << e.tag;
        }
    }
}

// An only child stands in line with its parent: its probability goes above the flat line, clear
// of both captions, with the width of the column to itself; its siblings' probabilities elsewhere
// stay where they were.
TEST(OnlyChildren, TheirProbabilitiesStandAboveTheLineClearOfTheCaptions)
{
    DiagramDocument doc = test::defaultDiagram();
    doc.nodes.clear();
    for (const char *weather : {"Rain", "Dry"}) {
        DiagramNode first;
        first.caption = weather;
        first.value = "0.5";
        doc.nodes.push_back(first);
    }
    // Nodes 1 and 2 are the two weathers, so these become nodes 3 and 4, each the only child of
    // its parent.
    for (int parent : {1, 2}) {
        DiagramNode late;
        late.parent = parent;
        late.caption = "Late";
        test::setFraction(late, "1", "3");
        doc.nodes.push_back(late);
    }
    LabelProbe probe(kTpp);
    const std::vector<NodePoint> at = nodePositions(doc);
    const LabelLayout layout = probe.layOut(doc);
    // The checks below take the child's height for that of the whole branch, which is true only
    // while the branch is level.
    ASSERT_EQ(at[3].y, at[1].y) << "the only child is in line with its parent";
    // Gathered in a pass of their own, so that each probability is tested against all captions
    // whatever order the layout lists them in.
    std::vector<LabelBox> captions;
    for (const PlacedLabel &label : layout.labels())
        if (label.kind == PlacedLabel::Caption)
            captions.push_back(label.box);
    for (const PlacedLabel &label : layout.labels()) {
        if (label.kind != PlacedLabel::Probability)
            continue;
        // Nodes 1 and 2 have sloping branches and room enough, so their probabilities must keep
        // the height of the midpoint.
        if (label.node <= 2) {
            EXPECT_EQ(layout.probabilityCentre(label.node).y, midpoint(doc, at, label.node).y) << label.node;
            continue;
        }
        const NodePoint line = at[std::size_t(label.node)];
        // Heights grow downwards, so a smaller bottom means the whole box is above the line.
        EXPECT_LT(label.box.bottom, line.y) << "above the line of node " << label.node;
        for (const LabelBox &caption : captions)
            EXPECT_FALSE(labelsOverlap(label.box, caption)) << "node " << label.node;
    }
    EXPECT_TRUE(crowdedLabels(layout, doc).empty());
}

TEST(LongProbabilities, GetEditorsThatHoldTheWholeTextAndRoomInTheLayout)
{
    // 1/8 and 1/3 as decimals, up to the twelve characters an editor takes.
    const DiagramDocument doc =
        test::completeTree(2, {{"Red", "0.125"}, {"Blue", "0.3333333333"}, {"Green", "0.54166"}});
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    const QFontMetricsF metrics(toQFont(doc.probabilityStyle.font), &device);
    // The width of an editor without text: four zeros and three pixels, rounded to whole pixels
    // and turned into twips. Were a zero 7 pixels wide, that would be 31 pixels or 465 twips.
    const double empty = std::round(metrics.horizontalAdvance("0") * 4 + 3) * 15;
    const test::RecordingLoader editors = editorsOf(doc);
    // With no editors the loop below would pass without testing anything.
    ASSERT_FALSE(editors.probabilities.empty());
    for (const auto &e : editors.probabilities) {
        EXPECT_GE(e.w, (metrics.horizontalAdvance(QString::fromStdString(e.text)) + 3) * 15) << e.text;
        // A text of up to four characters can fit the width of an empty editor, so only longer
        // ones must have made theirs grow.
        if (e.text.size() > 4)
            EXPECT_GT(e.w, empty) << e.text << " is wider than an empty editor";
    }
    LabelProbe probe(kTpp);
    const LabelLayout layout = probe.layOut(doc);
    for (const PlacedLabel &label : layout.labels()) {
        // Only the value of twelve characters is measured, the longest one, and its box must be at
        // least as wide as its text.
        if (label.kind == PlacedLabel::Probability && doc.node(label.node).value.size() == 12)
            EXPECT_GE(label.box.width(), metrics.horizontalAdvance("0.3333333333") * 15);
    }
}

TEST(FitSize, IsTheLeastWholePixelSizeThatFreesEveryLabel)
{
    LabelProbe probe(kTpp);
    DiagramDocument doc = test::completeTree(5, {{"Heads", "1/2"}, {"Tails", "1/2"}});
    const std::optional<PixelSize> size = fitSizeToLabels(doc, kTpp, {1198, 1200});
    ASSERT_TRUE(size);
    // Sets both sides on the shared document at every call, so no call depends on the size left by
    // the one before.
    auto crowdedAt = [&](int w, int h) {
        doc.width = w * 15;
        doc.height = h * 15;
        return !probe.crowded(doc).empty();
    };
    // The fitted size must be free, and taking one pixel off either side alone must crowd it
    // again. This shows that neither side has slack, not that no other pair of sides has a smaller
    // area.
    EXPECT_FALSE(crowdedAt(size->width, size->height));
    EXPECT_TRUE(crowdedAt(size->width, size->height - 1)) << "one pixel lower crowds the labels";
    EXPECT_TRUE(crowdedAt(size->width - 1, size->height)) << "one pixel narrower crowds the labels";
    EXPECT_TRUE(crowdedAt(500, 500));
}

TEST(FitSize, NeverGoesBelowTheDefaultNorAboveTheLimit)
{
    DiagramDocument small = test::coinToss();
    small.width = small.height = 300 * 15;
    // The coin toss starts at 300 pixels a side, yet the answer is 500 by 500, so the lower bound
    // holds even for a document that is already smaller.
    EXPECT_EQ(fitSizeToLabels(small, kTpp, {1198, 1200}), (PixelSize{500, 500}))
        << "a diagram smaller than the default that would fit smaller still";
    const DiagramDocument crowded = test::completeTree(6, {{"Heads", "1/2"}, {"Tails", "1/2"}});
    // Six levels of two give 2^6 = 64 leaves, which leaves each only about 9 pixels of a height of
    // 600. The answer must then be empty, not the limit itself.
    EXPECT_FALSE(fitSizeToLabels(crowded, kTpp, {600, 600})) << "64 leaves need more than 600 pixels";
}

TEST(FitSize, MakesRoomForThePathProbabilitiesAfterTheLeaves)
{
    const DiagramDocument doc = test::completeTree(4, {{"Heads", "1/2"}, {"Tails", "1/2"}});
    RenderOptions ends;
    ends.pathEnds = PathEnds::Fractions;
    LabelProbe probe(kTpp);
    const LabelLayout layout = probe.layOut(doc, ends);
    int shown = 0;
    for (const PlacedLabel &label : layout.labels())
        shown += label.kind == PlacedLabel::PathEnd ? 1 : 0;
    // Four levels of two end in 2^4 = 16 leaves. Counting them first makes sure the option really
    // puts labels into the layout that the fit has to make room for.
    EXPECT_EQ(shown, 16) << "one after each leaf";

    const std::optional<PixelSize> plain = fitSizeToLabels(doc, kTpp, {1198, 1200});
    const std::optional<PixelSize> withEnds = fitSizeToLabels(doc, kTpp, {1198, 1200}, ends);
    ASSERT_TRUE(plain && withEnds);
    DiagramDocument fitted = doc;
    fitted.width = withEnds->width * 15;
    fitted.height = withEnds->height * 15;
    // The same options must go to the probe as went to the fit; without them the path
    // probabilities would not be laid out and the check would prove nothing about them.
    EXPECT_TRUE(probe.crowded(fitted, ends).empty());
    EXPECT_GE(withEnds->width, plain->width);
    EXPECT_GE(withEnds->height, plain->height);
}

TEST(FitSize, MakesRoomForTheCountsBelowTheNodes)
{
    const DiagramDocument doc = test::completeTree(4, {{"Heads", "1/3"}, {"Tails", "2/3"}});
    RenderOptions counts;
    // So large a total makes the counts long numbers, wide enough to crowd the tree at its default
    // size, which is checked below before any fitting.
    counts.countsOutOf = 1000000000;
    LabelProbe probe(kTpp);
    const LabelLayout layout = probe.layOut(doc, counts);
    int shown = 0;
    for (const PlacedLabel &label : layout.labels())
        shown += label.kind == PlacedLabel::Count ? 1 : 0;
    // The root and four levels of two: 1 + 2 + 4 + 8 + 16 = 31.
    EXPECT_EQ(shown, 31) << "one below each real node and the root";
    EXPECT_FALSE(probe.crowded(doc, counts).empty()) << "the default size is too small for them";

    const std::optional<PixelSize> plain = fitSizeToLabels(doc, kTpp, {1198, 1200});
    const std::optional<PixelSize> withCounts = fitSizeToLabels(doc, kTpp, {1198, 1200}, counts);
    ASSERT_TRUE(plain && withCounts);
    DiagramDocument fitted = doc;
    fitted.width = withCounts->width * 15;
    fitted.height = withCounts->height * 15;
    EXPECT_TRUE(probe.crowded(fitted, counts).empty());
    // Areas are compared because the room may be gained in width, in height or in both. At the
    // limit of 1198 by 1200 the product is 1437600, well within an int.
    EXPECT_GT(withCounts->width * withCounts->height, plain->width * plain->height);
}

TEST(Examples, EveryShippedExampleIsSavedAtASizeWhereNoLabelOverlaps)
{
    LabelProbe probe(kTpp);
    int seen = 0;
    for (const auto &entry : std::filesystem::directory_iterator(ZKR_EXAMPLES_DIR)) {
        // Other files in the folder are passed over and not counted in seen.
        if (entry.path().extension() != ".zkr")
            continue;
        ++seen;
        SCOPED_TRACE(entry.path().filename().string());
        QFile file(QString::fromStdString(entry.path().string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The length is passed along, so a zero byte in the file does not cut the text short.
        const ReadOutcome read = readDiagram(std::string(bytes.constData(), std::size_t(bytes.size())),
                                             test::defaultDiagram(), kTpp);
        ASSERT_TRUE(read.ok());
        // Each crowded label is reported as a failure of its own and the loop goes on, so one run
        // names them all.
        for (const PlacedLabel &label : probe.crowded(read.document))
            ADD_FAILURE() << "label of node " << label.node << " (kind " << int(label.kind) << ") is crowded";
        // The edit view is checked too, because its editors have boxes of their own, which can
        // overlap where the printed labels do not.
        const test::RecordingLoader editors = editorsOf(read.document);
        EXPECT_EQ(overlappingEditors(editors), std::vector<std::string>{});
    }
    // An empty folder, or one with no matching file, would otherwise pass without reading a single
    // example.
    EXPECT_GT(seen, 0) << "the examples folder holds examples";
}

}  // namespace
}  // namespace zkr
