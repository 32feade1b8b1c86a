// Copy Branch, Paste Branch and Repeat Children on Siblings from the node menus, on the medical
// example, with the clipboard between them.
#include "edit_fixture.h"

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/model/tree_queries.h"
#include "edit/branch_copy.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zkr::test {
namespace {

// Runs the branch commands against the medical example instead of the fixture's default document.
// SetUp loads the example through the writer and keeps a copy in `medical`, which the refusal
// tests compare with `doc` to show that nothing changed. A test names the wanted command in
// `popupChoice`, opens a node's menu by a click, and then checks the document, the undo points and
// the redraws. Branches travel as plain text on the application's clipboard, so a test can also
// put its own text there before pasting.
class BranchCopyTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        const ReadOutcome in = readDiagramFile(std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr",
                                               emptyDocument({15, 15}), {15, 15});
        ASSERT_TRUE(in.ok());
        writer.replace(in.document);
        // Taken after the replace and before any command runs, so it is the state a refused
        // command must leave behind.
        medical = doc;
        redraw();
        // The tests open menus by tags such as "1S", so these node numbers must hold before any of
        // them can mean anything.
        ASSERT_EQ(doc.node(1).caption, "Disease");
        ASSERT_EQ(doc.node(2).caption, "No disease");
    }

    // The captions of a node's real children.
    std::vector<std::string> childCaptions(int n) const
    {
        std::vector<std::string> captions;
        // Index 0 asks `children` for the count, and indexes from 1 give the node number of each
        // child.
        for (int k = 1; k <= children(doc, n, 0); ++k) {
            const DiagramNode &child = doc.node(children(doc, n, k));
            if (!child.dummy)
                captions.push_back(child.caption);
        }
        return captions;
    }

    int topLevel(int k) const { return children(doc, 0, k); }
    static QClipboard *clipboard() { return QGuiApplication::clipboard(); }

    DiagramDocument medical;
};

TEST_F(BranchCopyTest, CopiedBranchPastesAtTheRootAsOneUndoPoint)
{
    // Set before the click, because the fixture's popup looks the key up while the menu is being
    // shown.
    popupChoice = "CopyBranch";
    clickMenuButton("1S");
    // One line per node: two spaces of indent for each level, then the caption, a tab and the
    // value.
    EXPECT_EQ(clipboard()->text(), "Disease\t0.01\n  Test positive\t0.9\n  Test negative\t0.1\n");
    EXPECT_EQ(doc, medical) << "copying changes nothing";
    EXPECT_EQ(undoPoints, 0);

    popupChoice = "PasteBranch";
    QTest::mouseMove(canvas, px(300, doc.height / 2));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, px(300, doc.height / 2));  // the root's menu
    // The example's two outcomes plus the pasted one, which comes last. This must hold before the
    // third is looked up.
    ASSERT_EQ(children(doc, 0, 0), 3);
    const int pasted = topLevel(3);
    EXPECT_EQ(doc.node(pasted).caption, "Disease");
    EXPECT_EQ(doc.node(pasted).value, "0.01");
    EXPECT_EQ(childCaptions(pasted), (std::vector<std::string>{"Test positive", "Test negative"}));
    EXPECT_EQ(undoPoints, 1);
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_FALSE(state.docSaved);
    EXPECT_NE(view.editorByTag(view.capText(), QString::number(children(doc, pasted, 1)) + "S"), nullptr)
        << "the pasted nodes have their editors";
}

TEST_F(BranchCopyTest, PastingBelowALeafOpensALevelAndKeepsFractions)
{
    // Indented by tabs and ended by CRLF, where Copy Branch writes two spaces and a bare newline;
    // paste has to take both. There are also two top lines here, so one paste can bring in several
    // siblings.
    clipboard()->setText("Red\t1/3\r\n\tRed\t2/9\r\n\tBlue\t7/9\r\nBlue\t2/3\r\n");  // from a text editor
    const int positive = children(doc, 1, 1);
    popupChoice = "PasteBranch";
    clickMenuButton(QString::number(positive) + "S");
    EXPECT_EQ(childCaptions(positive), (std::vector<std::string>{"Red", "Blue"}));
    const int red = children(doc, positive, 1);
    EXPECT_EQ(doc.node(red).kind, ProbabilityKind::Fraction);
    EXPECT_EQ(doc.node(red).denominator, "3");
    EXPECT_EQ(childCaptions(red), (std::vector<std::string>{"Red", "Blue"}));
    // Disease is at level 1, its first child at 2, the pasted Red at 3 and Red's own children at
    // 4. Of the six nodes at level 4, two are those children, one is the dummy below the pasted
    // Blue, and three continue the other second-level nodes.
    EXPECT_EQ(deepestLevel(doc), 4);
    // Every other path reaches the new deepest level through dummy nodes.
    EXPECT_EQ(levelSize(doc, 4), 2 + 1 + 3);
    EXPECT_EQ(undoPoints, 1);
}

TEST_F(BranchCopyTest, TextThatIsNoBranchIsRefusedWithAMessage)
{
    // In the first text C is indented by two, between A's zero and B's four, so it belongs to no
    // level opened above it, and the message names its line. The second text holds nothing but
    // white space.
    for (const char *text : {"A\n    B\n  C\n", " \n"}) {
        clipboard()->setText(text);
        popupChoice = "PasteBranch";
        clickMenuButton("1S");
    }
    ASSERT_EQ(dialogs.messageRequests.size(), 2u);
    EXPECT_NE(dialogs.messageRequests[0].text.find("line 3"), std::string::npos);
    EXPECT_NE(dialogs.messageRequests[1].text.find("no branch"), std::string::npos);
    EXPECT_EQ(doc, medical);
    EXPECT_EQ(undoPoints, 0);
}

TEST_F(BranchCopyTest, RepeatChildrenGivesEverySiblingTheSameChildren)
{
    popupChoice = "RepeatChildren";
    clickMenuButton("1S");  // "No disease" has children of its own
    ASSERT_EQ(dialogs.messageRequests.size(), 1u);
    EXPECT_NE(dialogs.messageRequests[0].text.find("already has children"), std::string::npos);
    EXPECT_EQ(doc, medical);

    // Down to the first stage with a third outcome, then the second stage built once and repeated.
    ASSERT_TRUE(writer.removeNode(children(doc, 2, 1)));
    // The same call again: once the first child is gone, the second has become child 1.
    ASSERT_TRUE(writer.removeNode(children(doc, 2, 1)));
    ASSERT_TRUE(writer.addNode(0));
    writer.setCaption(topLevel(3), "Unknown");
    // The editors must be rebuilt for the changed tree before a menu button is clicked on one of
    // them.
    redraw();
    undoPoints = 0;
    clickMenuButton("1S");
    EXPECT_EQ(undoPoints, 1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(childCaptions(topLevel(k)), (std::vector<std::string>{"Test positive", "Test negative"})) << k;
    EXPECT_EQ(doc.node(children(doc, topLevel(3), 2)).value, "0.1");
    EXPECT_EQ(doc.nodeCount(), 3 + 6 + 6) << "each outcome with its dummy child at the third level";

    clickMenuButton(QString::number(children(doc, topLevel(1), 1)) + "S");  // a leaf: nothing to repeat
    EXPECT_EQ(dialogs.messageRequests.size(), 2u);
    EXPECT_EQ(undoPoints, 1);
}

TEST_F(BranchCopyTest, ThePastLimitPasteIsRefusedBeforeAnythingChanges)
{
    // A branch of 32,767 nodes cannot go into a table that holds any already.
    std::string text = "Top\n";
    // With Top this makes kMaxNodes + 1 nodes.
    for (int i = 0; i < kMaxNodes; ++i)
        text += "  Leaf\t0.5\n";
    clipboard()->setText(QString::fromStdString(text));
    popupChoice = "PasteBranch";
    clickMenuButton("1S");
    EXPECT_EQ(doc, medical);
    EXPECT_EQ(undoPoints, 0);
    EXPECT_EQ(drawn.count(), 0);
    // The limit goes to the problem reporter, unlike malformed text, which is answered with a
    // message dialog.
    ASSERT_EQ(problems.reports.size(), 1u);
    EXPECT_EQ(problems.reports[0].number, kNodeLimitProblem);
    EXPECT_NE(problems.reports[0].description.find("32767"), std::string::npos);
}

}  // namespace
}  // namespace zkr::test
