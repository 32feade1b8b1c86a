// View > Zoom In, Zoom Out, Actual Size, Fit to Window and Ctrl+wheel: the steps, the bounds,
// the setting that remembers the factor and what the window is told.
#include "app/viewopts/zoom_option.h"

#include "memory_settings_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zkr {
namespace {

// Records what the zoom tells the window: each applied factor, the latest anchor and the latest
// factor text.
class ZoomOptionTest : public ::testing::Test {
protected:
    test::MemorySettingsStore settings;
    std::vector<int> applied;
    std::optional<ZoomAnchor> anchor;
    std::string factor;
    // Read on each request, so a test can change it between two calls.
    int fitting = 100;
    ZoomOption zoom{ZoomOptionServices{
        settings,
        [this](int percent, const ZoomAnchor *at) {
            applied.push_back(percent);
            // The anchor is copied, so it can be checked after the call. A null pointer means no
            // point to zoom around and clears the one before.
            anchor = at ? std::optional<ZoomAnchor>(*at) : std::nullopt;
        },
        [this] { return fitting; },
        [this](const std::string &text) { factor = text; }}};

    std::string remembered() { return settings.readSetting(viewsetting::zoomPercent, "none"); }
};

TEST_F(ZoomOptionTest, StepsInAndOutStopAtTheBounds)
{
    std::vector<int> in, out;
    // Fourteen steps overrun both ends: six lead from 100 to 400, and then twelve lead from 400
    // down to 25.
    for (int i = 0; i < 14; ++i) {
        zoom.zoomIn();
        in.push_back(zoom.percent());
    }
    EXPECT_EQ(in, (std::vector<int>{110, 125, 150, 200, 300, 400, 400, 400, 400, 400, 400, 400, 400, 400}));
    for (int i = 0; i < 14; ++i) {
        zoom.zoomOut();
        out.push_back(zoom.percent());
    }
    EXPECT_EQ(out, (std::vector<int>{300, 200, 150, 125, 110, 100, 90, 75, 67, 50, 33, 25, 25, 25}));
    // A step that changes nothing draws nothing.
    EXPECT_EQ(applied.size(), 6u + 12u);
    EXPECT_EQ(factor, "25%");
    EXPECT_EQ(remembered(), "25");
    zoom.actualSize();
    EXPECT_EQ(zoom.percent(), 100);
    EXPECT_EQ(factor, "100%");
    EXPECT_FALSE(anchor);
}

TEST_F(ZoomOptionTest, FitToWindowHoldsTheFittingFactorWithinTheBounds)
{
    // The window's own factor is held between 25 and 400, so 12 becomes 25 and 900 becomes 400.
    for (const auto &[fits, expected] : {std::pair{137, 137}, {12, 25}, {900, 400}, {100, 100}}) {
        fitting = fits;
        zoom.fitToWindow();
        EXPECT_EQ(zoom.percent(), expected) << fits;
        EXPECT_EQ(remembered(), std::to_string(expected)) << fits;
    }
    // A factor between the steps zooms on to the next step either way.
    fitting = 137;
    zoom.fitToWindow();
    // 137 lies between the steps 125 and 150, so zooming in gives 150 and zooming out gives 125.
    zoom.zoomIn();
    EXPECT_EQ(zoom.percent(), 150);
    zoom.fitToWindow();
    zoom.zoomOut();
    EXPECT_EQ(zoom.percent(), 125);
}

TEST_F(ZoomOptionTest, WheelZoomsAroundThePointerANotchAStep)
{
    // Two notches from 100 pass 110 and end at 125.
    zoom.wheel(2, {40, 70});
    EXPECT_EQ(zoom.percent(), 125);
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->x, 40);
    EXPECT_EQ(anchor->y, 70);
    // Three notches back from 125 pass 110 and 100 and end at 90.
    zoom.wheel(-3, {5, 6});
    EXPECT_EQ(zoom.percent(), 90);
    EXPECT_EQ(anchor->x, 5);
}

TEST_F(ZoomOptionTest, RestoreTakesTheRememberedFactorAndMendsABadOne)
{
    // Numbers out of range move to the nearer bound. Text that is not a number throughout gives
    // 100, even "150%".
    for (const auto &[stored, expected] : {std::pair{"200", 200}, {"1000", 400}, {"3", 25}, {"big", 100}, {"", 100},
                                           {"150%", 100}}) {
        settings.writeSetting(viewsetting::zoomPercent, stored);
        applied.clear();
        zoom.restore();
        EXPECT_EQ(zoom.percent(), expected) << stored;
        // Restoring applies the factor exactly once, also when it is the one already set, as with
        // "" right after "big".
        EXPECT_EQ(applied, std::vector<int>{expected}) << stored;
        EXPECT_EQ(factor, std::to_string(expected) + "%") << stored;
    }
}

}  // namespace
}  // namespace zkr
