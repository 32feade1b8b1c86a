// The path ends a probe keeps for a document tried at many sizes: the same as fresh ones at every
// height, and made anew when the width changes, as the room they take depends on it. The check
// that labels are free, and the size Grow to Fit takes from it.
#include "diagrams.h"

#include "core/render/fit_size.h"
#include "core/render/label_probe.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

constexpr TwipsPerPixel kTpp{15, 15};

TEST(PathEndsByWidth, AreThoseOfTheDocumentAtItsWidthWhateverItsHeight)
{
    DiagramDocument doc = test::completeTree(3, {{"Blue on the first spin", "1/3"}, {"Red", "2/3"}});
    const struct {
        int width, height;
    } sizes[] = {{500, 500}, {500, 1200}, {500, 80}, {900, 80}, {900, 700}, {500, 700}};
    PathEndsByWidth kept;
    std::vector<double> rooms;
    for (const auto size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        doc.width = size.width * kTpp.x;
        doc.height = size.height * kTpp.y;
        const PathEndLabels &ends = kept.at(doc, PathEnds::Fractions, kTpp);
        const PathEndLabels fresh(doc, PathEnds::Fractions, kTpp);
        EXPECT_EQ(ends.room(), fresh.room());
        for (int i = 0; i <= doc.nodeCount(); ++i)
            EXPECT_EQ(ends.text(i), fresh.text(i)) << i;
        rooms.push_back(ends.room());
    }
    EXPECT_FALSE(kept.at(doc, PathEnds::Fractions, kTpp).text(doc.nodeCount()).isEmpty()) << "a leaf has its label";
    EXPECT_NE(rooms.front(), rooms[3]) << "the room depends on the width";
}

// Each node the only child of the one before: its captions stand in one row.
DiagramDocument chainOf(int length)
{
    DiagramDocument doc = test::coinToss();
    doc.nodes.resize(std::size_t(length), doc.nodes[0]);
    for (int i = 1; i <= doc.nodeCount(); ++i)
        doc.node(i).parent = i - 1;
    return doc;
}

struct Sized {
    const char *what;
    DiagramDocument doc;
    PixelSize now;
    PixelSize most = {1198, 1200};
    RenderOptions options = {};
};

std::vector<Sized> sizedTrees()
{
    RenderOptions ends;
    ends.pathEnds = PathEnds::Fractions;
    const DiagramDocument four = test::completeTree(4, {{"Heads", "1/2"}, {"Tails", "1/2"}});
    const DiagramDocument six = test::completeTree(6, {{"Heads", "1/2"}, {"Tails", "1/2"}});
    return {
        {"free as it is", test::coinToss(), {500, 500}},
        {"crowded, freed by growing", four, {500, 500}},
        {"crowded, freed by growing, with path ends", four, {500, 500}, {1198, 1200}, ends},
        {"crowded, freed only in width", four, {500, 1200}},
        {"crowded at every size up to the most", six, {500, 500}, {600, 600}},
        {"crowded in a row at every size", chainOf(300), {500, 500}},
        {"crowded in a row at every size, with path ends", chainOf(300), {500, 500}, {1198, 1200}, ends},
        {"a short row, free", chainOf(3), {500, 500}},
        {"crowded in columns at every size", test::completeTree(9, {{"A", "1/2"}, {"B", "1/2"}}), {700, 500}},
    };
}

// Whichever lines it looks at first, the probe finds labels free exactly when none is crowded.
TEST(LabelProbe, FindsLabelsFreeExactlyWhenNoneIsCrowded)
{
    LabelProbe probe(kTpp);
    for (Sized &tree : sizedTrees()) {
        for (const PixelSize size : {tree.now, tree.most}) {
            tree.doc.width = size.width * kTpp.x;
            tree.doc.height = size.height * kTpp.y;
            EXPECT_EQ(probe.labelsFree(tree.doc, tree.options), probe.crowded(tree.doc, tree.options).empty())
                << tree.what << " at " << size.width << " x " << size.height;
        }
    }
}

// Captions said to collide are crowded labels: in rows and columns, with and without path ends,
// and with captions of uneven widths, where neighbours close together need not overlap.
TEST(LabelProbe, FindsCaptionsCollidingOnlyWhereLabelsAreCrowded)
{
    DiagramDocument crossed = test::completeTree(5, {{"A", "1/2"}, {"B", "1/2"}});
    for (int i = 1; i <= crossed.nodeCount(); ++i) {
        if (crossed.node(i).parent > 0)
            crossed.node(i).caption = std::string(std::size_t(1 + i % 7), 'W');
    }
    std::vector<Sized> trees = sizedTrees();
    trees.push_back({"uneven captions", crossed, {500, 500}, {700, 900}});
    LabelProbe probe(kTpp);
    int collided = 0;
    for (Sized &tree : trees) {
        for (const PixelSize size : {tree.now, tree.most, PixelSize{tree.most.width, tree.now.height}}) {
            tree.doc.width = size.width * kTpp.x;
            tree.doc.height = size.height * kTpp.y;
            const bool collide = probe.captionsCollide(tree.doc, tree.options);
            collided += collide;
            if (collide)
                EXPECT_FALSE(probe.crowded(tree.doc, tree.options).empty())
                    << tree.what << " at " << size.width << " x " << size.height;
        }
    }
    EXPECT_GT(collided, 0) << "some cases collide";
}

// Grow to Fit takes what the search from the current size finds when it is larger, and nothing
// when the labels are free already or no size frees them.
TEST(GrownSize, IsTheFittedSizeFromTheCurrentOneWhenLarger)
{
    bool grew = false, stayed = false;
    for (Sized &tree : sizedTrees()) {
        tree.doc.width = tree.now.width * kTpp.x;
        tree.doc.height = tree.now.height * kTpp.y;
        const std::optional<PixelSize> fitted = fitSizeToLabels(tree.doc, kTpp, tree.most, tree.options, tree.now);
        const std::optional<PixelSize> expected = fitted && *fitted != tree.now ? fitted : std::nullopt;
        EXPECT_EQ(grownSize(tree.doc, kTpp, tree.most, tree.options, tree.now), expected) << tree.what;
        (expected ? grew : stayed) = true;
    }
    EXPECT_TRUE(grew && stayed) << "the cases hold both answers";
}

}  // namespace
}  // namespace zkr
