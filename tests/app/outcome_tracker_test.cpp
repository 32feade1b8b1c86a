// The outcome tracker computes again only what a change can alter: a caption typed changes no
// branch check, and the table, which shows captions, only while it is wanted.
#include "app/outcomes/outcome_tracker.h"

#include "core/format/empty_document.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace zkr {
namespace {

TEST(OutcomeTracker, RecomputesForBranchesAlwaysAndForCaptionsOnlyWithTheTable)
{
    DiagramDocument doc = emptyDocument(TwipsPerPixel{});
    doc.node(1).value = "0.5";
    doc.node(2).value = "0.2";  // the two branches add up to 0.7: one group off
    OutcomeTracker tracker(doc);
    QSignalSpy changed(&tracker, &OutcomeTracker::changed);
    tracker.documentChanged();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(tracker.problems().size(), 1u);

    doc.node(1).caption = "Heads";
    tracker.documentChanged();
    EXPECT_EQ(changed.count(), 1) << "a caption alters no branch check";

    doc.node(2).value = "0.5";
    tracker.documentChanged();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(tracker.problems().empty()) << "a probability does";

    tracker.setTableWanted(true);
    ASSERT_EQ(changed.count(), 3);
    ASSERT_FALSE(tracker.table().rows.empty());
    doc.node(2).caption = "Tails";
    tracker.documentChanged();
    EXPECT_EQ(changed.count(), 4) << "the table shows the captions";
    EXPECT_NE(tracker.table().rows.back().path.find("Tails"), std::string::npos);

    tracker.setTableWanted(false);
    EXPECT_TRUE(tracker.table().rows.empty());
}

}  // namespace
}  // namespace zkr
