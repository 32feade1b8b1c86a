/*
 * Checks how preferences are stored as text and read back, with a default given at each read.
 * Fixture tests work on their own store in the sandbox folder, through RegistrySettings for normal
 * use and through regOpenKey and regReadString where the key itself matters. The last test instead
 * uses a default-constructed RegistrySettings, without a store path.
 */
#include "app/registry_settings.h"
#include "app/mdl_registry.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace zkr {
namespace {

class RegistrySettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(test::sandboxFolder()) / "settings" / info->name();
        // Clears what an earlier run left but does not create the folder again: the first write
        // has to make it, and one test puts a file in its place.
        fs::remove_all(folder_);
        store_ = (folder_ / "registry").string();
        // Until this line settings_ is default-constructed and not tied to store_.
        settings_ = RegistrySettings(store_);
    }

    // How every view command flips a preference: only "1" is on.
    bool toggle(const std::string &name, const std::string &defaultValue)
    {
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
    // Reading defaults must not create the key; the toggle below is the first write.
    EXPECT_FALSE(regOpenKey(store_, RegistryRoot::ClassesRoot, "ZKR.Document"));

    EXPECT_TRUE(toggle("viewGuidelines", ""));
    EXPECT_EQ(regReadString(store_, RegistryRoot::ClassesRoot, "ZKR.Document", "viewGuidelines"), "1");
}

TEST_F(RegistrySettingsTest, OnlyTheTextOneCountsAsOn)
{
    // None of these texts equals "1", so each toggle turns the setting on. The one with a leading
    // space reads back as the default, here empty, with the same result.
    for (const char *stored : {"yes", "true", " 1", "01", "-1"}) {
        settings_.writeSetting("hideToolBar", stored);
        EXPECT_TRUE(toggle("hideToolBar", "")) << '"' << stored << "\" was taken as on";
        EXPECT_EQ(settings_.readSetting("hideToolBar", ""), "1");
    }
}

TEST_F(RegistrySettingsTest, TogglingTwiceReturnsToTheStart)
{
    EXPECT_TRUE(toggle("hideMenuBar", ""));
    EXPECT_FALSE(toggle("hideMenuBar", ""));
    EXPECT_EQ(settings_.readSetting("hideMenuBar", ""), "0");
    // The default is "1", so the first toggle of the unset value writes "0" and returns false, the
    // reverse of hideMenuBar above.
    EXPECT_FALSE(toggle("showGetStart", "1"));
    EXPECT_TRUE(toggle("showGetStart", "1"));
    EXPECT_EQ(settings_.readSetting("showGetStart", "1"), "1");
}

TEST_F(RegistrySettingsTest, NamesMatchWithoutRegardToCase)
{
    settings_.writeSetting("hideStatusBar", "1");
    EXPECT_EQ(settings_.readSetting("hideStatusbar", ""), "1");
    settings_.writeSetting("hideStatusbar", "0");
    EXPECT_EQ(settings_.readSetting("hideStatusBar", ""), "0");
}

TEST_F(RegistrySettingsTest, UnreadableValuesGiveTheDefault)
{
    // The default "dflt" differs from the stored texts and from an empty one, so getting it back
    // shows that the stored value was rejected.
    settings_.writeSetting("viewGuidelines", std::string(255, '1'));
    EXPECT_EQ(settings_.readSetting("viewGuidelines", "dflt"), "dflt");
    settings_.writeSetting("viewGuidelines", " 1");
    EXPECT_EQ(settings_.readSetting("viewGuidelines", "dflt"), "dflt");
}

TEST_F(RegistrySettingsTest, StoreThatCannotBeWrittenIsSilentAndUnchanged)
{
    // ofstream creates no folders, so the parent has to exist before the blocking file can be
    // written.
    fs::create_directories(folder_.parent_path());
    // The store lies inside folder_, so a plain file of that name makes it impossible to create.
    // The temporary stream closes at the end of the statement, which puts the file in place before
    // the write below.
    std::ofstream(folder_) << "blocks the folder";
    settings_.writeSetting("hideMenuBar", "1");
    EXPECT_EQ(settings_.readSetting("hideMenuBar", ""), "");
    EXPECT_TRUE(fs::is_regular_file(folder_));
}

TEST(RegistrySettingsDefaultStoreTest, UsesTheDocumentKeyOfThePerUserStore)
{
    RegistrySettings settings;
    settings.writeSetting("hideToolBar", "1");
    EXPECT_EQ(regReadString(RegistryRoot::ClassesRoot, "ZKR.Document", "hidetoolbar"), "1");
    EXPECT_EQ(settings.readSetting("HIDETOOLBAR", ""), "1");
}

}  // namespace
}  // namespace zkr
