// The view and style commands against recording services: what each changes, and in which
// order it records the undo point, sets the check mark, redraws, shows a bar and lays out.
#include "app/viewopts/view_options.h"
#include "core/format/empty_document.h"

#include "fake_menu_item_states.h"
#include "memory_settings_store.h"
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zkr {
namespace {

using Events = std::vector<std::string>;

// Menu item states that also log every check mark, in order with the other services.
class LoggingMenu : public test::FakeMenuItemStates {
public:
    explicit LoggingMenu(Events &log) : m_log(log) {}
    void menubarItemStateSet(const std::string &key, bool checked) override
    {
        // Logged on each call, even when the mark already has that value, so a missing or repeated
        // call shows up when the event lists are compared.
        m_log.push_back("check " + key + "=" + (checked ? "1" : "0"));
        FakeMenuItemStates::menubarItemStateSet(key, checked);
    }

private:
    // Held by reference, so the log has to be declared ahead of the menu in the fixture and
    // outlive it.
    Events &m_log;
};

// The items of the Edit and View menus with their starting check marks.
void addMenuItems(test::FakeMenuItemStates &menu)
{
    // Both Hide items start checked although an empty document hides nothing. A command that
    // merely inverted the mark would log 0 on its first run, where the tests expect 1 from the
    // document's flag.
    for (const char *key : {"mnuCaptionsHide", "mnuProbabilitiesHide", "mnuViewMenuBar", "mnuViewToolBar",
                            "mnuViewStatusBar"})
        menu.addItem(key, true);
    for (const char *key : {"mnuCaptionsBorder", "mnuProbabilitiesBorder", "mnuRTL", "mnuViewGuidelines",
                            "mnuViewGetStart"})
        menu.addItem(key, false);
}

// Holds the document, the services and the command object under test. Members are built in the
// order they are declared, and options comes last because its services refer to the members above
// it.
class ViewOptionsTest : public ::testing::Test {
protected:
    // Tests assign a new document to this member between rounds. The object stays the same one, so
    // writer and options keep working on it.
    DiagramDocument doc = emptyDocument(TwipsPerPixel{});
    AppState state;
    test::MemorySettingsStore settings;
    Events log;
    LoggingMenu menu{log};
    test::ScriptedDialogs dialogs;
    // Read through a lambda at each request, not once at construction, so a test can set it to
    // null halfway and the same options object then finds no dialogs.
    CommonDialogs *currentDialogs = &dialogs;
    std::vector<DiagramDocument> snapshots;  // the document as each undo point saw it

    DocumentWriter writer{doc};
    // Each service writes a short text into the one shared log, so a single comparison checks
    // which services ran, how often and in which order.
    ViewOptions options{ViewOptionsServices{
        writer, state, settings, menu, [this] { return currentDialogs; },
        [this] {
            // The document is copied at the moment of the call. That is how a test can tell
            // whether the undo point was recorded before or after the change.
            log.push_back("undo");
            snapshots.push_back(doc);
        },
        [this](RenderMode mode) { log.push_back("draw " + std::to_string(static_cast<int>(mode))); },
        [this](bool v) { log.push_back(std::string("show MenuBar=") + (v ? "1" : "0")); },
        [this](bool v) { log.push_back(std::string("show ToolBar=") + (v ? "1" : "0")); },
        [this](bool v) { log.push_back(std::string("show StatusBar=") + (v ? "1" : "0")); },
        [this] { log.push_back("layout"); },
        [this](bool v) { log.push_back(std::string("guidelines=") + (v ? "1" : "0")); },
        [this] { state.docSaved = false; }}};  // as the document commands mark it

    // Clears the log after adding the items, so that each test starts from an empty one whatever
    // the setup wrote.
    void SetUp() override
    {
        addMenuItems(menu);
        log.clear();
    }
    // Leaves the log for the next step only.
    Events take()
    {
        // Swapping empties the log in place, so the menu's reference and the lambdas go on writing
        // to the same vector.
        Events taken;
        taken.swap(log);
        return taken;
    }
    // An unknown key makes at() throw, so a misspelt key fails the test and does not pass as an
    // unchecked item.
    bool checked(const std::string &key) { return menu.items.at(key).checked; }
};

// One style command and the place it writes to. The member pointers are applied in two steps:
// style picks the captions or the probabilities, then flag picks hidden or bordered inside it, as
// in (doc.*style).*flag.
struct StyleToggle {
    const char *name;
    void (ViewOptions::*command)();
    bool LabelStyle::*flag;
    LabelStyle DiagramDocument::*style;
    const char *itemKey;
};

const StyleToggle kStyleToggles[] = {
    {"captions hide", &ViewOptions::captionsHide, &LabelStyle::hidden, &DiagramDocument::captionStyle,
     "mnuCaptionsHide"},
    {"captions border", &ViewOptions::captionsBorder, &LabelStyle::bordered, &DiagramDocument::captionStyle,
     "mnuCaptionsBorder"},
    {"probabilities hide", &ViewOptions::probabilitiesHide, &LabelStyle::hidden,
     &DiagramDocument::probabilityStyle, "mnuProbabilitiesHide"},
    {"probabilities border", &ViewOptions::probabilitiesBorder, &LabelStyle::bordered,
     &DiagramDocument::probabilityStyle, "mnuProbabilitiesBorder"},
};

// The whole document is compared with a copy that differs in one flag, so a command that also
// touched the other style or the other flag would fail here.
TEST_F(ViewOptionsTest, HideAndBorderInvertTheFlagThenRecordCheckAndRedraw)
{
    for (const StyleToggle &t : kStyleToggles) {
        SCOPED_TRACE(t.name);
        // The fixture is shared by all rows, so what the previous row left in the document, the
        // saved flag, the snapshots and the log is reset here. The menu needs no reset because
        // each row has its own item.
        doc = emptyDocument(TwipsPerPixel{});
        state.docSaved = true;
        snapshots.clear();
        take();

        // Copied before the command runs; taken afterwards it would already contain the change.
        DiagramDocument expected = doc;
        (expected.*t.style).*t.flag = true;
        (options.*t.command)();
        EXPECT_EQ(doc, expected) << "only the one flag changes";
        // The list has to match exactly, so the order undo, check, draw is checked as well as the
        // absence of anything else.
        EXPECT_EQ(take(), (Events{"undo", std::string("check ") + t.itemKey + "=1", "draw 1"}));
        // Stops the test here if there is no snapshot, since the next line reads the first one.
        ASSERT_EQ(snapshots.size(), 1u);
        EXPECT_TRUE((snapshots[0].*t.style).*t.flag) << "the undo point comes after the change";
        EXPECT_FALSE(state.docSaved) << "a style change must bring up the save prompt";

        // The second time back where it started, with a second undo point.
        (options.*t.command)();
        // Two runs cancel out: the flag goes from false to true and back to false, and the mark
        // follows from 1 to 0.
        EXPECT_FALSE((doc.*t.style).*t.flag);
        EXPECT_FALSE(checked(t.itemKey));
        EXPECT_EQ(take(), (Events{"undo", std::string("check ") + t.itemKey + "=0", "draw 1"}));
        EXPECT_EQ(snapshots.size(), 2u);
    }
}

// Unlike the hide and border commands, this one logs no check entry. The mnuRTL mark is set by
// drawingEnded, which a later test covers.
TEST_F(ViewOptionsTest, InvertHorizontallyLeavesTheCheckMarkToTheDrawing)
{
    options.invertHorizontally();
    EXPECT_TRUE(doc.invertHorizontally);
    EXPECT_EQ(take(), (Events{"undo", "draw 1"}));
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_TRUE(snapshots[0].invertHorizontally);
    EXPECT_FALSE(state.docSaved);

    // Inverting back is a change of its own and gets its own undo point, so there are two
    // snapshots, not one that was taken back.
    options.invertHorizontally();
    EXPECT_FALSE(doc.invertHorizontally);
    EXPECT_EQ(snapshots.size(), 2u);
}

// The dialog's answer carries face, size in tenths of a point, bold, weight and italic. It has no
// underline or strikethrough, so the command has to keep those two from the document.
TEST_F(ViewOptionsTest, FontOkWritesTheChoiceAndKeepsUnderlineAndStrikethrough)
{
    struct Case {
        const char *name;
        void (ViewOptions::*command)();
        LabelStyle DiagramDocument::*style;
    };
    for (const Case &c : {Case{"captions", &ViewOptions::captionsFont, &DiagramDocument::captionStyle},
                          Case{"probabilities", &ViewOptions::probabilitiesFont,
                               &DiagramDocument::probabilityStyle}}) {
        SCOPED_TRACE(c.name);
        doc = emptyDocument(TwipsPerPixel{});
        state.docSaved = true;
        snapshots.clear();
        (doc.*c.style).font.underline = true;
        (doc.*c.style).font.strikethrough = true;
        // Taken after underline and strikethrough are set, so it is the font the dialog should be
        // opened with.
        const DiagramDocument before = doc;
        take();

        // Queues one answer for the next font dialog. With the queue empty, the scripted dialog
        // answers Cancel.
        dialogs.fontAnswers.push_back(FontChoice{"DejaVu Serif", 145, true, 700, true});
        (options.*c.command)();

        // Reading the last request of an empty list would be undefined, so the test stops here if
        // no dialog was opened.
        ASSERT_FALSE(dialogs.fontRequests.empty());
        EXPECT_EQ(dialogs.fontRequests.back(), (before.*c.style).font) << "opens on the current font";
        // A reference into the document, so it shows the font as the command left it.
        const FontSpec &font = (doc.*c.style).font;
        EXPECT_EQ(font.face, "DejaVu Serif");
        EXPECT_DOUBLE_EQ(font.size, 14.5) << "tenths of a point";
        EXPECT_TRUE(font.bold);
        EXPECT_EQ(font.weight, 700);
        EXPECT_TRUE(font.italic);
        EXPECT_TRUE(font.underline);
        EXPECT_TRUE(font.strikethrough);
        // The font dialog offers no colour that counts here: the style keeps the one it had.
        EXPECT_EQ((doc.*c.style).colour, (before.*c.style).colour);
        // No check entry, because a font has no on or off state to show in the menu.
        EXPECT_EQ(take(), (Events{"undo", "draw 1"}));
        ASSERT_EQ(snapshots.size(), 1u);
        EXPECT_EQ((snapshots[0].*c.style).font, font);
        EXPECT_FALSE(state.docSaved);
    }
    // A choice without bold or italic clears them.
    dialogs.fontAnswers.push_back(FontChoice{"Verdana", 80, false, 400, false});
    // Size 80 in tenths becomes 8.0 points, and weight 400 replaces the 700 left by the loop
    // above.
    options.captionsFont();
    EXPECT_FALSE(doc.captionStyle.font.bold);
    EXPECT_EQ(doc.captionStyle.font.weight, 400);
    EXPECT_DOUBLE_EQ(doc.captionStyle.font.size, 8.0);

    // A size the tenths cannot hold stays when the dialog gives back its own tenths.
    doc.captionStyle.font.size = 8.25;
    // 8.25 points are 82.5 tenths, which the dialog can hold only as 83. Writing that back would
    // turn the size into 8.3 though the user changed nothing, so 83 has to count as no change.
    dialogs.fontAnswers.push_back(FontChoice{"Verdana", 83, false, 400, false});
    options.captionsFont();
    EXPECT_DOUBLE_EQ(doc.captionStyle.font.size, 8.25);
    // 90 differs from the 83 the dialog was opened with, so it is a real choice and gives 90 / 10
    // = 9.0 points.
    dialogs.fontAnswers.push_back(FontChoice{"Verdana", 90, false, 400, false});
    options.captionsFont();
    EXPECT_DOUBLE_EQ(doc.captionStyle.font.size, 9.0);
}

// Covers two ways of getting no answer: a dialog that is cancelled and no dialog service at all.
// Neither may leave a trace in the document, the log or the saved flag.
TEST_F(ViewOptionsTest, CancelledOrMissingDialogChangesAndRecordsNothing)
{
    const DiagramDocument before = doc;
    options.captionsFont();  // the scripted dialog answers Cancel
    options.probabilitiesFont();
    options.captionsColour();
    options.probabilitiesColour();
    // Shows that the four commands did open their dialogs, so the unchanged document below comes
    // from the Cancel and not from commands that did nothing.
    EXPECT_EQ(dialogs.fontRequests.size(), 2u);
    EXPECT_EQ(dialogs.colourRequests.size(), 2u);

    currentDialogs = nullptr;  // no dialog can be shown
    options.captionsFont();
    options.captionsColour();

    EXPECT_EQ(doc, before);
    EXPECT_TRUE(take().empty()) << "no undo point, no redraw";
    // Nothing in this test sets the flag, so this relies on AppState starting out as saved.
    EXPECT_TRUE(state.docSaved);
}

TEST_F(ViewOptionsTest, ColourOkSetsTheColourRecordsAndRedraws)
{
    // A start value other than 0, so that the request check below can tell the current colour from
    // a default.
    doc.captionStyle.colour = 0x00112233;
    dialogs.colourAnswers.push_back(0x00FF0000);  // blue
    options.captionsColour();
    ASSERT_EQ(dialogs.colourRequests.size(), 1u);
    EXPECT_EQ(dialogs.colourRequests[0], 0x00112233u) << "the current colour is selected";
    EXPECT_EQ(doc.captionStyle.colour, 0x00FF0000u);
    // The other style still has the colour 0 of the empty document, so the captions command did
    // not write to both.
    EXPECT_EQ(doc.probabilityStyle.colour, 0u);
    EXPECT_EQ(take(), (Events{"undo", "draw 1"}));
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].captionStyle.colour, 0x00FF0000u);
    EXPECT_FALSE(state.docSaved);

    // A value different from the captions colour, so that a mix-up of the two styles would show in
    // either of the checks below.
    dialogs.colourAnswers.push_back(0x000000FF);
    options.probabilitiesColour();
    EXPECT_EQ(doc.probabilityStyle.colour, 0x000000FFu);
    EXPECT_EQ(doc.captionStyle.colour, 0x00FF0000u);
}

// Pressing OK is recorded and redrawn even if the value is the one already there, but the saved
// flag depends on whether the document really changed.
TEST_F(ViewOptionsTest, OkOnTheSameValueRecordsButLeavesTheDocumentSaved)
{
    dialogs.colourAnswers.push_back(doc.captionStyle.colour);
    options.captionsColour();
    const FontSpec &f = doc.probabilityStyle.font;
    // The size is cut to whole tenths here. It equals the current size only as long as the empty
    // document's font has no finer fraction than a tenth.
    dialogs.fontAnswers.push_back(FontChoice{f.face, int(f.size * 10), f.bold, f.weight, f.italic});
    options.probabilitiesFont();
    EXPECT_EQ(take(), (Events{"undo", "draw 1", "undo", "draw 1"}));
    EXPECT_TRUE(state.docSaved) << "nothing changed, so there is nothing to save";
}

// One bar command. The setting stores the hidden state and the menu item shows the visible state,
// so the two have opposite values after each toggle.
struct BarToggle {
    const char *name;
    void (ViewOptions::*command)();
    const char *setting;
    const char *itemKey;
    const char *band;
};

const BarToggle kBarToggles[] = {
    {"menu bar", &ViewOptions::viewMenuBar, "hideMenuBar", "mnuViewMenuBar", "MenuBar"},
    {"toolbar", &ViewOptions::viewToolBar, "hideToolBar", "mnuViewToolBar", "ToolBar"},
    {"status bar", &ViewOptions::viewStatusBar, "hideStatusBar", "mnuViewStatusBar", "StatusBar"},
};

// Runs each bar through hide, show and hide again, then makes sure that none of it counts as a
// change to the document.
TEST_F(ViewOptionsTest, BarTogglesWriteTheHiddenStateCheckTheShownStateAndLayOut)
{
    const DiagramDocument before = doc;
    for (const BarToggle &t : kBarToggles) {
        SCOPED_TRACE(t.name);
        (options.*t.command)();
        // The fallback "?" tells a setting that was never written from one that holds "0" or "1".
        EXPECT_EQ(settings.readSetting(t.setting, "?"), "1");
        // Stored 1 means hidden, so both the check mark and the bar get 0. The layout comes last
        // and so sees the bar in its new state.
        EXPECT_EQ(take(), (Events{std::string("check ") + t.itemKey + "=0",
                                  std::string("show ") + t.band + "=0", "layout"}));
        (options.*t.command)();
        EXPECT_EQ(settings.readSetting(t.setting, "?"), "0");
        EXPECT_EQ(take(), (Events{std::string("check ") + t.itemKey + "=1",
                                  std::string("show ") + t.band + "=1", "layout"}));
        // Only "1" means hidden: anything else is shown, so the toggle hides.
        settings.set(t.setting, " 1");
        (options.*t.command)();
        // The text " 1" with its leading space is not "1", so the bar counted as shown and this
        // toggle hid it and wrote "1".
        EXPECT_EQ(settings.readSetting(t.setting, "?"), "1");
        EXPECT_FALSE(checked(t.itemKey));
        // Drops the entries of the third toggle, so that the next row's list starts empty.
        take();
    }
    // Bars belong to the view and not to the document: no change, no undo point and nothing to
    // save.
    EXPECT_EQ(doc, before);
    EXPECT_TRUE(state.docSaved);
    EXPECT_TRUE(snapshots.empty());
}

// The mark and the bar follow the value the command has just worked out, so they change even
// though the store refuses it.
TEST_F(ViewOptionsTest, UnwritableSettingsStillChangeTheViewForThisRun)
{
    settings.writable = false;
    options.viewStatusBar();
    EXPECT_EQ(take(), (Events{"check mnuViewStatusBar=0", "show StatusBar=0", "layout"}));
    EXPECT_FALSE(settings.contains("hideStatusBar"));
}

// Guidelines are off without a setting, so the first toggle writes 1. The window is told the new
// value before the redraw, so the drawing already uses it.
TEST_F(ViewOptionsTest, GuidelinesToggleWritesChecksAndRedraws)
{
    options.viewGuidelines();
    EXPECT_EQ(settings.readSetting("viewGuidelines", "?"), "1");
    EXPECT_EQ(take(), (Events{"check mnuViewGuidelines=1", "guidelines=1", "draw 1"}));
    options.viewGuidelines();
    EXPECT_EQ(settings.readSetting("viewGuidelines", "?"), "0");
    EXPECT_EQ(take(), (Events{"check mnuViewGuidelines=0", "guidelines=0", "draw 1"}));
    EXPECT_TRUE(snapshots.empty());
    EXPECT_TRUE(state.docSaved);

    // The drawing follows what the store holds: a setting it could not take draws as before.
    settings.writable = false;
    // The store still holds 0 from the toggle before. The item is checked for the new value 1,
    // while the guidelines value comes from the store and stays 0.
    options.viewGuidelines();
    EXPECT_EQ(take(), (Events{"check mnuViewGuidelines=1", "guidelines=0", "draw 1"}));
}

// Sets the document directly and then calls drawingEnded, which has to bring the five style marks
// in line with it.
TEST_F(ViewOptionsTest, StyleItemsFollowTheDocumentWhenADrawingEnds)
{
    // As New, Open, undo or redo leave it: nothing of this went through a style command.
    doc.captionStyle.bordered = true;
    // The item starts out checked, so this value proves that drawingEnded also clears marks and
    // does not only set them.
    doc.captionStyle.hidden = false;
    doc.probabilityStyle.hidden = true;
    doc.invertHorizontally = true;
    options.drawingEnded();
    EXPECT_FALSE(checked("mnuCaptionsHide"));
    EXPECT_TRUE(checked("mnuProbabilitiesHide"));
    EXPECT_TRUE(checked("mnuCaptionsBorder"));
    EXPECT_FALSE(checked("mnuProbabilitiesBorder"));
    EXPECT_TRUE(checked("mnuRTL"));
    // This mark and the next still have their values from addMenuItems.
    EXPECT_FALSE(checked("mnuViewGuidelines")) << "view items are left alone";
    EXPECT_TRUE(checked("mnuViewMenuBar"));
}

// Here 1 means shown, the opposite sense of the hide settings, and a missing setting counts as on.
// The first toggle therefore writes 0, and the check mark is the one event it leaves.
TEST_F(ViewOptionsTest, GettingStartedToggleStartsFromOnAndDoesNothingElse)
{
    options.viewGetStart();  // no setting yet: on by default, so this turns it off
    EXPECT_EQ(settings.readSetting("showGetStart", "?"), "0");
    EXPECT_EQ(take(), (Events{"check mnuViewGetStart=0"}));
    options.viewGetStart();
    EXPECT_EQ(settings.readSetting("showGetStart", "?"), "1");
    EXPECT_EQ(take(), (Events{"check mnuViewGetStart=1"}));
}

TEST_F(ViewOptionsTest, RestoreFollowsTheSettingsWithTheirDefaults)
{
    struct Case {
        const char *name;
        // Settings put into the store before restoring, as pairs of name and text. A name left out
        // stands for a setting that was never written.
        std::vector<std::pair<const char *, const char *>> stored;
        bool menuBar, toolBar, statusBar, guidelines, getStart;  // expected check marks
    };
    // In "all on" the settings are 1, which hides the three bars. A present but odd text is not
    // the same as a missing one: showGetStart holding " 1" gives off, while a missing showGetStart
    // gives on.
    const Case cases[] = {
        {"fresh store", {}, true, true, true, false, true},
        {"all on", {{"hideMenuBar", "1"}, {"hideToolBar", "1"}, {"hideStatusBar", "1"},
                    {"viewGuidelines", "1"}, {"showGetStart", "1"}},
         false, false, false, true, true},
        {"all off", {{"hideMenuBar", "0"}, {"hideToolBar", "0"}, {"hideStatusBar", "0"},
                     {"viewGuidelines", "0"}, {"showGetStart", "0"}},
         true, true, true, false, false},
        {"empty and other texts", {{"hideToolBar", ""}, {"hideStatusBar", "yes"}, {"viewGuidelines", "true"},
                                   {"showGetStart", " 1"}},
         true, true, true, false, false},
        {"toolbar only", {{"hideToolBar", "1"}}, true, false, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning a new store empties the values and the list of writes but keeps the object
        // that options refers to.
        settings = test::MemorySettingsStore{};
        for (const auto &[name, value] : c.stored)
            settings.set(name, value);
        // The items are put back to their starting marks, so that a mark left by the previous case
        // cannot satisfy this one.
        menu.items.clear();
        addMenuItems(menu);
        take();

        options.restoreViewOptions();
        const Events events = take();
        // Looks for the entry anywhere in the list. The order of the bars is left open; just the
        // layout has a required place, at the end.
        auto shown = [&](const char *band, bool visible) {
            return std::find(events.begin(), events.end(),
                             std::string("show ") + band + "=" + (visible ? "1" : "0"))
                != events.end();
        };
        EXPECT_TRUE(shown("MenuBar", c.menuBar));
        EXPECT_TRUE(shown("ToolBar", c.toolBar));
        EXPECT_TRUE(shown("StatusBar", c.statusBar));
        EXPECT_NE(std::find(events.begin(), events.end(), std::string("guidelines=") + (c.guidelines ? "1" : "0")),
                  events.end());
        EXPECT_EQ(checked("mnuViewMenuBar"), c.menuBar);
        EXPECT_EQ(checked("mnuViewToolBar"), c.toolBar);
        EXPECT_EQ(checked("mnuViewStatusBar"), c.statusBar);
        EXPECT_EQ(checked("mnuViewGuidelines"), c.guidelines);
        EXPECT_EQ(checked("mnuViewGetStart"), c.getStart);
        // The layout has to follow the bars, so that it works with their final visibility.
        EXPECT_EQ(events.back(), "layout");
        // The values above went in through set, which does not add to writes, so an entry here
        // would come from restoring.
        EXPECT_TRUE(settings.writes.empty()) << "restoring writes nothing";
    }
}

// Each row pairs a menu key with a condition that has to be false before its handler runs and true
// afterwards.
TEST_F(ViewOptionsTest, EveryMenuKeyRunsItsOwnCommand)
{
    // Each key's command leaves a trace no other command leaves.
    struct Case {
        const char *key;
        std::function<bool()> ran;
    };
    // Answers are handed out from the front, and the rows below run captions before probabilities.
    // Changing the order of either list would give "Caps" to the wrong style.
    dialogs.fontAnswers = {FontChoice{"Caps", 100, false, 400, false},
                           FontChoice{"Probs", 100, false, 400, false}};
    dialogs.colourAnswers = {0x00000011, 0x00000022};
    const Case cases[] = {
        {"mnuCaptionsHide", [&] { return doc.captionStyle.hidden; }},
        {"mnuCaptionsBorder", [&] { return doc.captionStyle.bordered; }},
        {"mnuCaptionsFont", [&] { return doc.captionStyle.font.face == "Caps"; }},
        {"mnuCaptionsColour", [&] { return doc.captionStyle.colour == 0x11; }},
        {"mnuProbabilitiesHide", [&] { return doc.probabilityStyle.hidden; }},
        {"mnuProbabilitiesBorder", [&] { return doc.probabilityStyle.bordered; }},
        {"mnuProbabilitiesFont", [&] { return doc.probabilityStyle.font.face == "Probs"; }},
        {"mnuProbabilitiesColour", [&] { return doc.probabilityStyle.colour == 0x22; }},
        {"mnuRTL", [&] { return doc.invertHorizontally; }},
        {"mnuViewMenuBar", [&] { return settings.readSetting("hideMenuBar", "") == "1"; }},
        {"mnuViewToolBar", [&] { return settings.readSetting("hideToolBar", "") == "1"; }},
        {"mnuViewStatusBar", [&] { return settings.readSetting("hideStatusBar", "") == "1"; }},
        {"mnuViewGuidelines", [&] { return settings.readSetting("viewGuidelines", "") == "1"; }},
        {"mnuViewGetStart", [&] { return settings.readSetting("showGetStart", "") == "0"; }},
    };
    const auto handlers = options.commandHandlers();
    // Catches a handler that has no row in the table; the lookup in the loop catches a row that
    // has no handler.
    EXPECT_EQ(handlers.size(), std::size(cases));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const auto found = handlers.find(c.key);
        // Has to stop the test, because the end iterator must not be dereferenced below.
        ASSERT_NE(found, handlers.end());
        // If this already holds, an earlier handler did this one's work and the check after the
        // call would prove nothing.
        EXPECT_FALSE(c.ran());
        found->second();
        EXPECT_TRUE(c.ran());
    }
}

}  // namespace
}  // namespace zkr
