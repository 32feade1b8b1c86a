/*
 * Checks how a menu item's key or a toolbar position leads to the command that runs. The fixture
 * builds the real menu tree and registers handlers that write their names into a list, so a test
 * dispatches an item and compares the list with what should have run. Fixed keys find their
 * handler by name, while recent files and examples are recognised by the pattern of their key and
 * pass on a number or a caption. The last test covers the pattern matching by itself.
 */
#include "app/shellui/command_dispatch.h"
#include "app/shellui/wildcard.h"

#include "app/shellui/menu_tree.h"
#include "controls/menu/keyed_menu.h"
#include "step_failures.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zkr;

namespace {

// Every command key of the menus.
const char *const commandKeys[] = {
    "mnuNew", "mnuOpenFile", "mnuSave", "mnuSaveAs", "mnuExport", "mnuPrint", "mnuCaptionsFont",
    "mnuProbabilitiesFont", "mnuCaptionsColour", "mnuProbabilitiesColour", "mnuCaptionsHide",
    "mnuCaptionsBorder", "mnuProbabilitiesHide", "mnuProbabilitiesBorder", "mnuRTL", "mnuFitSize",
    "mnuAssoc", "mnuExit", "mnuUndo", "mnuRedo", "mnuCopy", "mnuRefresh", "mnuViewPrint",
    "mnuViewMenuBar", "mnuViewToolBar", "mnuViewStatusBar", "mnuViewGuidelines", "mnuViewGetStart",
    "mnuContents", "mnuWebsite", "mnuAbout",
};

// Handlers that each write down what ran.
class Dispatch : public testing::Test {
protected:
    void SetUp() override
    {
        buildMenuTree(menu, false);
        for (const char *key : commandKeys) {
            const QString name = QString::fromLatin1(key);
            // The name is captured by value because the handler runs long after this pass of the
            // loop has ended.
            handlers.add(name, [this, name] { ran << name; });
        }
        handlers.openRecent = [this](int n) { ran << "recent " + QString::number(n); };
        handlers.openExample = [this](const QString &f) { ran << "example " + f; };
    }
    int index(const QString &key) const { return menu.indexForKey(key); }
    // Adds an item at run time below an existing one and returns its index, ready to dispatch.
    int add(const QString &parentKey, const QString &caption, const QString &key)
    {
        return menu.addItem(caption, {}, 0, index(parentKey), -1, false, true, key);
    }

    KeyedMenu menu;
    CommandRegistry handlers;
    QStringList ran;
};

TEST_F(Dispatch, EveryKeyRunsItsOwnCommand)
{
    for (const char *key : commandKeys) {
        ran.clear();
        EXPECT_TRUE(dispatchCommand(menu, index(key), handlers)) << key;
        // Comparing the whole list also catches a second command running along with the right one.
        EXPECT_EQ(ran, QStringList{QString::fromLatin1(key)});
    }
}

TEST_F(Dispatch, TitlesSeparatorsAndUnknownItemsDoNothing)
{
    // Separators and items that open a submenu have keys too, but no command belongs to them.
    for (const char *key : {"mnuDiagram", "mnuOpen", "mnuOpenSep1", "mnuEdit", "mnuCaptions",
                            "mnuDiagramSep2", "mnuView", "mnuHelp", "mnuExamples", "mnuOpenExamples", "mnuHelpSep1"})
        EXPECT_FALSE(dispatchCommand(menu, index(key), handlers)) << key;
    EXPECT_FALSE(dispatchCommand(menu, 0, handlers));
    EXPECT_FALSE(dispatchCommand(menu, 9999, handlers));
    // A real item whose key has no handler is refused just like an index that doesn't exist.
    EXPECT_FALSE(dispatchCommand(menu, add("mnuHelp", "Other", "mnuSomething"), handlers));
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(Dispatch, RecentFilesByTheCharacterAfterTheDot)
{
    dispatchCommand(menu, add("mnuOpen", "&3 /a/c.zkr", "mnuMRU.3"), handlers);
    EXPECT_EQ(ran, QStringList{"recent 3"});
    ran.clear();
    // Exactly one character must follow, and it must be an entry number.
    EXPECT_FALSE(dispatchCommand(menu, add("mnuOpen", "x", "mnuMRU.12"), handlers));
    EXPECT_FALSE(dispatchCommand(menu, add("mnuOpen", "x", "mnuMRU."), handlers));
    EXPECT_FALSE(dispatchCommand(menu, add("mnuOpen", "x", "mnuMRU.x"), handlers));
    // Zero is a digit but no entry number, so entries start at 1.
    EXPECT_FALSE(dispatchCommand(menu, add("mnuOpen", "x", "mnuMRU.0"), handlers));
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(Dispatch, ExamplesOpenTheFileNamedByTheCaption)
{
    add("mnuExamples", "B.zkr", "mnuExamples.1");
    // Item 2 is dispatched first and gives A.zkr: the caption counts, not the number in the key. A
    // caption without an extension, such as Coin below, is passed on as it stands.
    dispatchCommand(menu, add("mnuExamples", "A.zkr", "mnuExamples.2"), handlers);
    dispatchCommand(menu, index("mnuExamples.1"), handlers);
    dispatchCommand(menu, add("mnuOpenExamples", "Coin", "mnuOpenExamples.1"), handlers);
    EXPECT_EQ(ran, QStringList({"example A.zkr", "example B.zkr", "example Coin"}));
}

TEST_F(Dispatch, EmptyHandlersDoNothing)
{
    // Has no named handlers and leaves openRecent unset, so the recent item must be refused
    // instead of calling an empty function.
    CommandRegistry none;
    EXPECT_FALSE(dispatchCommand(menu, index("mnuExport"), none));
    EXPECT_FALSE(dispatchCommand(menu, add("mnuOpen", "x", "mnuMRU.1"), none));
    EXPECT_FALSE(dispatchToolbarButton(8, none));
}

TEST_F(Dispatch, TheMenuClickSwallowsFailures)
{
    test::ExpectedStepFailures failures;
    // Replaces the handler that SetUp registered under the same key.
    handlers.add(QStringLiteral("mnuSave"), [] { throw std::runtime_error("disk full"); });
    EXPECT_THROW(dispatchCommand(menu, index("mnuSave"), handlers), std::runtime_error);
    EXPECT_NO_THROW(dispatchMenuClick(menu, index("mnuSave"), handlers));
    // An int is no std::exception, so catching that type alone would let this one through.
    // Position 9 is Print.
    handlers.add(QStringLiteral("mnuPrint"), [] { throw 42; });
    EXPECT_NO_THROW(toolbarButtonClick(9, handlers));
    // Three handlers threw but two failures were noted: dispatchCommand passes its exception on to
    // the caller, and the two click functions report theirs and go on.
    ASSERT_EQ(failures.seen.size(), 2u);
    EXPECT_EQ(failures.seen[0].text, "disk full");
}

TEST_F(Dispatch, ToolbarPositionsRunTheirCommands)
{
    // Null marks the separators at positions 3 and 6, which count as positions but run nothing.
    const char *expected[] = {"mnuNew", "mnuOpenFile", "mnuSave", nullptr, "mnuUndo",
                              "mnuRedo", nullptr, "mnuCopy", "mnuExport", "mnuPrint"};
    for (int position = 0; position < 10; ++position) {
        ran.clear();
        EXPECT_EQ(dispatchToolbarButton(position, handlers), expected[position] != nullptr);
        EXPECT_EQ(ran, expected[position] ? QStringList{expected[position]} : QStringList{}) << position;
    }
    EXPECT_FALSE(dispatchToolbarButton(-1, handlers));
    EXPECT_FALSE(dispatchToolbarButton(10, handlers));
}

TEST(WildcardMatch, QuestionMarkIsOneCharacterAndStarAnyRun)
{
    // The pattern must cover the whole key, in the same case. The dot, plus and brackets are plain
    // characters, the star also matches nothing, and it runs across a line break.
    const struct {
        const char *key;
        const char *pattern;
        bool matches;
    } cases[] = {
        {"mnuMRU.1", "mnuMRU.?", true},      {"mnuMRU.12", "mnuMRU.?", false},
        {"mnuMRU.", "mnuMRU.?", false},      {"mnumru.1", "mnuMRU.?", false},
        {"mnuExamples.1", "mnuExamples.*", true}, {"mnuExamples.", "mnuExamples.*", true},
        {"mnuExamples.123", "mnuExamples.*", true}, {"mnuExamples", "mnuExamples.*", false},
        {"xmnuExamples.1", "mnuExamples.*", false}, {"abc", "a*c", true},
        {"ac", "a*c", true},                 {"abd", "a*c", false},
        {"mnuMRUx1", "mnuMRU.?", false},     {"a+b(c)", "a+b(c)", true},  // the rest is literal
        {"line\nbreak", "line*", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wildcardMatch(c.key, c.pattern), c.matches) << c.key << " ~ " << c.pattern;
}

}  // namespace
