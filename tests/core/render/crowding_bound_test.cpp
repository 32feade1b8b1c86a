// The quick look for colliding captions: where it says two captions collide, the full check of
// the laid-out labels finds them crowded too, on trees of every shape, style and size; and it
// does answer for the crowded trees that editing meets, so that fitting their size is cheap.
#include "diagrams.h"

#include "core/render/label_probe.h"

#include <gtest/gtest.h>

#include <random>

namespace zkr {
namespace {

constexpr TwipsPerPixel kTpp{15, 15};

DiagramDocument sized(DiagramDocument doc, int width, int height, TwipsPerPixel tpp = kTpp)
{
    doc.width = width * tpp.x;
    doc.height = height * tpp.y;
    return doc;
}

// A tree of the given number of nodes, each hung below a random earlier one (deep or broad by
// chance; stringy: mostly below the one before, in line with it), with captions and
// probabilities of every length, empty ones and some dummies.
DiagramDocument randomTree(std::mt19937 &random, int count, bool stringy)
{
    static const char *const kCaptions[] = {"", "A", "Heads", "Test negative", "Blue on the first spin", "1"};
    static const char *const kValues[] = {"0.5", "", "0", "0.3333333333", "1/3", "12/37", "/"};
    DiagramDocument doc = test::defaultDiagram();
    doc.nodes.clear();
    for (int i = 1; i <= count; ++i) {
        DiagramNode node;
        // Mostly below one of the last few nodes, so that levels fill up as well as deepen.
        const int recent = std::max(0, i - 1 - int(random() % 6));
        node.parent = stringy && random() % 5 != 0 ? i - 1 : random() % 4 == 0 ? int(random() % unsigned(i)) : recent;
        node.caption = kCaptions[random() % std::size(kCaptions)];
        const std::string value = kValues[random() % std::size(kValues)];
        if (const std::size_t slash = value.find('/'); slash != std::string::npos)
            test::setFraction(node, value.substr(0, slash), value.substr(slash + 1));
        else
            node.value = value;
        node.dummy = random() % 10 == 0;
        doc.nodes.push_back(node);
    }
    return doc;
}

// The captions the full check reports.
int crowdedCaptions(const std::vector<PlacedLabel> &crowded)
{
    return int(std::count_if(crowded.begin(), crowded.end(),
                             [](const PlacedLabel &l) { return l.kind == PlacedLabel::Caption; }));
}

TEST(CaptionsCollide, OnlyWhereTheFullCheckFindsTheCaptionsCrowded)
{
    std::mt19937 random(31);
    const TwipsPerPixel scales[] = {kTpp, {7.5, 7.5}, {15, 12}};
    int fired = 0, crowdedOnly = 0, clear = 0;
    constexpr int kTrees = 120, kHeights = 30;
    for (int t = 0; t < kTrees; ++t) {
        const TwipsPerPixel tpp = scales[random() % std::size(scales)];
        DiagramDocument doc = randomTree(random, 2 + int(random() % 90), random() % 4 == 0);
        doc.invertHorizontally = random() % 3 == 0;
        doc.captionStyle.bordered = random() % 3 == 0;
        doc.probabilityStyle.bordered = random() % 4 == 0;
        doc.captionStyle.hidden = random() % 8 == 0;
        doc.probabilityStyle.hidden = random() % 8 == 0;
        if (random() % 4 == 0)
            doc.captionStyle.font.size = 4 + random() % 20;
        RenderOptions options;
        options.showNodeIds = random() % 6 == 0;
        options.showDummies = random() % 3 == 0;
        options.pathEnds = random() % 4 == 0 ? PathEnds::Fractions : PathEnds::Off;
        options.countsOutOf = random() % 5 == 0 ? 1000 : 0;
        LabelProbe probe(tpp);
        // Heights from crowded to roomy in uneven steps, so that some land just where the
        // captions come to touch.
        const int width = 300 + int(random() % 900);
        for (int height = 60 + int(random() % 20), k = 0; k < kHeights; ++k, height += 5 + int(random() % 60)) {
            const DiagramDocument at = sized(doc, width, height, tpp);
            SCOPED_TRACE("tree " + std::to_string(t) + " of " + std::to_string(doc.nodeCount()) + " nodes at "
                         + std::to_string(width) + " x " + std::to_string(height));
            const bool collide = probe.captionsCollide(at, options);
            const std::vector<PlacedLabel> crowded = probe.crowded(at, options);
            if (collide) {
                EXPECT_GE(crowdedCaptions(crowded), 2) << "two captions that collide are both crowded";
            }
            EXPECT_EQ(probe.labelsFree(at, options), crowded.empty());
            (collide ? fired : crowded.empty() ? clear : crowdedOnly) += 1;
        }
    }
    // The cases cover all three answers, each often enough to mean something.
    constexpr int kCases = kTrees * kHeights;
    EXPECT_GT(fired, kCases / 10);
    EXPECT_GT(crowdedOnly, kCases / 20);
    EXPECT_GT(clear, kCases / 20);
}

struct BoundCase {
    const char *name;
    DiagramDocument doc;
    RenderOptions options;
    bool collide;
};

// Every node the only child of the one before: all of them on the root's row.
DiagramDocument chain(int count)
{
    DiagramDocument doc = test::defaultDiagram();
    doc.nodes.assign(std::size_t(count), DiagramNode{});
    for (int i = 1; i <= count; ++i) {
        doc.node(i).parent = i - 1;
        doc.node(i).caption = "Heads";
        test::setFraction(doc.node(i), "1", "2");
    }
    return doc;
}

DiagramDocument withCaptions(DiagramDocument doc, const std::string &caption)
{
    for (DiagramNode &node : doc.nodes)
        node.caption = caption;
    return doc;
}

std::vector<BoundCase> boundCases()
{
    const DiagramDocument sixLevels = sized(test::binaryTree(6), 500, 500);  // 64 leaves in 500 px
    DiagramDocument mirrored = sixLevels;
    mirrored.invertHorizontally = true;
    DiagramDocument hidden = sixLevels;
    hidden.captionStyle.hidden = true;
    RenderOptions numbers;
    numbers.showNodeIds = true;
    RenderOptions ends;
    ends.pathEnds = PathEnds::Fractions;
    // Three leaves of one level 1/3 of the height apart: free at 500 px, colliding at 40.
    const DiagramDocument three = test::completeTree(1, {{"Red", "1/2"}, {"Blue", "1/3"}, {"Green", "1/6"}});
    // Their dummy children stand in line with them; shown, their numbers collide as well.
    RenderOptions dummies;
    dummies.showNodeIds = dummies.showDummies = true;
    DiagramDocument dummyColumn = sized(three, 500, 40);
    dummyColumn.captionStyle.hidden = true;
    for (int i = 1; i <= 3; ++i)
        dummyColumn.node(i).dummy = true;
    return {
        {"the window benchmark's tree of 32,767 nodes", sized(test::binaryTree(14), 1180, 1180), {}, true},
        {"2,047 nodes at the largest size", sized(test::binaryTree(10), 1198, 1200), {}, true},
        {"64 leaves in 500 pixels", sixLevels, {}, true},
        {"a chain of 2,047 nodes", sized(chain(2047), 1180, 1180), {}, true},
        {"a chain of 40 nodes in 500 pixels", sized(chain(40), 500, 500), {}, true},
        {"a chain of 4 nodes with room", sized(chain(4), 500, 500), {}, false},
        {"mirrored", mirrored, {}, true},
        {"empty captions: their editors collide", withCaptions(sixLevels, ""), {}, true},
        {"long captions", withCaptions(sixLevels, "Blue on the first spin"), {}, true},
        {"with path probabilities after the leaves", sixLevels, ends, true},
        {"hidden captions", hidden, {}, false},
        {"hidden captions, node numbers shown", hidden, numbers, true},
        {"three leaves with room", sized(three, 500, 500), {}, false},
        {"three leaves in 40 pixels", sized(three, 500, 40), {}, true},
        {"dummy nodes only, not shown", dummyColumn, numbers, false},
        {"dummy nodes only, shown", dummyColumn, dummies, true},
    };
}

TEST(CaptionsCollide, AnswersForTreesTooCrowdedForTheirCaptions)
{
    LabelProbe probe(kTpp);
    for (const BoundCase &c : boundCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(probe.captionsCollide(c.doc, c.options), c.collide);
        if (c.collide) {
            EXPECT_GE(crowdedCaptions(probe.crowded(c.doc, c.options)), 2);
        }
    }
}

}  // namespace
}  // namespace zkr
