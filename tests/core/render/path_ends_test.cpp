// The path probabilities after the leaves: their texts, and that the print view makes room for
// them at the default size with 12-character captions, on either side.
#include "core/format/diagram_reader.h"
#include "core/format/empty_document.h"
#include "core/model/outcome_table.h"
#include "core/model/tree_queries.h"
#include "core/render/geometry.h"
#include "core/render/path_ends.h"
#include "core/render/label_measure.h"
#include "core/render/print_image.h"
#include "core/render/qt_style.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zkr {
namespace {

// Twips divided by this give pixels, so the 900 twips of room asked for in the geometry test are
// 60 pixels.
constexpr TwipsPerPixel kTpp{15, 15};

// Reads a diagram from the examples folder, in binary mode so that its bytes arrive unaltered. A
// failed read is recorded with EXPECT, because ASSERT cannot be used in a function that returns a
// value; the test then carries on with whatever document came back.
DiagramDocument example(const std::string &name)
{
    std::ifstream in(std::string(ZKR_EXAMPLES_DIR) + "/" + name + ".zkr", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    ReadOutcome read = readDiagram(bytes.str(), emptyDocument(kTpp), kTpp);
    EXPECT_TRUE(read.ok()) << name;
    return read.document;
}

// Dark enough to count as drawn: white has a grey of 255, so faint smoothing at the edge of a
// letter is not taken for ink.
bool ink(QRgb pixel)
{
    return qGray(pixel) < 160;
}

TEST(PathEndTexts, AreTheExactProductsOfTheRealLeavesOnly)
{
    // Leaf 3 is reached with 5/8 and then 4/7: 20/56 cancels to 5/14, or 0.357 as a decimal. The
    // root and a number beyond the last node give an empty text rather than an error.
    const DiagramDocument draws = example("Two draws without replacement");
    const PathEndLabels fractions(draws, PathEnds::Fractions, kTpp);
    EXPECT_EQ(fractions.text(3), "= 5/14");
    EXPECT_EQ(fractions.text(6), "= 3/28");
    EXPECT_EQ(fractions.text(1), "");  // not a leaf
    EXPECT_EQ(fractions.text(0), "");
    EXPECT_EQ(fractions.text(99), "");
    const PathEndLabels decimals(draws, PathEnds::Decimals, kTpp);
    EXPECT_EQ(decimals.text(3), "= 0.357");
    EXPECT_EQ(PathEndLabels(draws, PathEnds::Off, kTpp).text(3), "");
    EXPECT_EQ(PathEndLabels(draws, PathEnds::Off, kTpp).room(), 0);

    DiagramDocument odd = draws;
    odd.node(3).kind = static_cast<ProbabilityKind>(5);  // inexact: a decimal only
    // 5/8 times the numerator 4 read as a decimal.
    EXPECT_EQ(PathEndLabels(odd, PathEnds::Fractions, kTpp).text(3), "= 2.5");
}

// "= 0" beside every branch of a new diagram would state a result of nothing typed; one box
// with text anywhere on the path brings the label back.
TEST(PathEndTexts, APathOfEmptyBoxesHasNone)
{
    const DiagramDocument fresh = emptyDocument(kTpp);
    // Without nodes the loop below would check nothing and still pass.
    ASSERT_GE(fresh.nodeCount(), 2);
    const PathEndLabels blank(fresh, PathEnds::Fractions, kTpp);
    for (int i = 1; i <= fresh.nodeCount(); ++i)
        EXPECT_EQ(blank.text(i), "") << i;
    EXPECT_EQ(blank.room(), 0);

    DiagramDocument draws = example("Two draws without replacement");
    const int leaf = 3;
    const int parent = draws.node(leaf).parent;
    ASSERT_GE(parent, 1);
    // Empties both boxes on the path but carries the parent over; with a default parent the node
    // could hang elsewhere in the tree and the path would be a different one.
    for (int at : {leaf, parent})
        draws.node(at) = DiagramNode{.parent = draws.node(at).parent};
    EXPECT_EQ(PathEndLabels(draws, PathEnds::Fractions, kTpp).text(leaf), "");
    const struct {
        const char *what;
        void (*fill)(DiagramNode &);
    } cases[] = {
        {"a caption", [](DiagramNode &n) { n.caption = "Red"; }},
        {"a probability", [](DiagramNode &n) { n.value = "1"; }},
    };
    // Each round fills a single box in a fresh copy, so no earlier filling can bring the label
    // back. Even a probability of "1" gives "= 0", as the other box on the path is still empty and
    // makes the product 0.
    for (const auto &c : cases) {
        for (int at : {leaf, parent}) {
            DiagramDocument one = draws;
            c.fill(one.node(at));
            EXPECT_EQ(PathEndLabels(one, PathEnds::Fractions, kTpp).text(leaf), "= 0") << c.what << " at " << at;
        }
    }
}

struct Layout {
    const char *example;
    bool mirrored;
    PathEnds shown;
    bool needsRoom;  // the labels would run past the edge in the plain layout
};

class PathEndRoom : public ::testing::TestWithParam<Layout> {};

// Every leaf's label is painted whole inside the picture, apart from its caption.
TEST_P(PathEndRoom, LabelsAreNeitherCutNorOverlappedWithTwelveCharacterCaptions)
{
    // The mirroring and the captions are set before the labels are built from the document, so
    // that their room belongs to the layout that is painted.
    DiagramDocument doc = example(GetParam().example);
    doc.invertHorizontally = GetParam().mirrored;
    for (DiagramNode &node : doc.nodes)
        node.caption = "Wwwwwwwwwwww";  // 12 of the widest letters

    const PathEndLabels ends(doc, GetParam().shown, kTpp);
    const QFontMetricsF probability(toQFont(doc.probabilityStyle.font));
    const QFontMetricsF caption(toQFont(doc.captionStyle.font));
    const double printedHalf = caption.horizontalAdvance("Wwwwwwwwwwww") / 2;
    // Room is decided by the caption's editor, which is wider than the printed text by two letters
    // M and a button. The printed label itself starts after the narrower printed half, so the two
    // halves must not be exchanged.
    const double editedHalf = caption.horizontalAdvance("WwwwwwwwwwwwMM") / 2;
    const std::vector<NodePoint> plain = nodePositions(doc);
    bool wouldRunOver = false;
    for (int leaf : realLeaves(doc)) {
        const double x = plain[leaf].x / kTpp.x;
        const double extent = editedHalf + LabelMeasure::kCaptionButtonTwips / kTpp.x + PathEndLabels::kGapPixels
                              + probability.horizontalAdvance(ends.text(leaf));
        // On a picture 500 pixels wide, a leaf at 430 whose caption half, button, gap and label
        // take 80 would end at 510 and need room. One such leaf is enough for the whole document.
        wouldRunOver = wouldRunOver || (GetParam().mirrored ? x - extent < 0 : x + extent > doc.width / kTpp.x);
    }
    EXPECT_EQ(wouldRunOver, GetParam().needsRoom);
    // The labels must come to the same answer as the sum worked out above, which does not use
    // their room.
    EXPECT_EQ(ends.room() > 0, GetParam().needsRoom);

    RenderOptions options;
    options.pathEnds = GetParam().shown;
    const QImage image = printViewImage(doc, kTpp, options);
    // The leaves are looked up with the same room the print view should have made; with the plain
    // positions the scan below would search the wrong columns.
    const std::vector<NodePoint> at = nodePositions(doc, ends.room());
    for (int leaf : realLeaves(doc)) {
        const double w = probability.horizontalAdvance(ends.text(leaf));
        const double x = at[leaf].x / kTpp.x;
        const int y = static_cast<int>(at[leaf].y / kTpp.y);
        // The label's span on its row, beyond the painted caption and its gap.
        const int from = static_cast<int>(GetParam().mirrored ? x - printedHalf - PathEndLabels::kGapPixels - w
                                                              : x + printedHalf + PathEndLabels::kGapPixels);
        const int to = from + static_cast<int>(w);
        // These stop the test before the scan reads pixels beyond the left or right side of the
        // picture.
        ASSERT_GE(from, 1) << leaf;
        ASSERT_LT(to, image.width() - 1) << leaf;
        int inked = 0;
        for (int px = from; px <= to; ++px) {
            // Thirteen rows centred on the leaf's row.
            for (int py = y - 6; py <= y + 6; ++py)
                inked += ink(image.pixel(px, py)) ? 1 : 0;
        }
        EXPECT_GT(inked, 10) << "label of node " << leaf << " is not painted";
        // A clear column between caption and label.
        const int between = GetParam().mirrored ? to + 2 : from - 2;
        for (int py = y - 6; py <= y + 6; ++py)
            EXPECT_FALSE(ink(image.pixel(between, py))) << "node " << leaf << " at row " << py;
    }
    // Nothing reaches the picture's edges.
    for (int py = 0; py < image.height(); ++py) {
        for (int px : {0, 1, image.width() - 2, image.width() - 1})
            ASSERT_FALSE(ink(image.pixel(px, py))) << px << ", " << py;
    }
}

// Only the three coin tosses need room, once on each side; the other layouts check that none is
// made needlessly.
INSTANTIATE_TEST_SUITE_P(
    Examples, PathEndRoom,
    ::testing::Values(Layout{"Two draws without replacement", false, PathEnds::Fractions, false},
                      Layout{"Two draws without replacement", true, PathEnds::Fractions, false},
                      Layout{"Medical test", false, PathEnds::Fractions, false},
                      Layout{"Medical test", true, PathEnds::Decimals, false},
                      Layout{"Spinner spun twice", false, PathEnds::Fractions, false},
                      Layout{"Coin tossed three times", false, PathEnds::Decimals, true},
                      Layout{"Coin tossed three times", true, PathEnds::Fractions, true},
                      Layout{"Rain and a late bus", true, PathEnds::Fractions, false}));

TEST(PathEndGeometry, TheRoomClosesUpTheColumnsOnTheSideOfTheLeaves)
{
    DiagramDocument doc = example("Medical test");
    const std::vector<NodePoint> plain = nodePositions(doc);
    const std::vector<NodePoint> roomy = nodePositions(doc, 900);
    EXPECT_EQ(roomy[0].x, plain[0].x);  // the root stays
    const int last = doc.nodeCount();  // at the deepest level
    // The deepest column moves by the full room, while columns nearer the root move too and the
    // root not at all.
    EXPECT_EQ(roomy[last].x, doc.width - rightMargin(doc) - 900);
    // The position of a single node must agree with the one from the whole list.
    EXPECT_EQ(nodeX(doc, last, 900), roomy[last].x);
    EXPECT_LT(roomy[1].x, plain[1].x);
    doc.invertHorizontally = true;
    // Mirrored, the same margin and room are counted from the left edge instead.
    EXPECT_EQ(nodePositions(doc, 900)[last].x, rightMargin(doc) + 900);
}

}  // namespace
}  // namespace zkr
