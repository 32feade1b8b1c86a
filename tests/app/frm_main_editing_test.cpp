// Commands given while an in-place editor still holds an edit: the edit is ended first, as
// leaving the editor would, so the typed text is saved, asked about and undone as its own step.
#include "app/frm_main.h"
#include "controls/menu/keyed_menu.h"
#include "core/format/diagram_file.h"
#include "document/document_commands.h"
#include "view/control_properties.h"
#include "view/diagram_canvas.h"
#include "main_window_fixture.h"
#include "scripted_dialogs.h"
#include "test_env.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <gtest/gtest.h>

namespace zkr {
namespace {

namespace fs = std::filesystem;

class EditThenCommand : public test::MainWindowFixture {
protected:
    std::string file = (fs::path(test::sandboxFolder()) / "coin.zkr").string();

    void SetUp() override
    {
        fs::remove(file);
        openWindow();
        document.node(1).caption = "Heads";
        window->diagDraw(RenderMode::EditView);
        ASSERT_TRUE(window->documents().saveDiag2(file, false));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit *captionBox(int node)
    {
        QWidget *editor =
            window->canvas().editorByTag(window->canvas().capText(), QString::number(node) + "S");
        return editor ? editor->findChild<QLineEdit *>() : nullptr;
    }

    // Clicks at the end of node's caption and types text there, as a person would.
    QLineEdit *typeInto(int node, const QString &text)
    {
        QLineEdit *box = captionBox(node);
        if (!box)
            return nullptr;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
        box->end(false);
        QTest::keyClicks(box, text);
        return box;
    }

    static void press(QLineEdit *box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(box, key, modifiers);
    }

    std::string captionInFile(int node)
    {
        ReadOutcome read = readDiagramFile(file, DiagramDocument{}, TwipsPerPixel{});
        return read.ok() && node <= read.document.nodeCount() ? read.document.node(node).caption : "?";
    }
};

TEST_F(EditThenCommand, CutAndSelectAllWhileTypingEditTheCaptionAndRunNoCommand)
{
    QLineEdit *box = typeInto(1, " first");
    ASSERT_NE(box, nullptr);
    box->setSelection(5, 6);
    press(box, Qt::Key_X);
    EXPECT_EQ(box->text(), "Heads");
    EXPECT_EQ(document.node(1).caption, "Heads");
    EXPECT_EQ(QApplication::clipboard()->text(), " first");
    EXPECT_TRUE(window->isVisible()) << "Ctrl+X cut, it did not exit";
    press(box, Qt::Key_A);
    EXPECT_EQ(box->selectedText(), "Heads");
    EXPECT_TRUE(dialogs.saveRequests.empty()) << "Ctrl+A selected, it did not open Save As";
    EXPECT_TRUE(dialogs.messageRequests.empty());
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(EditThenCommand, CloseWhileTypingAsksSavesAndShowsNoError)
{
    QLineEdit *box = typeInto(1, " first");
    ASSERT_NE(box, nullptr);
    dialogs.messageAnswers = {MessageAnswer::Yes};
    window->m_cMenu_Click(window->menu()->indexForKey("mnuExit"));  // File > Exit, still typing
    ASSERT_EQ(dialogs.messageRequests.size(), 1u) << "the prompt, and no error box after it";
    EXPECT_EQ(dialogs.messageRequests[0].title, "Closing...");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(captionInFile(1), "Heads first");
    EXPECT_FALSE(fs::exists(temp)) << "nothing was written into the folder after it went";
}

TEST_F(EditThenCommand, SaveWhileTypingSavesTheTextAndLeavesNothingToAsk)
{
    QLineEdit *box = typeInto(1, " first");
    ASSERT_NE(box, nullptr);
    press(box, Qt::Key_S);
    EXPECT_EQ(captionInFile(1), "Heads first");
    EXPECT_TRUE(state.docSaved);
    EXPECT_TRUE(box->hasFocus()) << "typing can go on";

    // Leaving the editor without typing more is no new edit; closing asks nothing.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(state.docSaved);
    window->close();
    EXPECT_TRUE(dialogs.messageRequests.empty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(EditThenCommand, UndoWhileTypingTakesBackExactlyTheTypedText)
{
    QLineEdit *box = typeInto(2, "Tails");
    QTest::keyClick(box, Qt::Key_Tab);  // the earlier edit, ended by leaving the editor
    box = typeInto(1, "x");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(document.node(1).caption, "Headsx");

    press(box, Qt::Key_Z);
    EXPECT_EQ(document.node(1).caption, "Heads");
    EXPECT_EQ(document.node(2).caption, "Tails") << "only the typed text is undone";
    press(captionBox(1), Qt::Key_Y);
    EXPECT_EQ(document.node(1).caption, "Headsx");
    EXPECT_EQ(document.node(2).caption, "Tails");
    EXPECT_FALSE(state.docSaved);
}

TEST_F(EditThenCommand, CommandsThatRedrawRecordTheTypedTextFirst)
{
    // Refresh (F5) and the way out for the picture (Copy, F4) both unload the editors; the typed text must still
    // become an undo point and mark the document changed.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case c : {Case{Qt::Key_F5, Qt::NoModifier}, Case{Qt::Key_F4, Qt::NoModifier}}) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        state.docSaved = true;
        const int before = window->documents().history().undoPosition();
        QLineEdit *box = typeInto(1, "y");
        ASSERT_NE(box, nullptr);
        press(box, c.key, c.modifiers);
        EXPECT_EQ(window->documents().history().undoPosition(), before + 1);
        EXPECT_FALSE(state.docSaved);
    }
}

}  // namespace
}  // namespace zkr
