#pragma once

// A real main window on a fresh private folder, with dialogs answered by script. Nothing a test
// leaves unsaved is asked about when the window goes.
#include "app/frm_main.h"
#include "app/outcomes/outcome_panel.h"
#include "scripted_dialogs.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"
#include "test_env.h"

#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zkr::test {

class MainWindowFixture : public testing::Test {
protected:
    std::filesystem::path temp = std::filesystem::path(sandboxFolder()) / "ZKR";
    AppState state;
    DiagramDocument document;
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmMain> window;

    // Loads the window and starts it on FILE (the default diagram when empty).
    void openWindow(const std::string &file = "")
    {
        // A window opened before ends first: its last snapshot may still be on its way to disk.
        state.docSaved = true;
        window.reset();
        std::filesystem::remove_all(temp);
        state.tempFolder = temp.string() + "/";
        window = std::make_unique<FrmMain>(state, document);
        window->setDialogs(&dialogs);
        window->load();
        window->startDocument(file);
    }

    void TearDown() override
    {
        state.docSaved = true;
        window.reset();
    }

    // The window shown and active on an example, with the outcome table beside the diagram.
    void openExampleWithOutcomes(const std::string &example)
    {
        openWindow(std::string(ZKR_EXAMPLES_DIR) + "/" + example + ".zkr");
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The dock's state is remembered from the test before.
        if (window->outcomePanel()->isHidden())
            window->commands().run("mnuViewOutcomes");
        ASSERT_TRUE(window->outcomePanel()->isVisible());
    }

    // Replaces the text of the label with that Tag by typing, as a person would.
    void typeInto(ControlArray &labels, const QString &tag, const QString &text)
    {
        QWidget *editor = window->canvas().editorByTag(labels, tag);
        ASSERT_TRUE(editor);
        QLineEdit *box = editor->findChild<QLineEdit *>();
        ASSERT_TRUE(box);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

}  // namespace zkr::test
