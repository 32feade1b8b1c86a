#pragma once

#include "document/document_commands.h"
#include "core/format/empty_document.h"
#include "document_fakes.h"
#include "fake_menu_item_states.h"
#include "recording_problem_reporter.h"
#include "recording_status_line.h"
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zkr::test {

// A document with its commands and history, a private temporary folder and a folder for
// documents, all fresh for each test.
class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rebuilds the commands, e.g. with other history limits.
    void makeCommands(HistoryLimits limits = {});

    // An edit as the tree operations make it: the document changes and is no longer saved.
    void edit(const std::string &caption);
    // An edit followed by its snapshot, as every editing operation records one.
    void change(const std::string &caption);
    // Saves the current document under name in the documents folder and returns its path.
    std::string saveAs(const std::string &name);
    std::string docPath(const std::string &name) const { return docs + name; }

    // Names of the files in the temporary folder, in numeric order of their snapshot numbers,
    // once the newest snapshot is written.
    std::vector<std::string> snapshotNames();
    bool undoEnabled() { return menus.itemEnabled("mnuUndo"); }
    bool redoEnabled() { return menus.itemEnabled("mnuRedo"); }

    // Makes folder unwritable even for root (read-only mode, then the immutable flag where the
    // file system has one). False when neither takes hold.
    bool makeReadOnly(const std::string &folder);

    std::string root;
    std::string docs;
    DiagramDocument doc;
    DocumentWriter writer{doc};
    AppState state;
    RecordingStatusLine status;
    RecordingProblemReporter problems;
    ScriptedDialogs dialogs;
    FakeMenuItemStates menus;
    RecordingDocumentWindow window;
    std::unique_ptr<DocumentCommands> commands;

private:
    std::vector<std::string> m_readOnly;
};

std::string readBytes(const std::string &path);
void writeBytes(const std::string &path, const std::string &bytes);

}  // namespace zkr::test
