// The view and style commands with the real canvas, document commands, undo history and
// settings store: what the user sees and gets back after undo, redo, New, Open and a restart.
#include "core/render/geometry.h"
#include "app/registry_settings.h"
#include "app/viewopts/view_options.h"
#include "document/document_commands.h"
#include "core/format/empty_document.h"
#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"
#include "core/render/diagram_renderer.h"
#include "core/render/qt_style.h"

#include "fake_menu_item_states.h"
#include "memory_settings_store.h"
#include "recording_problem_reporter.h"
#include "recording_status_line.h"
#include "scripted_dialogs.h"
#include "test_env.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace zkr {
namespace {

namespace fs = std::filesystem;

constexpr ColourRef kBlue = 0x00FF0000;  // 0x00BBGGRR
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// Three tosses of a coin: Heads above Tails at every level, every probability 0.5.
DiagramDocument coinToss()
{
    // The nodes that an empty document starts with are removed, so that numbering begins with the
    // first Heads.
    DiagramDocument doc = emptyDocument(TwipsPerPixel{});
    doc.nodes.clear();
    // Node numbers are one more than the place in the vector, and 0 is the root. "first" is the
    // vector index at which the level above starts, and "count" is the number of parents. Level 1
    // adds nodes 1 and 2 under the root; level 2 starts with first 0 and count 2 and hangs 3 and 4
    // under 1, 5 and 6 under 2; level 3 has first 2 and count 4, so its parents are 3 to 6. That
    // makes 14 nodes.
    for (int level = 1, first = 0, count = 1; level <= 3; ++level) {
        const int start = int(doc.nodes.size());
        for (int k = 0; k < count; ++k) {
            for (const char *caption : {"Heads", "Tails"}) {
                DiagramNode n;
                n.parent = level == 1 ? 0 : first + k + 1;
                n.caption = caption;
                n.value = "0.5";
                doc.nodes.push_back(n);
            }
        }
        first = start;
        count *= 2;
    }
    return doc;
}

// The main window as the document commands see it, drawing on the real canvas.
class CanvasWindow : public DocumentWindow {
public:
    // Not owned, and null until SetUp fills it in. Both drawing calls use it unchecked, so it must
    // be set before any command runs.
    DiagramCanvas *canvas = nullptr;
    void diagDraw() override { canvas->diagDraw(RenderMode::EditView); }
    void clearCanvas() override { canvas->clearCanvas(); }
    void setWindowTitle(const std::string &) override {}
    void setWaitPointer(bool) override {}
    void recentFileUsed(const std::string &) override {}
    void undoButtonsEnabled(bool, bool) override {}
    void notice(std::int32_t, const std::string &) override {}
};

// Numbers the fixtures, so that each test gets a folder of its own and the files left by one test
// are not counted in another.
int g_fixture = 0;

// The order of the members matters. The writer, the canvas and the services hold references or
// pointers to those declared above them, and members are destroyed in reverse, so the commands and
// options go first and the document and state last.
class ViewOptionsCanvasTest : public ::testing::Test {
protected:
    std::string root = test::sandboxFolder() + "/viewopts" + std::to_string(++g_fixture) + "/";
    DiagramDocument doc = emptyDocument(TwipsPerPixel{});
    DocumentWriter writer{doc};
    AppState state;
    test::RecordingStatusLine status;
    test::RecordingProblemReporter problems;
    test::ScriptedDialogs dialogs;
    test::FakeMenuItemStates menu;
    test::MemorySettingsStore settings;
    CanvasWindow window;
    QWidget host;
    // The host widget owns this one as its child. The canvas is declared after the host and so is
    // gone before the host deletes it.
    PicCanvas *pic = new PicCanvas(&host);
    DiagramCanvas canvas{pic, &doc, &state, CanvasServices{&status, &problems},
                         captionEditorFactory(), probabilityEditorFactory(), TwipsPerPixel{}};
    std::unique_ptr<DocumentCommands> commands;
    std::unique_ptr<ViewOptions> options;

    void SetUp() override
    {
        fs::create_directories(root + "tmp");
        state.tempFolder = root + "tmp/";
        state.lastFolder = root;
        for (const char *key : {"mnuCaptionsHide", "mnuProbabilitiesHide"})
            menu.addItem(key, true);
        for (const char *key : {"mnuCaptionsBorder", "mnuProbabilitiesBorder", "mnuRTL", "mnuUndo", "mnuRedo",
                                "mnuViewGuidelines"})
            menu.addItem(key, false);
        // Has to come before startDocument at the end, which works through the window and would
        // meet a null canvas.
        window.canvas = &canvas;
        commands = std::make_unique<DocumentCommands>(DocumentServices{
            writer, state, status, problems, dialogs, menu, window, TwipsPerPixel{}});
        // The services are given by position, and the empty braces stand for callbacks that these
        // tests have no use for. A style command reaches the history, the canvas and the changed
        // mark only through the functions passed here.
        options = std::make_unique<ViewOptions>(ViewOptionsServices{
            writer, state, settings, menu, [this] { return &dialogs; },
            [this] { commands->history().setUndoPoint(); }, [this](RenderMode mode) { canvas.diagDraw(mode); },
            {}, {}, {}, {}, [this](bool shown) { canvas.setGuidelines(shown); },
            [this] { commands->markChanged(); }});
        // As the main window wires them: the check marks follow every complete drawing.
        QObject::connect(&canvas, &DiagramCanvas::drawn, [this] {
            // A drawing that was broken off does not move the check marks, which therefore keep to
            // the last complete picture.
            if (canvas.drawingCompleted())
                options->drawingEnded();
        });
        host.resize(PicCanvas::kSize, PicCanvas::kSize);
        host.show();
        commands->startDocument("");
    }

    // The coin toss as the current document, drawn, with a fresh history.
    void openCoinToss()
    {
        // Assigned into the existing object, since the writer and the canvas go on referring to
        // it.
        doc = coinToss();
        // Clearing and then setting one point leaves the history at position 1 with the coin toss
        // as its base. Each command after that adds one, which is what the tests count on.
        commands->history().clearHistory();
        commands->history().setUndoPoint();
        canvas.diagDraw(RenderMode::EditView);
        // Marked as saved last, so that any question about saving later in a test comes from the
        // command under test.
        state.docSaved = true;
    }

    // The lookup throws on a key that SetUp did not add, so a mistyped name fails instead of
    // reading as unchecked.
    bool checked(const std::string &key) { return menu.items.at(key).checked; }

    // Measured against the canvas picture itself, so the sizes use the resolution that the text is
    // drawn at.
    QFontMetrics metrics(const FontSpec &font) const { return QFontMetrics(toQFont(font), &pic->image()); }

    // The pixel nearest to a point in twips.
    static QPoint px(double xTwips, double yTwips)
    {
        // One pixel is 15 twips here, so 1500 twips become pixel 100; halves round away from zero.
        return QPoint(int(std::lround(xTwips / 15)), int(std::lround(yTwips / 15)));
    }

    // A picture of the canvas with its editors, for a person to look at, when ZKR_SHOTS_DIR
    // names a folder.
    void saveShot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("ZKR_SHOTS_DIR");
        if (!folder.isEmpty())
            host.grab().save(folder + "/" + name);
    }
};

int countPixels(const QImage &image, QRect area, const std::function<bool(QRgb)> &match)
{
    int n = 0;
    // The area is cut to the picture first, because pixel() must not be asked for a point outside
    // it. The bottom and right of a QRect are the last row and column inside it, hence the
    // inclusive loops.
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += match(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Smoothed text in the label colour gives shades of it.
bool bluish(QRgb c)
{
    // The limits accept blue and its darker blends but no pale edges: a pixel halfway between blue
    // and white has red and green near 127 and is left out, as are pure black and pure white.
    return qBlue(c) > 150 && qRed(c) < 120 && qGreen(c) < 120;
}

TEST_F(ViewOptionsCanvasTest, ColourComesBackWithUndoAndGoesAgainWithRedo)
{
    openCoinToss();
    // Answers are queued before the command runs, since the scripted dialog returns at once.
    dialogs.colourAnswers.push_back(kBlue);
    options->captionsColour();
    EXPECT_EQ(doc.captionStyle.colour, kBlue);
    // Position 1 is the opened document, and the colour command added the second.
    EXPECT_EQ(commands->history().undoPosition(), 2);
    EXPECT_TRUE(menu.itemEnabled("mnuUndo"));

    commands->history().undo();
    EXPECT_EQ(doc.captionStyle.colour, 0u);
    commands->history().redo();
    EXPECT_EQ(doc.captionStyle.colour, kBlue);
    EXPECT_EQ(doc.nodeCount(), 14) << "the rest of the document came back with it";
}

TEST_F(ViewOptionsCanvasTest, CheckMarksFollowTheDocumentThroughUndoRedoNewAndOpen)
{
    openCoinToss();
    options->captionsHide();
    options->probabilitiesBorder();
    options->invertHorizontally();
    EXPECT_TRUE(checked("mnuCaptionsHide"));
    EXPECT_TRUE(checked("mnuProbabilitiesBorder"));
    EXPECT_TRUE(checked("mnuRTL")) << "set by the drawing";
    EXPECT_EQ(commands->history().undoPosition(), 4) << "one undo point per command";

    // Undo goes back in reverse order: the mirroring first, then the border, then the hidden
    // captions. The redo further down therefore brings back the captions first.
    commands->history().undo();
    EXPECT_FALSE(checked("mnuRTL"));
    EXPECT_TRUE(checked("mnuProbabilitiesBorder"));
    commands->history().undo();
    commands->history().undo();
    EXPECT_FALSE(checked("mnuCaptionsHide"));
    EXPECT_FALSE(checked("mnuProbabilitiesBorder"));
    commands->history().redo();
    EXPECT_TRUE(checked("mnuCaptionsHide"));

    // A document saved with hidden probabilities checks the item as soon as it is drawn.
    doc.probabilityStyle.hidden = true;
    const std::string path = root + "hidden.zkr";
    ASSERT_TRUE(commands->saveDiag2(path, false));
    // The new document has to clear both marks, so that finding them set after opening shows that
    // they came from the file. The captions are hidden in it too, because the redo above had
    // restored that before the save.
    commands->newDiag();
    EXPECT_FALSE(checked("mnuProbabilitiesHide"));
    EXPECT_FALSE(checked("mnuCaptionsHide"));
    ASSERT_TRUE(commands->openDiag2(path, false, false));
    EXPECT_TRUE(checked("mnuProbabilitiesHide"));
    EXPECT_TRUE(checked("mnuCaptionsHide"));
    EXPECT_EQ(canvas.probText().upperBound(), 0) << "no probability editors are loaded";
}

TEST_F(ViewOptionsCanvasTest, StyleChangeThenNewAsksToSaveButAViewChangeDoesNot)
{
    openCoinToss();
    options->viewGuidelines();
    commands->newDiag();
    EXPECT_TRUE(dialogs.messageRequests.empty()) << "guidelines change no document";

    // Opening the coin toss again resets the saved state and the history, so the second half does
    // not depend on the first.
    openCoinToss();
    options->captionsBorder();
    // With Cancel as the answer the new document must not be started, so both the border and the
    // 14 nodes have to be there afterwards.
    dialogs.messageAnswers.push_back(MessageAnswer::Cancel);
    commands->newDiag();
    ASSERT_EQ(dialogs.messageRequests.size(), 1u);
    EXPECT_EQ(dialogs.messageRequests[0].text, "Do you wish to save the current diagram?");
    EXPECT_TRUE(doc.captionStyle.bordered) << "Cancel keeps the changed document";
    EXPECT_EQ(doc.nodeCount(), 14);
}

TEST_F(ViewOptionsCanvasTest, CancelledFontDialogLeavesFontAndHistoryAlone)
{
    openCoinToss();
    const FontSpec before = doc.captionStyle.font;
    const int position = commands->history().undoPosition();
    // Counts the entries in the temporary folder. Together with the position this shows that a
    // cancelled dialog neither added an undo point nor left a file behind.
    const auto snapshots = std::distance(fs::directory_iterator(state.tempFolder), fs::directory_iterator());
    options->captionsFont();  // the dialog answers Cancel
    ASSERT_EQ(dialogs.fontRequests.size(), 1u);
    EXPECT_EQ(doc.captionStyle.font, before);
    EXPECT_EQ(commands->history().undoPosition(), position);
    EXPECT_EQ(std::distance(fs::directory_iterator(state.tempFolder), fs::directory_iterator()), snapshots);
    EXPECT_TRUE(state.docSaved);
}

TEST_F(ViewOptionsCanvasTest, BoldBlueCaptionsAndBorderedProbabilitiesArePrintedSo)
{
    openCoinToss();
    const int captionNode = 1;  // the first Heads
    // Positions are in twips and indexed by node number, with the root at 0.
    const std::vector<NodePoint> at = nodePositions(doc);

    // The caption's ink, drawn with the font the dialog gives.
    auto captionInk = [&](bool bold) {
        dialogs.fontAnswers.push_back(FontChoice{"DejaVu Sans", 100, bold, bold ? 700 : 400, false});
        options->captionsFont();
        // The print view is drawn so that the caption is part of the picture itself and not shown
        // in an editor on top of it.
        canvas.diagDraw(RenderMode::PrintView);
        const QFontMetrics fm = metrics(doc.captionStyle.font);
        const QPoint c = px(at[captionNode].x, at[captionNode].y);
        // The rectangle is centred on the node and sized with the font just chosen, so the wider
        // bold text is counted in full.
        const QRect text(c.x() - fm.horizontalAdvance("Heads") / 2, c.y() - fm.height() / 2,
                         fm.horizontalAdvance("Heads"), fm.height());
        return countPixels(pic->image(), text, bluish);
    };
    // The colour is set before any ink is counted, because bluish would find nothing in black
    // captions.
    dialogs.colourAnswers.push_back(kBlue);
    options->captionsColour();
    const int regular = captionInk(false);
    const int bold = captionInk(true);
    EXPECT_GT(regular, 0) << "captions are blue";
    // Bold has to bring more than a fifth extra: 100 blue pixels in regular type ask for at least
    // 121 in bold. A font choice without effect would give equal counts and fail.
    EXPECT_GT(bold, regular * 6 / 5) << "bold captions carry more ink than regular ones";

    // The probability of the first branch sits at its midpoint; a border rings it.
    const QPoint mid = px((at[0].x + at[captionNode].x) / 2, (at[0].y + at[captionNode].y) / 2);
    // The ring's radius grows with the font's height, and the pixels tested lie exactly that far
    // above and below the midpoint.
    const int r = metrics(doc.probabilityStyle.font).height() + 3;
    auto ringed = [&] {
        canvas.diagDraw(RenderMode::PrintView);
        const QImage &img = pic->image();
        // The ring is smoothed: its pixels on the vertical through the centre are dark.
        return qGray(img.pixel(mid.x(), mid.y() - r)) < 128 && qGray(img.pixel(mid.x(), mid.y() + r)) < 128;
    };
    // Looked at without the border first, so that a branch or a letter that happened to be dark at
    // these points could not pass for the ring.
    EXPECT_FALSE(ringed());
    options->probabilitiesBorder();
    EXPECT_TRUE(ringed());

    // Bordered captions get a box round the text.
    options->captionsBorder();
    canvas.diagDraw(RenderMode::PrintView);
    const QFontMetrics fm = metrics(doc.captionStyle.font);
    const QPoint c = px(at[captionNode].x, at[captionNode].y);
    // The box's top edge lies three pixels above the text, which is itself centred on the node.
    const int boxTop = c.y() - fm.height() / 2 - 3;
    // The strip is 20 pixels wide and 3 high, which allows the edge to sit one row higher or
    // lower. More than 15 black pixels mean a nearly unbroken line, and the caption cannot supply
    // them because it is blue.
    EXPECT_GT(countPixels(pic->image(), QRect(c.x() - 10, boxTop - 1, 20, 3),
                          [](QRgb p) { return p == kBlack; }), 15) << "the box's top edge above the caption";

    canvas.diagDraw(RenderMode::EditView);
    saveShot("coin_toss_bordered_blue.png");
    canvas.diagDraw(RenderMode::PrintView);
    saveShot("coin_toss_bordered_blue_print.png");
    // The command redraws by itself, so the picture can be saved straight after it.
    options->invertHorizontally();
    saveShot("coin_toss_bordered_blue_mirrored.png");
}

TEST_F(ViewOptionsCanvasTest, MirroredTreeGrowsFromTheRight)
{
    openCoinToss();
    const std::vector<NodePoint> plain = nodePositions(doc);
    options->invertHorizontally();
    // The same call gives other points now, because the positions depend on the direction stored
    // in the document.
    const std::vector<NodePoint> mirrored = nodePositions(doc);
    // Refers to the canvas's own picture and not to a copy, so the check after the second
    // inversion sees the new drawing.
    const QImage &img = pic->image();
    const int width = int(doc.width / 15);

    const QPoint rootLeft = px(plain[0].x, plain[0].y), rootRight = px(mirrored[0].x, mirrored[0].y);
    EXPECT_GT(rootRight.x(), width * 3 / 4) << "the root stands at the right";
    EXPECT_EQ(img.pixel(rootRight), kBlack) << "the root dot";
    EXPECT_EQ(img.pixel(rootLeft), kWhite) << "nothing where the root used to be";
    // The branches into the deepest level end on the left.
    const QPoint leaf = px(mirrored[14].x, mirrored[14].y);
    EXPECT_LT(leaf.x(), width / 4);
    EXPECT_LT(leaf.x(), rootRight.x());
    saveShot("coin_toss_mirrored.png");

    options->invertHorizontally();
    EXPECT_EQ(img.pixel(rootLeft), kBlack) << "inverted twice it grows from the left again";
}

TEST_F(ViewOptionsCanvasTest, GuidelinesFollowTheSettingOnTheNextDrawing)
{
    openCoinToss();
    const std::vector<NodePoint> at = nodePositions(doc);
    // A spot on the root's horizontal guideline, away from any branch or label.
    const QPoint spot = px(doc.width - 150, at[0].y);
    // Reads the picture anew at each call, so one function serves before and after every redraw.
    auto pale = [&] { return pic->image().pixel(spot) != kWhite; };
    EXPECT_FALSE(pale());
    options->viewGuidelines();
    EXPECT_TRUE(pale());
    EXPECT_TRUE(checked("mnuViewGuidelines"));
    options->viewGuidelines();
    EXPECT_FALSE(pale());
}

// Two starts over one settings store: what the first run hid stays hidden in the second.
TEST(ViewOptionsRestart, HiddenStatusBarStaysHiddenAndUnchecked)
{
    const std::string store = test::sandboxFolder() + "/restart/registry";
    fs::create_directories(fs::path(store).parent_path());

    // Plays one run of the program: everything is built from scratch and destroyed at the end of
    // the call, so only the settings kept under the store's path pass from one run to the next.
    auto start = [&](std::function<void(ViewOptions &, QMainWindow &, test::FakeMenuItemStates &)> run) {
        RegistrySettings settings(store);
        DiagramDocument doc;
        AppState state;
        test::FakeMenuItemStates menu;
        menu.addItem("mnuViewMenuBar", true);
        menu.addItem("mnuViewToolBar", true);
        menu.addItem("mnuViewStatusBar", true);
        menu.addItem("mnuViewGuidelines", false);
        menu.addItem("mnuViewGetStart", false);
        QMainWindow window;
        // The first call to statusBar() creates the bar; without it there would be nothing to hide
        // or restore.
        window.statusBar();
        // A child is visible only while its window is, so isVisible() would say false for the bar
        // in a window never shown.
        window.show();
        DocumentWriter writer(doc);
        // Only the callback for the status bar is given. The other places stay empty, so the
        // remaining view items are judged by their check marks alone.
        ViewOptions options(ViewOptionsServices{
            writer, state, settings, menu, {}, {}, {}, {}, {},
            [&](bool visible) { window.statusBar()->setVisible(visible); }, {}, {}, {}});
        // The stored settings are applied before the test's own steps, which therefore start from
        // what the previous run left behind.
        options.restoreViewOptions();
        run(options, window, menu);
    };

    start([](ViewOptions &options, QMainWindow &window, test::FakeMenuItemStates &menu) {
        EXPECT_TRUE(window.statusBar()->isVisible());
        EXPECT_TRUE(menu.items.at("mnuViewGetStart").checked) << "on by default";
        options.viewStatusBar();
        EXPECT_FALSE(window.statusBar()->isVisible());
    });
    // The bar starts out hidden although this window and its menu were built exactly as in the
    // first run, so the state can only have come from the store. The tool bar's mark shows that
    // the other items were not affected, and using the command again brings bar and mark back
    // together.
    start([](ViewOptions &options, QMainWindow &window, test::FakeMenuItemStates &menu) {
        EXPECT_FALSE(window.statusBar()->isVisible());
        EXPECT_FALSE(menu.items.at("mnuViewStatusBar").checked);
        EXPECT_TRUE(menu.items.at("mnuViewToolBar").checked);
        options.viewStatusBar();
        EXPECT_TRUE(window.statusBar()->isVisible());
        EXPECT_TRUE(menu.items.at("mnuViewStatusBar").checked);
    });
}

}  // namespace
}  // namespace zkr
