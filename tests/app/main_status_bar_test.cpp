/*
 * Checks the two panels of the status line, a short code and a message, as statusHandler calls
 * change them. The StatusLineTest cases go through Panels, three callbacks over one object, so the
 * same steps and expectations hold for both MainStatusBar and RecordingStatusLine. The
 * MainStatusBarTest cases need a real QMainWindow, since hiding the bar and status tips concern
 * only the widget.
 */
#include "app/main_status_bar.h"
#include "recording_status_line.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusTipEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zkr {
namespace {

// The status line and its test double must keep the panels alike, so both run every case.
struct Panels {
    std::function<void(std::int32_t, const std::string &)> send;
    std::function<std::string()> code;
    std::function<std::string()> message;
};

// Gives factories rather than objects, so a case gets a new status line whenever it calls make.
// The lambdas of one Panels share their object through a shared_ptr, which keeps it alive as long
// as they are.
std::vector<std::pair<const char *, std::function<Panels()>>> implementations()
{
    return {
        {"MainStatusBar",
         [] {
             auto bar = std::make_shared<MainStatusBar>();
             return Panels{[bar](std::int32_t c, const std::string &m) { bar->statusHandler(c, m); },
                           [bar] { return bar->codePanelText().toStdString(); },
                           [bar] { return bar->messagePanelText().toStdString(); }};
         }},
        {"RecordingStatusLine",
         [] {
             auto line = std::make_shared<test::RecordingStatusLine>();
             return Panels{[line](std::int32_t c, const std::string &m) { line->statusHandler(c, m); },
                           [line] { return line->codeText(); }, [line] { return line->panel2; }};
         }},
    };
}

TEST(StatusLineTest, StartsAtOkWithAnEmptyMessage)
{
    for (const auto &[name, make] : implementations()) {
        const Panels panels = make();
        EXPECT_EQ(panels.code(), "OK") << name;
        EXPECT_EQ(panels.message(), "") << name;
    }
}

TEST(StatusLineTest, EveryPhaseCodeShowsItsText)
{
    const struct { std::int32_t code; const char *text; } codes[] = {
        {1, "OK"}, {2, "ERR"}, {4, "SEL"}, {8, "DRW"}, {16, "CLR"},
        {32, "OPN"}, {64, "SAV"}, {128, "EXP"}, {256, "CPY"}, {512, "PRN"},
    };
    for (const auto &[name, make] : implementations()) {
        const Panels panels = make();
        for (const auto &c : codes) {
            // The panels are reused for all codes, so this line also separates the rows: sent
            // straight after the SEL row, the DRW row would leave SEL and its message standing.
            panels.send(StatusErr, "before");  // never "SEL", so nothing is held back
            panels.send(c.code, std::string("message ") + c.text);
            EXPECT_EQ(panels.code(), c.text) << name;
            EXPECT_EQ(panels.message(), std::string("message ") + c.text) << name;
        }
    }
}

TEST(StatusLineTest, HoverTextSurvivesTheStartOfADrawing)
{
    // Each row is sent on top of a SEL hover text. Of these, only the DRW and CLR codes leave both
    // panels as they were; 3 matches no code, so SEL stays but the message changes.
    const struct { std::int32_t code; const char *code1; const char *message; } cases[] = {
        {StatusDrw, "SEL", "Click here to add a node"},
        {StatusClr, "SEL", "Click here to add a node"},
        {StatusSel, "SEL", "next"},
        {StatusOk, "OK", "next"},
        {StatusOpn, "OPN", "next"},
        {3, "SEL", "next"},
    };
    for (const auto &[name, make] : implementations()) {
        for (const auto &c : cases) {
            const Panels panels = make();
            panels.send(StatusSel, "Click here to add a node");
            panels.send(c.code, "next");
            EXPECT_EQ(panels.code(), c.code1) << name << " code " << c.code;
            EXPECT_EQ(panels.message(), c.message) << name << " code " << c.code;
        }
    }
}

TEST(StatusLineTest, UnknownCodesChangeOnlyTheMessage)
{
    for (const auto &[name, make] : implementations()) {
        // 3 is 1 + 2 and 6 is 2 + 4, so codes must be matched whole, not bit by bit. The empty
        // message still has to replace the error text.
        for (std::int32_t code : {3, 0, 1024, -1, 6}) {
            const Panels panels = make();
            panels.send(StatusErr, "Error saving diagram: disk full");
            panels.send(code, "");
            EXPECT_EQ(panels.code(), "ERR") << name << " code " << code;
            EXPECT_EQ(panels.message(), "") << name << " code " << code;
        }
    }
}

TEST(MainStatusBarTest, HiddenBarIsStillWrittenTo)
{
    QMainWindow window;
    // The window owns the bar, so the test does not delete it.
    auto *bar = new MainStatusBar(&window);
    window.setStatusBar(bar);
    window.show();
    bar->hide();
    bar->statusHandler(StatusSav, "Saving diagram");
    bar->show();
    EXPECT_EQ(bar->findChild<QLabel *>("codePanel")->text(), "SAV");
    EXPECT_EQ(bar->findChild<QLabel *>("messagePanel")->text(), "Saving diagram");
    EXPECT_EQ(bar->codeText(), "SAV");
}

TEST(MainStatusBarTest, StatusTipsDoNotCoverThePanels)
{
    QMainWindow window;
    auto *bar = new MainStatusBar(&window);
    window.setStatusBar(bar);
    window.show();
    bar->statusHandler(StatusOk, "ready");
    // QMainWindow answers a status tip by showing it in its status bar as a temporary message,
    // which hides widgets added with addWidget. An empty currentMessage shows that the bar did not
    // take the tip. The window has to be shown first, or isVisible would be false for the panels
    // anyway.
    QStatusTipEvent tip(QStringLiteral("New Diagram"));
    QApplication::sendEvent(&window, &tip);
    EXPECT_EQ(bar->currentMessage(), "");
    EXPECT_TRUE(bar->findChild<QLabel *>("codePanel")->isVisible());
    EXPECT_TRUE(bar->findChild<QLabel *>("messagePanel")->isVisible());
    EXPECT_EQ(bar->messagePanelText(), "ready");
}

}  // namespace
}  // namespace zkr
