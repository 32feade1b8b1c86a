// "Fit Size to Labels" from the Edit menu of the real main window: the size the labels need, one
// undo step, unsaved changes, and the editors placed where the print view paints.
#include "app/frm_main.h"
#include "app/main_status_bar.h"
#include "controls/menu/keyed_menu.h"
#include "core/render/fit_size.h"
#include "core/render/label_probe.h"
#include "document/document_commands.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"
#include "diagrams.h"
#include "main_window_fixture.h"
#include "scripted_dialogs.h"
#include "test_env.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zkr {
namespace {

namespace fs = std::filesystem;

class FitSizeCommand : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        openWindow();
    }

    void choose(const char *key) { window->m_cMenu_Click(window->menu()->indexForKey(QString::fromLatin1(key))); }

    // The spinner spun twice with a long caption: its fractions collide at 440 x 500.
    static constexpr int kSpinnerWidth = 440;
    void openSpinner()
    {
        ASSERT_TRUE(window->documents().openDiag2(std::string(ZKR_EXAMPLES_DIR) + "/Spinner spun twice.zkr", false, false));
        document.width = kSpinnerWidth * 15;
        document.height = 500 * 15;
        document.node(3).caption = "Green on the first spin";
        window->diagDraw(RenderMode::EditView);
        window->documents().history().setUndoPoint();
        state.docSaved = true;
    }
};

TEST_F(FitSizeCommand, SetsTheFittedSizeAsOneUndoStepAndMarksTheDocumentUnsaved)
{
    openSpinner();
    LabelProbe probe(TwipsPerPixel{});
    ASSERT_FALSE(probe.crowded(document).empty());
    const std::optional<PixelSize> fitted = fitSizeToLabels(document, TwipsPerPixel{}, {1198, 1200});
    ASSERT_TRUE(fitted);
    const int before = window->documents().history().undoPosition();

    choose("mnuFitSize");
    EXPECT_EQ(document.width, fitted->width * 15);
    EXPECT_EQ(document.height, fitted->height * 15);
    EXPECT_FALSE(state.docSaved);
    EXPECT_EQ(window->documents().history().undoPosition(), before + 1) << "one undo point";
    EXPECT_TRUE(probe.crowded(document).empty());
    // Redrawn at once: each probability editor is centred on its label's place.
    const LabelLayout layout = probe.layOut(document);
    const ControlArray &probText = window->canvas().probText();
    ASSERT_GT(probText.upperBound(), 0);
    for (int i = 1; i <= probText.upperBound(); ++i) {
        const LabelSlot &slot = probText.slot(i);
        const int node = std::stoi(slot.tag.toStdString());
        EXPECT_NEAR((slot.rect.left() + slot.rect.width() / 2.0) * 15, layout.probabilityCentre(node).x, 15)
            << slot.tag.toStdString();
    }

    window->documents().history().undo();
    EXPECT_EQ(document.width, kSpinnerWidth * 15);
    EXPECT_EQ(document.height, 500 * 15);

    // Fitting again after redo finds nothing to change and records nothing.
    window->documents().history().redo();
    const int fittedPosition = window->documents().history().undoPosition();
    choose("mnuFitSize");
    EXPECT_EQ(window->documents().history().undoPosition(), fittedPosition);
    EXPECT_EQ(document.width, fitted->width * 15);
}

TEST_F(FitSizeCommand, WhenNoSizeOnTheSurfaceFreesTheLabelsTheSizeStaysAndTheStatusSaysSo)
{
    // Seven tosses: 128 leaves need more height than the drawing surface has.
    document = test::binaryTree(7);
    window->diagDraw(RenderMode::EditView);
    const int position = window->documents().history().undoPosition();
    choose("mnuFitSize");
    EXPECT_EQ(document.width, 500 * 15);
    EXPECT_EQ(document.height, 500 * 15);
    EXPECT_EQ(window->documents().history().undoPosition(), position);
    EXPECT_EQ(window->statusBarPanels()->codePanelText(), "ERR");
    EXPECT_EQ(window->statusBarPanels()->messagePanelText(), "No diagram size up to 1198x1200 keeps every label free");
}

TEST_F(FitSizeCommand, GrowToFitAfterATreeOperationIsPartOfItsUndoStepAndNeverShrinks)
{
    openSpinner();
    ASSERT_TRUE(window->menuStates().menubarItemStateGet("mnuGrowToFit")) << "on by default";
    const int nodes = document.nodeCount();
    const int before = window->documents().history().undoPosition();

    choose("mnuAddBranch");
    const int added = document.nodeCount();  // the branch, down to the leaves' level
    ASSERT_GT(added, nodes);
    const std::optional<PixelSize> fitted =
        fitSizeToLabels(document, TwipsPerPixel{}, {1198, 1200}, {}, {kSpinnerWidth, 500});
    ASSERT_TRUE(fitted);
    ASSERT_NE(*fitted, (PixelSize{kSpinnerWidth, 500}));
    EXPECT_EQ(document.width, fitted->width * 15);
    EXPECT_EQ(document.height, fitted->height * 15);
    EXPECT_TRUE(LabelProbe(TwipsPerPixel{}).crowded(document).empty());
    EXPECT_EQ(window->documents().history().undoPosition(), before + 1) << "one undo point for both";
    window->documents().history().undo();
    EXPECT_EQ(document.nodeCount(), nodes);
    EXPECT_EQ(document.width, kSpinnerWidth * 15);
    EXPECT_EQ(document.height, 500 * 15);

    // A size the user chose larger stays as it is.
    document.width = 1100 * 15;
    document.height = 1000 * 15;
    choose("mnuAddBranch");
    EXPECT_EQ(document.width, 1100 * 15);
    EXPECT_EQ(document.height, 1000 * 15);

    // Turned off, kept in the settings: the tree grows, the diagram does not.
    window->documents().history().undo();
    document.width = kSpinnerWidth * 15;
    document.height = 500 * 15;
    choose("mnuGrowToFit");
    EXPECT_FALSE(window->menuStates().menubarItemStateGet("mnuGrowToFit"));
    EXPECT_EQ(window->settings().readSetting("editGrowToFit", ""), "0");
    choose("mnuAddBranch");
    EXPECT_EQ(document.nodeCount(), added);
    EXPECT_EQ(document.width, kSpinnerWidth * 15);
    choose("mnuGrowToFit");
    EXPECT_TRUE(window->menuStates().menubarItemStateGet("mnuGrowToFit"));
}

TEST_F(FitSizeCommand, APastedBranchGrowsTheDiagramInTheSameUndoStep)
{
    openExampleWithOutcomes("Medical test");
    window->canvas().focusSlot(window->canvas().slotOfTag(window->canvas().capText(), "1S"));
    const DiagramDocument medical = document;
    const int before = window->documents().history().undoPosition();

    // Disease's branch copied below itself five times: its leaves crowd at the medical size.
    choose("mnuCopyBranch");
    ASSERT_EQ(window->statusBarPanels()->messagePanelText(), "Branch copied: 3 nodes.");
    for (int i = 0; i < 5; ++i)
        choose("mnuPasteBranch");
    EXPECT_EQ(window->documents().history().undoPosition(), before + 5) << "one undo point a paste";
    EXPECT_TRUE(LabelProbe(TwipsPerPixel{}).crowded(document).empty());
    EXPECT_TRUE(document.width > medical.width || document.height > medical.height) << "grown";
    for (int i = 0; i < 5; ++i)
        window->documents().history().undo();
    EXPECT_EQ(document, medical) << "the growth went with each paste";
}

}  // namespace
}  // namespace zkr
