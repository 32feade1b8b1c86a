// Placement of sliding labels against fixed boxes and each other, in plain numbers: one pixel is
// 15 twips on both axes.
#include "core/render/label_box.h"
#include "core/render/label_placement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zkr {
namespace {

constexpr TwipsPerPixel kTpp{15, 15};

LabelBox px(double left, double top, double right, double bottom)
{
    return {left * 15, top * 15, right * 15, bottom * 15};
}

// A label 20 x 10 pixels centred on its anchor.
const LabelBox kLabel = px(-10, -5, 10, 5);

// A level branch from x 0 to x 200 pixels at y 100: its middle is (100, 100).
SlidingLabel levelBranch()
{
    return {{0, 1500}, {3000, 1500}, kLabel};
}

struct OverlapCase {
    const char *what;
    LabelBox a, b;
    bool overlap;
};

class LabelsOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(LabelsOverlap, OnlyBoxesSharingAnAreaOverlap)
{
    const OverlapCase &c = GetParam();
    EXPECT_EQ(labelsOverlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(labelsOverlap(c.b, c.a), c.overlap) << c.what << ", the other way round";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelsOverlap,
    ::testing::Values(OverlapCase{"apart", px(0, 0, 10, 10), px(20, 0, 30, 10), false},
                      OverlapCase{"touching at an edge", px(0, 0, 10, 10), px(10, 0, 20, 10), false},
                      OverlapCase{"touching below", px(0, 0, 10, 10), px(0, 10, 10, 20), false},
                      OverlapCase{"one pixel shared", px(0, 0, 10, 10), px(9, 9, 20, 20), true},
                      OverlapCase{"one inside the other", px(0, 0, 30, 30), px(10, 10, 12, 12), true},
                      OverlapCase{"a cross", px(0, 10, 30, 12), px(10, 0, 12, 30), true},
                      OverlapCase{"an empty box", px(5, 5, 5, 5), px(0, 0, 10, 10), false}));

TEST(SlidingLabels, FreeLabelsStayExactlyAtTheMiddle)
{
    // Two labels on parallel branches far apart, a fixed box elsewhere.
    const SlidingLabel upper = levelBranch();
    SlidingLabel lower = levelBranch();
    lower.from.y = lower.to.y = 3000;
    const std::vector<NodePoint> at = placeSlidingLabels({px(0, 0, 30, 30)}, {upper, lower}, kTpp);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0].x, 1500);
    EXPECT_EQ(at[0].y, 1500);
    EXPECT_EQ(at[1].x, 1500);
    EXPECT_EQ(at[1].y, 3000);
}

TEST(SlidingLabels, ABlockedLabelMovesToTheNearerFreePlaceOnItsBranch)
{
    // A caption over the left half of the label: the way out to the right is shorter.
    const std::vector<NodePoint> right = placeSlidingLabels({px(80, 90, 96, 110)}, {levelBranch()}, kTpp);
    EXPECT_EQ(right[0].x, (96 + 10) * 15) << "the label's left edge meets the caption's right edge";
    EXPECT_EQ(right[0].y, 1500) << "and stays on its branch";
    // Over the right half: out to the left.
    const std::vector<NodePoint> left = placeSlidingLabels({px(104, 90, 130, 110)}, {levelBranch()}, kTpp);
    EXPECT_EQ(left[0].x, (104 - 10) * 15);
}

TEST(SlidingLabels, ASlantedLabelClearsByWholePixelsAlongItsBranch)
{
    // Branch from (0, 0) to (200, 100) pixels: each step is one pixel right and half a pixel down.
    const SlidingLabel slanted{{0, 0}, {3000, 1500}, kLabel};
    const LabelBox obstacle = px(85, 40, 105, 58);
    const NodePoint c = placeSlidingLabels({obstacle}, {slanted}, kTpp)[0];
    const double steps = (c.x - 1500) / 15;
    EXPECT_EQ(steps, std::round(steps)) << "whole pixels along the longer axis";
    EXPECT_DOUBLE_EQ(c.y, 750 + steps * 7.5) << "on the branch";
    EXPECT_FALSE(labelsOverlap(kLabel.moved(c.x, c.y), obstacle));
    EXPECT_TRUE(labelsOverlap(kLabel.moved(c.x - 15 * (steps > 0 ? 1 : -1), c.y - 7.5 * (steps > 0 ? 1 : -1)), obstacle))
        << "one step less would still overlap: the nearest free place";
}

TEST(SlidingLabels, OfTwoLabelsThatMeetTheFirstStaysAndTheSecondMoves)
{
    // Two branches crossing at their middles.
    const SlidingLabel a{{0, 0}, {3000, 3000}, kLabel};
    const SlidingLabel b{{0, 3000}, {3000, 0}, kLabel};
    const std::vector<NodePoint> at = placeSlidingLabels({}, {a, b}, kTpp);
    EXPECT_EQ(at[0].x, 1500);
    EXPECT_EQ(at[0].y, 1500);
    EXPECT_NE(at[1].x, 1500);
    EXPECT_DOUBLE_EQ(at[1].x + at[1].y, 3000) << "on its own branch";
    EXPECT_FALSE(labelsOverlap(kLabel.moved(at[0].x, at[0].y), kLabel.moved(at[1].x, at[1].y)));
}

TEST(SlidingLabels, WithNoFreePlaceOnTheBranchALabelKeepsTheMiddle)
{
    // A caption wider than the whole branch.
    const std::vector<NodePoint> at = placeSlidingLabels({px(-20, 95, 220, 105)}, {levelBranch()}, kTpp);
    EXPECT_EQ(at[0].x, 1500);
    EXPECT_EQ(at[0].y, 1500);
    // A branch shorter than a pixel has no room to move either.
    const SlidingLabel dot{{1500, 1500}, {1505, 1500}, kLabel};
    EXPECT_EQ(placeSlidingLabels({px(95, 95, 105, 105)}, {dot}, kTpp)[0].x, 1502.5);
}

TEST(SlidingLabels, MovedLabelsAvoidEachOtherAndTheFreeOnes)
{
    // Five labels stacked on one level branch, all at its middle: the first stays, the others
    // queue up along the branch on both sides, none overlapping another.
    const std::vector<SlidingLabel> stacked(5, levelBranch());
    const std::vector<NodePoint> at = placeSlidingLabels({}, stacked, kTpp);
    EXPECT_EQ(at[0].x, 1500);
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_EQ(at[i].y, 1500);
        for (std::size_t j = i + 1; j < at.size(); ++j)
            EXPECT_FALSE(labelsOverlap(kLabel.moved(at[i].x, at[i].y), kLabel.moved(at[j].x, at[j].y)))
                << i << " and " << j;
    }
}

}  // namespace
}  // namespace zkr
