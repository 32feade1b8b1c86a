/*
 * Checks a store of keys and string values that lives in one text file. The fixture's tests call
 * the reg functions with the path of a store of their own; several then read, replace or block
 * that file directly, to see what the functions make of it. A failed read returns a fixed error
 * text in place of the value, and a failed write, create, open or delete returns false. The last
 * two tests need no file: they turn RegistryData into text and back, and feed it damaged lines.
 */
#include "app/mdl_registry.h"
#include "app/registry_data.h"
#include "app/registry_store.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zkr {
namespace {

std::string readAll(const fs::path &path) { return test::fileBytes(path.string()); }

// Gives each test a store path under a folder named after the test, so keys written by one test
// can't show up in another.
class RegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(test::sandboxFolder()) / "registry" / info->name();
        // An earlier run leaves its folder behind, and its old keys would break the tests that
        // expect a missing key. Nothing is created here, so the first write has to make the
        // folders above the store file itself.
        fs::remove_all(folder_);
        store_ = (folder_ / "zelkora" / "registry").string();
    }

    // Returns the value or, in its place, one of the error texts, so a test compares one string
    // for success and failure alike.
    std::string read(const std::string &key, const std::string &name)
    {
        return regReadString(store_, RegistryRoot::ClassesRoot, key, name);
    }
    // An empty name stands for the key's default value, which the text form writes as @.
    bool write(const std::string &key, const std::string &name, const std::string &value)
    {
        return regWriteString(store_, RegistryRoot::ClassesRoot, key, name, value);
    }

    fs::path folder_;
    std::string store_;
};

TEST_F(RegistryTest, MissingKeyAndMissingValueGiveTheirErrorTexts)
{
    EXPECT_EQ(read("ZKR.Document", "hideMenuBar"), "Error : Cannot Open Key");
    ASSERT_TRUE(write("ZKR.Document", "other", "1"));
    // Writing another value has created the key, so the error moves on from the key to the value.
    EXPECT_EQ(read("ZKR.Document", "hideMenuBar"), "Error : Cannot Retrieve String");
    EXPECT_EQ(read("ZKR.Document\\Shell", "x"), "Error : Cannot Open Key");
}

TEST_F(RegistryTest, WriteCreatesTheKeyAndTheKeysAboveIt)
{
    ASSERT_TRUE(write("ZKR.Document\\Shell\\Open\\Command", "", "\"/usr/bin/zkr\" \"%1\""));
    EXPECT_EQ(read("ZKR.Document\\Shell\\Open\\Command", ""), "\"/usr/bin/zkr\" \"%1\"");
    EXPECT_TRUE(regOpenKey(store_, RegistryRoot::ClassesRoot, "ZKR.Document\\Shell"));
    EXPECT_TRUE(regOpenKey(store_, RegistryRoot::ClassesRoot, "ZKR.Document"));
    // Print was never written; opening a key looks it up and must not create it.
    EXPECT_FALSE(regOpenKey(store_, RegistryRoot::ClassesRoot, "ZKR.Document\\Print"));
    // The default value is a value of its own.
    EXPECT_EQ(read("ZKR.Document", ""), "Error : Cannot Retrieve String");
}

TEST_F(RegistryTest, KeyAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    ASSERT_TRUE(write("ZKR.Document", "hideStatusBar", "1"));
    EXPECT_EQ(read("zkr.DOCUMENT", "hideStatusbar"), "1");
    // This write spells both names differently and must replace the value 1, not add a second
    // value beside it.
    ASSERT_TRUE(write("zkr.document", "HIDESTATUSBAR", "0"));
    EXPECT_EQ(read("ZKR.Document", "hideStatusBar"), "0");

    const std::string text = readAll(store_);
    EXPECT_NE(text.find("[HKEY_CLASSES_ROOT\\ZKR.Document]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"hideStatusBar\"=\"0\""), std::string::npos) << text;
    // Not finding the second spelling shows that the file still has one section for the key, under
    // the name it was first given.
    EXPECT_EQ(text.find("zkr.document"), std::string::npos) << text;
}

TEST_F(RegistryTest, LongValuesAndValuesBeginningWithASpaceReadAsMissing)
{
    // The longest value that reads back has 254 bytes; at 255 the read gives the error text. A
    // leading space has the same effect, while a trailing space and an empty value come back
    // unchanged.
    const struct { std::string value; std::string expected; } cases[] = {
        {std::string(254, 'x'), std::string(254, 'x')},
        {std::string(255, 'x'), "Error : Cannot Retrieve String"},
        {" 1", "Error : Cannot Retrieve String"},
        {"1 ", "1 "},
        {"", ""},
        {std::string("ab\0cd", 5), "ab"},  // a string value ends at its first zero byte
    };
    for (const auto &c : cases) {
        // The write succeeds even for the values that the read then refuses; the limits belong to
        // reading.
        ASSERT_TRUE(write("ZKR.Document", "v", c.value));
        EXPECT_EQ(read("ZKR.Document", "v"), c.expected) << "value of " << c.value.size() << " bytes";
    }
}

TEST_F(RegistryTest, EveryReadSeesTheFileAsItIsNow)
{
    ASSERT_TRUE(write("ZKR.Document", "viewGuidelines", "1"));
    {
        // Changes the file without going through the functions, so a copy kept in memory would
        // still answer 1. The inner block closes the stream, which puts the bytes in the file
        // before the read.
        std::ofstream out(store_, std::ios::binary | std::ios::trunc);
        out << "[HKEY_CLASSES_ROOT\\ZKR.Document]\n\"viewGuidelines\"=\"0\"\n";
    }
    EXPECT_EQ(read("ZKR.Document", "viewGuidelines"), "0");
}

TEST_F(RegistryTest, DeleteKeyTakesItsSubkeysAndLeavesTheRest)
{
    ASSERT_TRUE(write("ZKR.Document\\Shell\\Open\\Command", "", "cmd"));
    ASSERT_TRUE(write("ZKR.Document\\DefaultIcon", "", "icon,0"));
    ASSERT_TRUE(write(".zkr", "", "ZKR.Document"));
    // The lower-case spelling must find the key too, and Open and Command below it go with it.
    EXPECT_TRUE(regDeleteKey(store_, RegistryRoot::ClassesRoot, "zkr.document\\shell"));
    EXPECT_EQ(read("ZKR.Document\\Shell\\Open\\Command", ""), "Error : Cannot Open Key");
    EXPECT_EQ(read("ZKR.Document\\DefaultIcon", ""), "icon,0");
    EXPECT_FALSE(regDeleteKey(store_, RegistryRoot::ClassesRoot, "ZKR.Document\\Shell"));
    // An empty key would mean the root itself. The delete is refused, and the read below shows
    // that the other keys are still there.
    EXPECT_FALSE(regDeleteKey(store_, RegistryRoot::ClassesRoot, ""));
    EXPECT_EQ(read(".zkr", ""), "ZKR.Document");
}

TEST_F(RegistryTest, CreateKeyMakesAnEmptyKeyThatLasts)
{
    ASSERT_TRUE(regCreateKey(store_, RegistryRoot::ClassesRoot, "ZKR.Document\\DefaultIcon"));
    EXPECT_TRUE(regOpenKey(store_, RegistryRoot::ClassesRoot, "ZKR.Document\\DefaultIcon"));
    // The retrieve error, not the open error, proves that a key without values was stored.
    EXPECT_EQ(read("ZKR.Document\\DefaultIcon", ""), "Error : Cannot Retrieve String");
}

TEST_F(RegistryTest, StoreThatCannotBeCreatedChangesNothing)
{
    // A file where the store's folder should be: the folder can never be made, not even by root.
    fs::create_directories(folder_);
    // The temporary stream is closed at the end of the statement, so the blocking file is complete
    // before the write is tried.
    std::ofstream(folder_ / "zelkora") << "not a folder";
    EXPECT_FALSE(write("ZKR.Document", "hideToolBar", "1"));
    EXPECT_FALSE(regCreateKey(store_, RegistryRoot::ClassesRoot, "ZKR.Document"));
    EXPECT_EQ(read("ZKR.Document", "hideToolBar"), "Error : Cannot Open Key");
    EXPECT_EQ(readAll(folder_ / "zelkora"), "not a folder");
}

TEST_F(RegistryTest, StoreInAReadOnlyFolderKeepsItsSettings)
{
    // Permission bits don't hold root back, so the write would succeed and the test would fail for
    // no reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(write("ZKR.Document", "hideToolBar", "0"));
    const std::string before = readAll(store_);
    // Takes the write permission from the folder but not from the store file. A write that edited
    // the file in place would still succeed here.
    fs::permissions(folder_ / "zelkora", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(write("ZKR.Document", "hideToolBar", "1"));
    // Given back before the checks, so that the next run can clear the folder.
    fs::permissions(folder_ / "zelkora", fs::perms::owner_all);
    EXPECT_EQ(readAll(store_), before);
    EXPECT_EQ(read("ZKR.Document", "hideToolBar"), "0");
}

TEST_F(RegistryTest, StoreThatCannotBeReadIsNeverOverwritten)
{
    // A folder in place of the store file stands for a file that cannot be read.
    fs::create_directories(store_);
    // A store that exists but can't be read must not pass for an empty one, or the write would
    // replace settings it never saw.
    EXPECT_FALSE(write("ZKR.Document", "hideToolBar", "1"));
    EXPECT_TRUE(fs::is_directory(store_));
    EXPECT_EQ(read("ZKR.Document", "hideToolBar"), "Error : Cannot Open Key");
}

TEST_F(RegistryTest, AStoreReadOnlyInPartIsKeptAsideBeforeTheFirstWrite)
{
    // A fixed seed gives the same 3000 bytes on each run, so a failure can be repeated. The
    // unsigned arithmetic wraps around by definition, and the top byte of each step is used.
    std::string noise;
    std::uint32_t seed = 9;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        noise += char(seed >> 24);
    }
    // keptValue is what hideToolBar should read as afterwards; null means that nothing of it can
    // be recovered.
    const struct { const char *name; std::string bytes; const char *keptValue; } cases[] = {
        {"random", noise, nullptr},
        {"partly broken", "[HKEY_CLASSES_ROOT\\ZKR.Document]\n\"hideToolBar\"=\"1\"\n\"unclosed=\"1\n", "1"},
    };
    for (const auto &c : cases) {
        // Starts each case without the file that the previous case moved aside, which would spoil
        // the count of one.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "zelkora");
        std::ofstream(store_, std::ios::binary) << c.bytes;
        std::vector<std::string> notices;
        RegistryStore::setNoticeHandler([&](std::int32_t, const std::string &text) { notices.push_back(text); });

        ASSERT_TRUE(write("ZKR.Document", "viewGuidelines", "1")) << c.name;
        // The first write has left a readable store, so this one has no reason to move anything.
        ASSERT_TRUE(write("ZKR.Document", "hideMenuBar", "0")) << c.name;  // moved aside once
        RegistryStore::setNoticeHandler({});

        std::vector<fs::path> aside;
        for (const auto &entry : fs::directory_iterator(folder_ / "zelkora")) {
            // The name goes on after this prefix, so the folder is searched instead of testing for
            // one fixed name.
            if (entry.path().filename().string().starts_with("registry.unreadable-"))
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(readAll(aside[0]), c.bytes) << c.name;
        ASSERT_EQ(notices.size(), 1u) << c.name;
        EXPECT_NE(notices[0].find(aside[0].string()), std::string::npos) << notices[0];
        EXPECT_EQ(read("ZKR.Document", "viewGuidelines"), "1") << c.name;
        // In the partly broken case the good line ahead of the damaged one survives the rewrite.
        EXPECT_EQ(read("ZKR.Document", "hideToolBar"), c.keptValue ? c.keptValue : kRegCannotRetrieveString)
            << c.name;
    }
}

TEST_F(RegistryTest, DefaultStoreLivesInTheUsersConfigFolder)
{
    const std::string expected =
        (fs::path(test::sandboxFolder()) / "home/.config/zelkora/registry").string();
    EXPECT_EQ(registryStoreFile(), expected);
    // The overloads without a path must use registryStoreFile(), which the check for the file
    // confirms.
    ASSERT_TRUE(regWriteString(RegistryRoot::ClassesRoot, "ZKR.Document", "showGetStart", "0"));
    EXPECT_TRUE(fs::exists(expected));
    EXPECT_EQ(regReadString(RegistryRoot::ClassesRoot, "ZKR.Document", "showGetStart"), "0");
}

TEST(RegistryDataTest, AnyBytesSurviveTheTextForm)
{
    // Includes the zero byte: RegistryData keeps what follows it, although regReadString ends a
    // value there.
    std::string allBytes;
    for (int c = 0; c < 256; ++c)
        allBytes += char(c);
    // Besides line breaks and escapes, these hold text that looks like a key line, a default value
    // or a comment and must still come back as a plain value.
    const std::string values[] = {
        "two\nlines\r\n", "quote \" and backslash \\ and \\x41", allBytes, "tab\there", "",
        "[not a key]", "@=\"not a value\"", "; not a comment",
    };
    RegistryData data;
    int n = 0;
    for (const auto &v : values)
        data.setValue("HKEY_CLASSES_ROOT\\ZKR.Document", "value " + std::to_string(n++), v);
    data.setValue("HKEY_CLASSES_ROOT\\ZKR.Document", "", "default");
    // Names need escaping as much as values do: this key contains a closing bracket and a control
    // byte, and the value name holds all 256 byte values.
    data.setValue("HKEY_CLASSES_ROOT\\odd]key%name\x01", allBytes, "v");

    const RegistryData back = RegistryData::fromText(data.toText());
    EXPECT_TRUE(back == data) << data.toText();
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(back.value("HKEY_CLASSES_ROOT\\ZKR.Document", "value " + std::to_string(i)), values[i]);
}

TEST(RegistryDataTest, DamagedLinesAreSkippedAndTheRestIsKept)
{
    // Mixes both line endings. The first line has no key to belong to, one name lacks its closing
    // quote, and the escape has one hex digit where two are needed.
    const RegistryData data = RegistryData::fromText(
        "\"orphan\"=\"before any key\"\n"
        "[HKEY_CLASSES_ROOT\\ZKR.Document]\r\n"
        "\"good\"=\"1\"\r\n"
        "\"unclosed=\"1\n"
        "garbage line\n"
        "\"bad escape\"=\"\\x4\"\n"
        "@=\"Tree Diagram\"\n");
    EXPECT_EQ(data.value("HKEY_CLASSES_ROOT\\ZKR.Document", "good"), "1");
    EXPECT_EQ(data.value("HKEY_CLASSES_ROOT\\ZKR.Document", ""), "Tree Diagram");
    EXPECT_EQ(data.value("HKEY_CLASSES_ROOT\\ZKR.Document", "bad escape"), std::nullopt);
    // The orphan line creates no key, and the root counts although the text has no line for it.
    EXPECT_EQ(data.keys().size(), 2u);  // the root and ZKR.Document
}

}  // namespace
}  // namespace zkr
