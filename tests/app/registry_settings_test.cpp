/*
 * Checks that view preferences survive as text values under the ZKR.Document key of a registry
 * kept on disk. A test in the fixtures has a store path of its own below the sandbox, writes and
 * reads through RegistrySettings, and at some points looks at the key directly with the registry
 * functions. The failure tests also install a notice handler shared by the whole process, which
 * must be cleared before the fixture that it captures is gone. The last test names no store path
 * and so works on the per-user store.
 */
#include "app/registry_settings.h"
#include "app/mdl_registry.h"
#include "app/registry_store.h"
#include "services/host_services.h"
#include "small_file_system.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace zkr {
namespace {

class RegistrySettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(test::sandboxFolder()) / "settings" / info->name();
        // Removes what an earlier run left. The folder is not made again here, so the first write
        // has to create it.
        fs::remove_all(folder_);
        store_ = (folder_ / "registry").string();
        settings_ = RegistrySettings(store_);
    }

    // How every view command flips a preference: only "1" is on.
    bool toggle(const std::string &name, const std::string &defaultValue)
    {
        // The returned value is the new state, not the old one. With nothing stored the default
        // decides: "1" for showGetStart counts as on, so its first toggle writes "0" and returns
        // false.
        const bool on = settings_.readSetting(name, defaultValue) != "1";
        settings_.writeSetting(name, on ? "1" : "0");
        return on;
    }

    fs::path folder_;
    std::string store_;
    RegistrySettings settings_;
};

TEST_F(RegistrySettingsTest, FreshStoreGivesEveryDefaultAndTheFirstToggleCreatesTheKey)
{
    const struct { const char *name; const char *defaultValue; } settings[] = {
        {"hideMenuBar", ""}, {"hideToolBar", ""}, {"hideStatusBar", ""},
        {"viewGuidelines", ""}, {"showGetStart", "1"},
    };
    for (const auto &s : settings)
        EXPECT_EQ(settings_.readSetting(s.name, s.defaultValue), s.defaultValue) << s.name;
    // Reading must not create the key; the toggle below is the first write.
    EXPECT_FALSE(regOpenKey(store_, RegistryRoot::ClassesRoot, "ZKR.Document"));

    EXPECT_TRUE(toggle("viewGuidelines", ""));
    EXPECT_EQ(regReadString(store_, RegistryRoot::ClassesRoot, "ZKR.Document", "viewGuidelines"), "1");
}

TEST_F(RegistrySettingsTest, OnlyTheTextOneCountsAsOn)
{
    for (const char *stored : {"yes", "true", " 1", "01", "-1"}) {
        settings_.writeSetting("hideToolBar", stored);
        // A toggle that returns true found the preference off, so each of these texts counted as
        // off although it was stored.
        EXPECT_TRUE(toggle("hideToolBar", "")) << '"' << stored << "\" was taken as on";
        EXPECT_EQ(settings_.readSetting("hideToolBar", ""), "1");
    }
}

TEST_F(RegistrySettingsTest, TogglingTwiceReturnsToTheStart)
{
    EXPECT_TRUE(toggle("hideMenuBar", ""));
    EXPECT_FALSE(toggle("hideMenuBar", ""));
    EXPECT_EQ(settings_.readSetting("hideMenuBar", ""), "0");
    EXPECT_FALSE(toggle("showGetStart", "1"));
    EXPECT_TRUE(toggle("showGetStart", "1"));
    EXPECT_EQ(settings_.readSetting("showGetStart", "1"), "1");
}

// The two spellings differ in the b of "bar". Each is written once and read through the other, so
// both must reach the same value.
TEST_F(RegistrySettingsTest, NamesMatchWithoutRegardToCase)
{
    settings_.writeSetting("hideStatusBar", "1");
    EXPECT_EQ(settings_.readSetting("hideStatusbar", ""), "1");
    settings_.writeSetting("hideStatusbar", "0");
    EXPECT_EQ(settings_.readSetting("hideStatusBar", ""), "0");
}

TEST_F(RegistrySettingsTest, UnreadableValuesGiveTheDefault)
{
    // A text of 255 characters and one that starts with a space are both stored, yet read back as
    // the default and not as a cut or trimmed text.
    settings_.writeSetting("viewGuidelines", std::string(255, '1'));
    EXPECT_EQ(settings_.readSetting("viewGuidelines", "dflt"), "dflt");
    settings_.writeSetting("viewGuidelines", " 1");
    EXPECT_EQ(settings_.readSetting("viewGuidelines", "dflt"), "dflt");
}

// Changes that cannot be stored are said on the status line once, when the failures begin,
// and again only after a change was stored in between.
class UnwritableSettings : public RegistrySettingsTest {
protected:
    void SetUp() override
    {
        RegistrySettingsTest::SetUp();
        // The handler captures this fixture, so TearDown puts an empty one in its place before
        // notices_ is destroyed.
        RegistryStore::setNoticeHandler(
            [this](std::int32_t code, const std::string &text) { notices_.push_back({code, text}); });
    }
    void TearDown() override { RegistryStore::setNoticeHandler({}); }

    std::vector<std::pair<std::int32_t, std::string>> notices_;
};

TEST_F(UnwritableSettings, AreSaidOnceAndLeaveTheStoreUnchanged)
{
    fs::create_directories(folder_.parent_path());
    // A plain file takes the place of the store's folder, so the folder cannot be made and both
    // writes below fail.
    std::ofstream(folder_) << "blocks the folder";
    settings_.writeSetting("hideMenuBar", "1");
    settings_.writeSetting("hideToolBar", "1");
    // The failed value is not kept in memory either: the read gives the default.
    EXPECT_EQ(settings_.readSetting("hideMenuBar", ""), "");
    EXPECT_TRUE(fs::is_regular_file(folder_));
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].first, StatusErr);
    EXPECT_EQ(notices_[0].second, "Settings cannot be saved (the folder " + folder_.string() +
                                      " cannot be made): changes to the view are not remembered.");

    fs::remove(folder_);
    // With the blocking file gone this write succeeds. It adds no notice but ends the run of
    // failures, so the next failure is reported again and the count goes 1, 1, 2.
    settings_.writeSetting("hideMenuBar", "1");
    EXPECT_EQ(settings_.readSetting("hideMenuBar", ""), "1");
    EXPECT_EQ(notices_.size(), 1u);
    // The successful write turned folder_ into a real folder with content, which remove_all can
    // clear and a plain remove could not.
    fs::remove_all(folder_);
    std::ofstream(folder_) << "blocks it again";
    settings_.writeSetting("hideMenuBar", "0");
    EXPECT_EQ(notices_.size(), 2u);
}

TEST_F(UnwritableSettings, OnAFullDiskSayWhy)
{
    test::SmallFileSystem disk(folder_.string());
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    settings_ = RegistrySettings(disk.folder() + "registry");
    // Stored while there is still room, so that the failed change to "0" has an earlier value to
    // leave intact.
    settings_.writeSetting("viewGuidelines", "1");
    disk.fill();
    settings_.writeSetting("viewGuidelines", "0");
    settings_.writeSetting("hideToolBar", "1");
    EXPECT_EQ(settings_.readSetting("viewGuidelines", ""), "1");
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0], (std::pair<std::int32_t, std::string>{
                               StatusErr, "Settings cannot be saved (No space left on device): changes to "
                                          "the view are not remembered."}));
}

// Written with the default constructor and read by the overload without a store path, so both must
// settle on the same store. The name's case differs in each call.
TEST(RegistrySettingsDefaultStoreTest, UsesTheDocumentKeyOfThePerUserStore)
{
    RegistrySettings settings;
    settings.writeSetting("hideToolBar", "1");
    EXPECT_EQ(regReadString(RegistryRoot::ClassesRoot, "ZKR.Document", "hidetoolbar"), "1");
    EXPECT_EQ(settings.readSetting("HIDETOOLBAR", ""), "1");
}

}  // namespace
}  // namespace zkr
