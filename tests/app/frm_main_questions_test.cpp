// The questions panel, the highlight of an event's paths and Reverse Tree in the real main
// window on the medical example.
#include "app/frm_main.h"
#include "app/outcomes/outcome_panel.h"
#include "controls/menu/keyed_menu.h"
#include "app/outcomes/outcome_table_model.h"
#include "app/questions/event_chooser.h"
#include "app/questions/path_highlight.h"
#include "app/questions/questions_panel.h"
#include "core/model/outcome_table.h"
#include "core/render/label_probe.h"
#include "document/document_commands.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"
#include "main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zkr {
namespace {

// Each test begins with the medical example open and both the outcome table and the questions
// panel showing, because an event entered in the panel is checked through the rows it selects in
// the table.
class Questions : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        openExampleWithOutcomes("Medical test");
        window->commands().run("mnuViewQuestions");
        // The menu command toggles the panel, so this also catches a start where it was already
        // open and has just been closed.
        ASSERT_TRUE(window->questionsPanel()->isVisible());
    }

    EventChooser &eventA() { return window->questionsPanel()->eventA(); }

    // Picks the caption at a level in A's lists and presses the button named (Choose, And, ...).
    void choose(EventChooser &chooser, const QString &prefix, const QString &caption, int level,
                const char *button)
    {
        // A caption that is not offered gives index -1, which leaves the list with no choice; the
        // next check then stops the helper before a button is pressed on the wrong event.
        chooser.captionList()->setCurrentIndex(chooser.captionList()->findText(caption));
        ASSERT_EQ(chooser.captionList()->currentText(), caption);
        // The level is looked up by the item's data, not its visible text. Level 0 leaves the
        // caption unqualified ("Test positive"), while level 1 gives "Disease@1".
        chooser.levelList()->setCurrentIndex(chooser.levelList()->findData(level));
        // Buttons are found by object name, prefix and button joined: "eventA" and "AndNot" make
        // "eventAAndNot".
        auto *push = chooser.findChild<QPushButton *>(prefix + QString::fromLatin1(button));
        ASSERT_TRUE(push);
        QTest::mouseClick(push, Qt::LeftButton);
    }

    // The outcome table's selected rows, by their paths.
    QStringList selectedPaths()
    {
        // The panel reports leaves as node numbers, so the model has to translate each to its row
        // before the path can be read.
        const OutcomeTableModel &model = window->outcomePanel()->model();
        QStringList paths;
        for (int leaf : window->outcomePanel()->selectedLeaves())
            paths << model.data(model.index(model.rowOfLeaf(leaf), OutcomeTableModel::OutcomeColumn), Qt::DisplayRole)
                         .toString();
        return paths;
    }

    void typeCaption(int node, const QString &text)
    {
        typeInto(window->canvas().capText(), QString::number(node) + "S", text);
        // Once the edit is ended, a single mnuUndo takes back the whole typed text and not just
        // its last key, which the undo of node 5 below relies on.
        window->endCurrentEdit();
    }
};

TEST_F(Questions, CaptionChoiceSelectsTheRowsAndTheHighlightFollowsAnEditAndAnUndo)
{
    choose(eventA(), "eventA", "Test positive", 0, "Choose");
    EXPECT_EQ(selectedPaths(), QStringList({"Disease, Test positive", "No disease, Test positive"}));
    // Nodes 1 Disease, 2 No disease; 3 and 5 Test positive below them; decimals ("M").
    EXPECT_EQ(window->pathHighlight()->markedTags(), QStringList({"1M", "1S", "2M", "2S", "3M", "3S", "5M", "5S"}));

    // AndNot extends the expression already there: the two positive rows less the two rows through
    // Disease leave one.
    choose(eventA(), "eventA", "Disease", 1, "AndNot");
    EXPECT_EQ(eventA().expressionEdit()->text(), "Test positive and not Disease@1");
    EXPECT_EQ(selectedPaths(), QStringList({"No disease, Test positive"}));
    // Not wraps the whole expression in brackets, so the answer is the complement: three of the
    // four rows.
    QTest::mouseClick(eventA().findChild<QPushButton *>("eventANot"), Qt::LeftButton);
    EXPECT_EQ(eventA().expressionEdit()->text(), "not (Test positive and not Disease@1)");
    EXPECT_EQ(selectedPaths(), QStringList({"Disease, Test positive", "Disease, Test negative",
                                            "No disease, Test negative"}));
    // Choose replaces the expression instead of adding to it, which brings back the plain event
    // for the edits that follow.
    choose(eventA(), "eventA", "Test positive", 0, "Choose");

    // The event still reads "Test positive", but node 5 no longer bears that caption. Only the
    // path 1, 3 matches, so the marks on 2 and 5 go.
    typeCaption(5, "Positive");
    EXPECT_EQ(window->pathHighlight()->markedTags(), QStringList({"1M", "1S", "3M", "3S"}));
    window->commands().run("mnuUndo");
    EXPECT_EQ(document.node(5).caption, "Test positive");
    EXPECT_EQ(window->pathHighlight()->markedTags(), QStringList({"1M", "1S", "2M", "2S", "3M", "3S", "5M", "5S"}));

    // Hiding the panel takes the marks away; an edit meanwhile is followed once it is back.
    window->commands().run("mnuViewQuestions");
    EXPECT_TRUE(window->pathHighlight()->markedTags().isEmpty());
    // Node 3 is renamed while the panel is hidden. With node 5 restored by the undo, the path 2, 5
    // is the one left to mark.
    typeCaption(3, "Positive");
    window->commands().run("mnuViewQuestions");
    EXPECT_EQ(window->pathHighlight()->markedTags(), QStringList({"2M", "2S", "5M", "5S"}));
    // New clears the events.
    dialogs.messageAnswers.push_back(MessageAnswer::No);  // the edit is not kept
    window->commands().run("mnuNew");
    EXPECT_TRUE(eventA().expressionEdit()->text().isEmpty());
    EXPECT_TRUE(window->pathHighlight()->markedTags().isEmpty());
}

TEST_F(Questions, ConditionalAnswerFromRowsAndCaptions)
{
    // Event A from the rows selected in the outcome table.
    window->outcomePanel()->selectLeaves({3});
    QTest::mouseClick(eventA().findChild<QPushButton *>("eventARows"), Qt::LeftButton);
    // An event taken from rows has no caption to show, so the box gives the number of rows
    // instead.
    EXPECT_EQ(eventA().expressionEdit()->text(), "selected rows (1)");
    // Ticking the box makes the question conditional, with event B as the condition.
    window->questionsPanel()->givenBox()->setChecked(true);
    EventChooser &b = window->questionsPanel()->eventB();
    QTest::keyClicks(b.expressionEdit(), "Test positive");
    // 9/1000 is 18/2000, so dividing by 117/2000 gives 18/117 = 2/13, about 0.154. Just the end of
    // the text is compared, as other working may precede it.
    EXPECT_TRUE(window->questionsPanel()->workingText().endsWith(
        "P(selected rows | Test positive) = P(selected rows and Test positive) / P(Test positive) = "
        "9/1000 \u00f7 117/2000 = 2/13 \u2248 0.154"))
        << window->questionsPanel()->workingText().toStdString();

    // Captions are matched whole: "Positive" is part of "Test positive" and is still unknown. The
    // message names the event at fault and replaces the working altogether.
    b.expressionEdit()->setText("Positive");
    EXPECT_EQ(window->questionsPanel()->workingText(), "B: There is no caption \"Positive\" in the tree");
    // A condition nobody meets.
    b.expressionEdit()->setText("Disease and No disease");
    // Every path passes through either node 1 or node 2, not both, so the condition holds for no
    // row and there is nothing to divide by.
    EXPECT_TRUE(window->questionsPanel()->workingText().endsWith("cannot condition on an event of probability 0"))
        << window->questionsPanel()->workingText().toStdString();
}

TEST_F(Questions, ReverseTreeIsANewUnsavedDocumentBehindThePrompt)
{
    // An unsaved edit is needed first, or the command would have no reason to ask.
    typeCaption(1, "Ill");
    ASSERT_FALSE(state.docSaved);
    // This copy serves twice: to show that Cancel changed nothing, and to compare with the tree
    // reversed twice.
    const DiagramDocument edited = document;
    dialogs.messageAnswers.push_back(MessageAnswer::Cancel);
    window->commands().run("mnuReverseTree");
    EXPECT_EQ(document, edited);

    dialogs.messageAnswers.push_back(MessageAnswer::No);
    // Answering No gives up saving, not the edit itself: the tree reversed is the edited one, as
    // "Ill" below shows.
    window->commands().run("mnuReverseTree");
    ASSERT_EQ(document.nodeCount(), 10);  // two, four, and a dummy below each of those four
    EXPECT_EQ(document.node(1).caption, "Test positive");
    EXPECT_EQ(document.node(1).value + "/" + document.node(1).denominator, "117/2000");
    EXPECT_EQ(document.node(3).caption, "Ill");
    // The chance of Ill given a positive test, 9/1000 ÷ 117/2000 = 2/13, the same figure the
    // questions panel works out.
    EXPECT_EQ(document.node(3).value + "/" + document.node(3).denominator, "2/13");
    EXPECT_FALSE(state.docSaved);
    EXPECT_EQ(window->windowTitle(), "Zelkora[*]");  // untitled, marked modified
    EXPECT_TRUE(window->isWindowModified());
    // The reversed tree starts a history of its own, so undo cannot lead back into the document it
    // replaced.
    EXPECT_FALSE(window->menu()->action(window->menu()->indexForKey(QStringLiteral("mnuUndo")))->isEnabled());

    // The reversed tree reversed gives the first one back, path by path.
    dialogs.messageAnswers.push_back(MessageAnswer::No);
    window->commands().run("mnuReverseTree");
    // Outcome tables are compared, not documents, because reversing writes fractions such as
    // 117/2000 where the example has decimals.
    const OutcomeTable back = outcomeTable(document);
    const OutcomeTable first = outcomeTable(edited);
    ASSERT_EQ(back.rows.size(), first.rows.size());
    for (std::size_t i = 0; i < back.rows.size(); ++i) {
        EXPECT_EQ(back.rows[i].path, first.rows[i].path);
        EXPECT_EQ(back.rows[i].probability, first.rows[i].probability);
    }

    // Refused with a message naming the problem; nothing changes.
    window->documents().openDiag2(std::string(ZKR_EXAMPLES_DIR) + "/Coin tossed three times.zkr", false, false);
    const DiagramDocument coin = document;
    // Earlier prompts are in the list too, so the count is taken first to show that exactly one
    // message was added.
    const std::size_t asked = dialogs.messageRequests.size();
    window->commands().run("mnuReverseTree");
    ASSERT_EQ(dialogs.messageRequests.size(), asked + 1);
    EXPECT_EQ(dialogs.messageRequests.back().text, "This needs a tree of exactly two levels of branches; this one has 3.");
    EXPECT_EQ(document, coin);
    EXPECT_TRUE(state.docSaved);
}

TEST_F(Questions, ReverseTreeFreesLabelsThatWouldCollide)
{
    // The spinner spun twice reverses to the same fractions, which collide at 300 x 300.
    ASSERT_TRUE(window->documents().openDiag2(std::string(ZKR_EXAMPLES_DIR) + "/Spinner spun twice.zkr", false, false));
    document.width = document.height = 300 * 15;
    LabelProbe probe(TwipsPerPixel{});
    // The labels must already collide before the reversal; otherwise finding them clear afterwards
    // would prove nothing.
    ASSERT_FALSE(probe.crowded(document).empty());
    dialogs.messageAnswers.push_back(MessageAnswer::No);
    window->commands().run("mnuReverseTree");
    EXPECT_EQ(document.node(1).caption, "Red");
    // The room comes from a larger diagram: its area must exceed the 4500 x 4500 set above.
    EXPECT_GT(document.width * document.height, 300.0 * 15 * 300 * 15);
    EXPECT_TRUE(probe.crowded(document).empty());
}

}  // namespace
}  // namespace zkr
