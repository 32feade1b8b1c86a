#pragma once

// A real main window on a fresh private folder, with dialogs answered by script. Nothing a test
// leaves unsaved is asked about when the window goes.
#include "app/frm_main.h"
#include "scripted_dialogs.h"
#include "test_env.h"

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
};

}  // namespace zkr::test
