#pragma once

#include "document/debug_snapshot_writer.h"
#include "core/format/file_access.h"
#include "document/document_window.h"
#include "document/snapshot_io.h"
#include "core/model/twips_per_pixel.h"
#include "document/undo_history.h"
#include "services/app_state.h"
#include "services/command_map.h"
#include "core/model/document_writer.h"
#include "services/host_services.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zkr {

// Everything the document commands work on and talk through. The main window owns all of it.
struct DocumentServices {
    DocumentWriter &writer;  // the one way the commands change the document
    AppState &state;
    StatusLine &status;
    ProblemReporter &problems;
    CommonDialogs &dialogs;  // CDLG
    MenuItemStates &menus;
    DocumentWindow &window;
    TwipsPerPixel twipsPerPixel;
};

// New, Open, Save, Save As and close, with the save-changes prompt, the file name, saved state
// and window title, and the undo history and debug snapshots that go with the document.
class DocumentCommands : private SnapshotIo {
public:
    explicit DocumentCommands(DocumentServices services, HistoryLimits limits = {});
    ~DocumentCommands() override;
    DocumentCommands(const DocumentCommands &) = delete;
    DocumentCommands &operator=(const DocumentCommands &) = delete;

    // mnuNew: the prompt, then the default document with a fresh history.
    void newDiag();
    // A document made elsewhere (New from Experiment) becomes the current one as New makes the
    // default one: untitled, with a fresh history whose first point it is, but unsaved. The
    // caller has passed the save-changes prompt.
    void newFromDocument(DiagramDocument document);
    // The same behind the save-changes prompt (a tree made from the current one); false when the
    // prompt stopped it.
    bool newDiagFrom(DiagramDocument content);
    // mnuOpenFile: the prompt, the open dialog, then openDiag2.
    void openDiag();
    // Reads filename into the current document. True when it is now the current document.
    // A silent call only moves the document from disk (undo, redo).
    bool openDiag2(const std::string &filename, bool confirm, bool silent);
    // mnuSave (saveAs false) and mnuSaveAs (true). True when the document was written.
    bool saveDiag(bool saveAs);
    // Writes the current document to filename. True on success; a failure is reported and
    // changes neither the file name, the title nor the saved state.
    bool saveDiag2(const std::string &filename, bool silent);
    // The save-changes prompt. True when the command may go on; false when the user cancelled
    // or the document could not be saved.
    [[nodiscard]] bool saveChangesPrompt(bool closing = false);
    // The main window's close request: the closing prompt, then the temporary folder goes.
    // False when the window must stay open.
    [[nodiscard]] bool closeDiag();
    // Start-up: opens the file named on the command line, or starts from the default
    // document when there is none or it cannot be read; records the first snapshot either way.
    void startDocument(const std::string &commandLineFile);

    // The unsaved state of the current document (AppState::docSaved). These commands are its
    // one owner. It follows the document's state: every change the writer reports (and every
    // markChanged) makes a new state, each undo snapshot keeps the state it recorded, and the
    // document is saved exactly while it shows the state of the last New, Open or Save, so
    // undoing back to it makes the document clean again. Each listener hears every flip.
    bool docSaved() const { return m_services.state.docSaved; }
    void markChanged();
    void onSavedChanged(std::function<void(bool saved)> listener);
    // Each listener hears when New, Open (not undo or redo) or newDiagFrom has put another
    // document in place, once its history is fresh.
    void onReplaced(std::function<void()> listener);
    // Each listener hears every moment at which the document on screen equals its file or is a
    // fresh one: after a save, an open, New, and the start-up document.
    void onClean(std::function<void()> listener);
    // Each listener hears a close that went through (the document was saved or given up).
    void onClosed(std::function<void()> listener);

    // The document as it would be saved, or empty when it cannot be written as a file.
    std::string currentContent() { return snapshotBytes().bytes; }
    // Makes content (a diagram file's bytes) the current document with a fresh history, named
    // fileName (empty: untitled) but unsaved, as work recovered after a crash is. False, and
    // nothing changed, when content is not a diagram.
    bool openRecovered(const std::string &content, const std::string &fileName);

    // mnuNew, mnuOpenFile, mnuSave, mnuSaveAs, mnuUndo and mnuRedo.
    CommandMap commands();

    const std::string &docFileName() const { return m_docFileName; }
    std::string windowTitle() const;
    UndoHistory &history() { return m_history; }
    DebugSnapshotWriter &debugSnapshots() { return m_debug; }

    // Set to 1 when the user cancels the save dialog of saveDiag; read and cleared by the
    // save-changes prompt.
    std::int16_t Flag2 = 0;

private:
    SnapshotBytes snapshotBytes() override;
    bool openSnapshot(const std::string &path) override;
    bool openSnapshotContent(const std::string &content) override;
    std::uint64_t stateId() override;
    void stateRestored(std::uint64_t id) override;
    void resetTo(DiagramDocument document);
    void startHistory(bool saved);
    void setSaved(bool saved);
    void updateSaved();
    // The state shown now is the one on disk.
    void markSavedHere();
    void announceReplaced();
    // A file that exists but cannot be read: the report and the status line, with the reason.
    void reportOpenFailure(const std::string &filename, const FileFailure &failure);

    DocumentServices m_services;
    UndoHistory m_history;
    DebugSnapshotWriter m_debug;
    std::string m_docFileName;
    // While the first snapshot of an opened file is made: the file's bytes, which it takes.
    std::string m_openedBytes;
    std::vector<std::function<void(bool saved)>> m_savedListeners;
    std::vector<std::function<void()>> m_replacedListeners;
    int m_listening = 0;
    std::uint64_t m_stateId = 0;       // the state shown now
    std::uint64_t m_lastStateId = 0;   // the newest state made
    std::uint64_t m_savedStateId = 0;  // the state on disk
    std::vector<std::function<void()>> m_cleanListeners;
    std::vector<std::function<void()>> m_closedListeners;
};

}  // namespace zkr
