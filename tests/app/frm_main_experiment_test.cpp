// New from Experiment and Fill Complements through the real main window: its menu, the prompt,
// the real dialog driven as a person fills it in, the new document and its history.
#include "app/experiment/experiment_dialog.h"
#include "app/frm_main.h"
#include "app/main_status_bar.h"
#include "controls/menu/keyed_menu.h"
#include "core/model/outcome_table.h"
#include "document/document_commands.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

namespace zkr {
namespace {

// Drives the modal experiment dialog from inside its own event loop. A test first arms
// whenDialogShows, then calls choose, which blocks until the armed timer has filled in and closed
// the dialog; what was seen is left in dialogShown and okEnabled for the checks afterwards.
class ExperimentCommandsTest : public test::MainWindowFixture {
protected:
    void SetUp() override { openWindow(); }

    // Goes through the menu's click handler by key. For a command that opens the dialog this
    // returns only after the dialog has closed, so the answer must be armed beforehand.
    void choose(const char *key) { window->m_cMenu_Click(window->menu()->indexForKey(QString::fromLatin1(key))); }

    // Runs `fill` on the dialog once it is shown, from inside its own event loop, then closes it
    // with the button `button`.
    void whenDialogShows(std::function<void(ExperimentDialog &)> fill, QDialogButtonBox::StandardButton button)
    {
        // The zero timer cannot fire until an event loop runs, which is normally the dialog's own.
        QTimer::singleShot(0, [this, fill, button] { answer(fill, button, 100); });
    }

    // Looks for the dialog as the active modal widget and, while there is none, tries again every
    // 20 ms. With 100 tries left it gives up after about two seconds, leaving dialogShown false.
    void answer(std::function<void(ExperimentDialog &)> fill, QDialogButtonBox::StandardButton button, int tries)
    {
        auto *dialog = qobject_cast<ExperimentDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            // Captures by copy, because this call has returned and its parameters are gone by the
            // time the timer fires.
            if (tries > 0)
                QTimer::singleShot(20, [=, this] { answer(fill, button, tries - 1); });
            return;
        }
        dialogShown = true;
        fill(*dialog);
        QPushButton *press = dialog->findChild<QDialogButtonBox *>()->button(button);
        // Read after fill, so it reflects the values just entered, for whichever button was asked
        // for.
        okEnabled = press->isEnabled();
        // Clicking a disabled button does nothing and would leave the dialog open with the command
        // still blocked, so it is rejected instead.
        if (press->isEnabled())
            press->click();
        else
            dialog->reject();
    }

    // Finds a widget by class and object name; a failed lookup reports the name that was asked
    // for.
    template <typename T>
    static T *part(ExperimentDialog &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    std::string status()
    {
        QTest::qWait(1);  // the notice follows the command
        return window->statusBarPanels()->messagePanelText().toStdString();
    }

    // Never reset within a test, so a check that no dialog came up must precede the run that shows
    // one.
    bool dialogShown = false;
    bool okEnabled = false;
};

TEST_F(ExperimentCommandsTest, ThreeDrawsFromABagBecomeTheNewUnsavedDocumentWithItsFirstUndoPoint)
{
    window->documents().markChanged();  // unsaved work: the prompt comes first
    dialogs.messageAnswers.push_back(MessageAnswer::No);
    std::string preview;
    whenDialogShows([&](ExperimentDialog &dialog) {
        part<QComboBox>(dialog, "experimentKind")->setCurrentIndex(1);  // draws from a bag
        part<QSpinBox>(dialog, "drawsCount")->setValue(3);
        preview = part<QLabel>(dialog, "previewInfo")->text().toStdString();
        EXPECT_FALSE(part<QLabel>(dialog, "preview")->pixmap().isNull()) << "a picture of the tree";
    }, QDialogButtonBox::Ok);
    choose("mnuNewFromExperiment");

    ASSERT_EQ(dialogs.messageRequests.size(), 1u);
    EXPECT_EQ(dialogs.messageRequests[0].text, "Do you wish to save the current diagram?");
    EXPECT_EQ(preview, "14 nodes");
    ASSERT_EQ(document.nodeCount(), 14);
    const OutcomeTable table = outcomeTable(document);
    // Three two-way draws give 2 + 4 + 8 = 14 nodes and 8 complete paths.
    ASSERT_EQ(table.rows.size(), 8u);
    EXPECT_EQ(table.rows[0].path, "Red, Red, Red");
    // Drawn without replacement from 4 red in 7: 4/7 * 3/6 * 2/5 = 4/35.
    EXPECT_EQ(table.rows[0].probability.fractionText(), "4/35");
    EXPECT_EQ(document.node(1).value + "/" + document.node(1).denominator, "4/7");
    EXPECT_FALSE(state.docSaved);
    EXPECT_TRUE(window->documents().docFileName().empty());
    EXPECT_EQ(window->documents().history().undoPosition(), 1) << "the first undo point";
    // The single undo point is the new document itself, so there is no earlier state to return to.
    EXPECT_FALSE(window->menuStates().itemEnabled("mnuUndo"));
    // Drawn: every real node has its caption editor.
    EXPECT_EQ(window->canvas().capText().upperBound(), 14);
}

TEST_F(ExperimentCommandsTest, CancellingThePromptOrTheDialogKeepsTheDocument)
{
    window->documents().markChanged();
    const DiagramDocument before = document;
    dialogs.messageAnswers.push_back(MessageAnswer::Cancel);
    whenDialogShows([](ExperimentDialog &) {}, QDialogButtonBox::Ok);
    choose("mnuNewFromExperiment");
    // Gives the armed timer time for a few tries, so a dialog opened late would still be noticed.
    QTest::qWait(50);
    EXPECT_FALSE(dialogShown) << "no dialog after Cancel in the prompt";
    EXPECT_EQ(document, before);

    // With nothing unsaved no prompt is due, so no message answer is queued for this run.
    state.docSaved = true;
    whenDialogShows([](ExperimentDialog &) {}, QDialogButtonBox::Cancel);
    choose("mnuNewFromExperiment");
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(document, before);
}

TEST_F(ExperimentCommandsTest, ATreeBeyondTheNodeLimitIsRefusedInTheDialogWithItsCount)
{
    const DiagramDocument before = document;
    std::string info;
    whenDialogShows([&](ExperimentDialog &dialog) {
        // Fifteen two-way stages need 2 + 4 + ... + 32,768 = 65,534 nodes; fourteen would need
        // 32,766 and still fit.
        part<QSpinBox>(dialog, "trialsCount")->setValue(15);  // coins
        info = part<QLabel>(dialog, "previewInfo")->text().toStdString();
    }, QDialogButtonBox::Ok);
    choose("mnuNewFromExperiment");
    EXPECT_FALSE(okEnabled);
    // okEnabled also starts out false, so it is this text that proves the dialog was really filled
    // in.
    EXPECT_EQ(info, "The tree would need 65,534 nodes; a diagram holds at most 32,767.");
    EXPECT_EQ(document, before);
}

TEST_F(ExperimentCommandsTest, ReadyMadeBernoulliTree)
{
    std::string preview;
    whenDialogShows([&](ExperimentDialog &dialog) {
        part<QComboBox>(dialog, "experimentKind")->setCurrentIndex(3);
        part<QComboBox>(dialog, "shapeChoice")->setCurrentIndex(4);  // p and 1 - p
        part<QSpinBox>(dialog, "shapeStages")->setValue(2);
        preview = part<QLabel>(dialog, "previewInfo")->text().toStdString();
    }, QDialogButtonBox::Ok);
    choose("mnuNewFromExperiment");
    // Two stages make 2 + 4 nodes, and one dummy under each of the 4 ends brings the total to 10.
    EXPECT_EQ(preview, "10 nodes");  // a third level of dummy nodes
    ASSERT_EQ(document.nodeCount(), 10);
    EXPECT_EQ(document.node(1).value, "p");
    EXPECT_EQ(document.node(2).value, "1-p");
}

TEST_F(ExperimentCommandsTest, FillComplementsIsOneUndoPointWithItsReport)
{
    document.node(1).value = "0.3";
    // Records the state holding 0.3 and an empty sibling, which the undo at the end returns to.
    window->documents().history().setUndoPoint();
    state.docSaved = true;
    const int before = window->documents().history().undoPosition();

    choose("mnuFillComplements");
    EXPECT_EQ(document.node(2).value, "0.7");
    EXPECT_FALSE(state.docSaved);
    EXPECT_EQ(window->documents().history().undoPosition(), before + 1);
    EXPECT_EQ(status(), "Filled 1 complement");

    // Nothing left to fill: no undo point, and the status line says so.
    state.docSaved = true;
    choose("mnuFillComplements");
    EXPECT_EQ(window->documents().history().undoPosition(), before + 1);
    EXPECT_TRUE(state.docSaved);
    EXPECT_EQ(status(), "No complement to fill");

    // One undo is enough to empty node 2 again, because the run that filled nothing added no point
    // of its own.
    choose("mnuUndo");
    EXPECT_EQ(document.node(2).value, "");
}

}  // namespace
}  // namespace zkr
