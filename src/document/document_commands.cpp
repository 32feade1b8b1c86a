#include "document/document_commands.h"

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"

#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zkr {

namespace {

// The old document, the reader's work and the first drawing leave memory free inside the heap,
// which the allocator keeps; giving it back makes the program hold what the open diagram needs.
// Not after undo and redo: the next step needs that memory again at once, and memory given back
// is paid for anew, page by page, by every part of the next drawing.
void releaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The macro only marks the text for translation; text() looks it up at each use, when the
// translator is in place.
const char *const kFilter = QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Zelkora files (*.zkr)|*.zkr");

// A text of the commands in the user's language; %1 in it becomes `argument`.
std::string text(const char *english, const std::string &argument = {}, const std::string &second = {})
{
    QString translated = QCoreApplication::translate("zkr::DocumentCommands", english);
    if (translated.contains(QLatin1String("%2")))
        translated = translated.arg(QString::fromStdString(argument), QString::fromStdString(second));
    else if (translated.contains(QLatin1String("%1")))
        translated = translated.arg(QString::fromStdString(argument));
    return translated.toStdString();
}

// Keeps the wait pointer up for the length of a scope, whichever way it is left.
class WaitPointer {
public:
    explicit WaitPointer(DocumentWindow &window) : m_window(window) { m_window.setWaitPointer(true); }
    ~WaitPointer() { m_window.setWaitPointer(false); }
    // A copy would take the pointer down a second time and break the pairing of true and false
    // calls.
    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;

private:
    DocumentWindow &m_window;
};

}  // namespace

DocumentCommands::DocumentCommands(DocumentServices services, HistoryLimits limits)
    : m_services(services),
      m_history(services.state, *this, services.menus, services.window, services.problems, limits),
      m_debug(services.writer.document(), services.state, services.status, services.twipsPerPixel)
{
    // Every change makes a state no snapshot holds yet; undo and redo put back the snapshot's.
    m_listening = m_services.writer.listen([this](const DocumentChange &) {
        m_stateId = ++m_lastStateId;
        updateSaved();
    });
}

DocumentCommands::~DocumentCommands()
{
    m_services.writer.stopListening(m_listening);
}

std::string DocumentCommands::windowTitle() const
{
    return m_docFileName.empty() ? std::string("Zelkora") : "Zelkora - [" + m_docFileName + "]";
}

// The entries capture this, so the map must not be used after this object is gone.
CommandMap DocumentCommands::commands()
{
    return {{"mnuNew", [this] { newDiag(); }},
            {"mnuOpenFile", [this] { openDiag(); }},
            {"mnuSave", [this] { saveDiag(false); }},
            {"mnuSaveAs", [this] { saveDiag(true); }},
            {"mnuUndo", [this] { m_history.undo(); }},
            {"mnuRedo", [this] { m_history.redo(); }}};
}

void DocumentCommands::markChanged()
{
    // A change the writer did not report (an operation that counts as a change although the
    // table stayed as it was) is a new state all the same.
    m_stateId = ++m_lastStateId;
    updateSaved();
}

void DocumentCommands::markSavedHere()
{
    m_savedStateId = m_stateId;
    updateSaved();
}

void DocumentCommands::updateSaved()
{
    setSaved(m_stateId == m_savedStateId);
}

std::uint64_t DocumentCommands::stateId()
{
    return m_stateId;
}

void DocumentCommands::stateRestored(std::uint64_t id)
{
    m_stateId = id;
    updateSaved();
}

void DocumentCommands::onSavedChanged(std::function<void(bool saved)> listener)
{
    m_savedListeners.push_back(std::move(listener));
}

void DocumentCommands::onReplaced(std::function<void()> listener)
{
    m_replacedListeners.push_back(std::move(listener));
}

void DocumentCommands::announceReplaced()
{
    for (const auto &listener : m_replacedListeners)
        listener();
}

void DocumentCommands::onClean(std::function<void()> listener)
{
    m_cleanListeners.push_back(std::move(listener));
}

void DocumentCommands::onClosed(std::function<void()> listener)
{
    m_closedListeners.push_back(std::move(listener));
}

void DocumentCommands::setSaved(bool saved)
{
    if (saved) {
        for (const auto &listener : m_cleanListeners)
            listener();
    }
    if (m_services.state.docSaved == saved)
        return;
    m_services.state.docSaved = saved;
    for (const auto &listener : m_savedListeners)
        listener(saved);
}

// A saved document passes without a question, and No passes without writing. Yes goes on only if
// the save succeeded; any other answer stops the command.
bool DocumentCommands::saveChangesPrompt(bool closing)
{
    if (m_services.state.docSaved)
        return true;
    // A save dialog cancelled earlier from the menu also leaves 1 here, and that must not count as
    // a cancel of this prompt.
    Flag2 = 0;
    MessageBoxRequest request;
    request.text = closing
                       ? text(QT_TRANSLATE_NOOP("zkr::DocumentCommands",
                                                "Do you wish to save the current diagram before closing?"))
                       : text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Do you wish to save the current diagram?"));
    request.title = closing ? text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Closing..."))
                            : text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Save Current Diagram?"));
    request.icon = MessageIcon::None;
    request.buttons = MessageButtons::YesNoCancel;
    const MessageAnswer answer = m_services.dialogs.messageBox(request);
    if (answer == MessageAnswer::No)
        return true;
    bool saved = false;
    if (answer == MessageAnswer::Yes) {
        // A document that has a name is written straight to it; one without a name goes through
        // the save dialog, which may set Flag2.
        saved = m_docFileName.empty() ? saveDiag(false) : saveDiag2(m_docFileName, false);
    }
    if (answer != MessageAnswer::Yes || Flag2 == 1) {
        Flag2 = 0;
        return false;
    }
    // A failed save has been reported; going on would throw the unsaved document away.
    return saved;
}

void DocumentCommands::resetTo(DiagramDocument document)
{
    m_services.writer.replace(std::move(document));
    m_services.window.clearCanvas();
    m_services.window.diagDraw();
}

// An untitled document with its first undo point.
void DocumentCommands::startHistory(bool saved)
{
    m_history.clearHistory();
    m_history.setUndoPoint();
    m_docFileName.clear();
    if (saved) {
        markSavedHere();
    } else {
        m_savedStateId = 0;  // no state of the new history is on disk
        updateSaved();
    }
    m_services.window.setWindowTitle(windowTitle());
}

void DocumentCommands::newDiag()
{
    if (!saveChangesPrompt())
        return;
    resetTo(emptyDocument(m_services.twipsPerPixel));
    startHistory(true);
    announceReplaced();
}

void DocumentCommands::newFromDocument(DiagramDocument document)
{
    resetTo(std::move(document));
    startHistory(false);
    announceReplaced();
}

bool DocumentCommands::newDiagFrom(DiagramDocument content)
{
    if (!saveChangesPrompt())
        return false;
    newFromDocument(std::move(content));
    return true;
}

void DocumentCommands::openDiag()
{
    if (!saveChangesPrompt())
        return;
    FileDialogRequest request;
    request.title = text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Open Tree Diagram"));
    request.filter = text(kFilter);
    request.filterIndex = 1;
    request.initialFolder = m_services.state.lastFolder;
    request.defaultExtension = "zkr";
    request.fileMustExist = true;
    const auto chosen = m_services.dialogs.openFile(request);
    if (!chosen || chosen->path.empty())
        return;
    // The prompt has been answered above, so confirm is false; true would ask a second time.
    openDiag2(chosen->path, false, false);
}

bool DocumentCommands::openDiag2(const std::string &filename, bool confirm, bool silent)
{
    const PathKind kind = pathKind(filename);
    if (kind == PathKind::Missing) {
        MessageBoxRequest request;
        request.text = text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "File %1 does not exist."), filename);
        request.title = text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Open Diagram"));
        request.icon = MessageIcon::Critical;
        request.buttons = MessageButtons::Ok;
        m_services.dialogs.messageBox(request);
        return false;
    }
    if (kind != PathKind::RegularFile) {
        // Said before the prompt: nothing the user answers there could make it readable.
        reportOpenFailure(filename, readRegularFile(filename, 0).failure.value_or(FileFailure{}));
        return false;
    }
    if (const auto refusal = diagramFileSizeRefusal(filename)) {
        reportOpenFailure(filename, *refusal);
        return false;
    }
    if (confirm && !saveChangesPrompt())
        return false;

    WaitPointer wait(m_services.window);
    if (!silent)
        m_services.status.statusHandler(StatusOpn,
                                        text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Opening %1"), filename));

    // Read into a fresh document: a rejected file leaves the current one exactly as it was.
    std::string fileBytes;
    ReadOutcome outcome = readDiagramFile(filename, emptyDocument(m_services.twipsPerPixel),
                                          m_services.twipsPerPixel, silent ? nullptr : &fileBytes);
    if (outcome.problem == ReadProblem::Unreadable) {
        reportOpenFailure(filename, outcome.failure);
        return false;
    }
    if (!outcome.ok()) {
        const ReadProblemReport report = readProblemReport(outcome.problem);
        m_services.problems.reportError(ProblemKind::Foreseen, report.number, report.description,
                                        "frmMain.openDiag2");
        m_services.status.statusHandler(StatusErr, report.statusText);
        return false;
    }
    m_services.writer.replace(std::move(outcome.document));
    m_services.window.diagDraw();
    if (!silent)
        releaseFreeMemory();

    if (!silent) {
        m_history.clearHistory();
        // The first snapshot is the file as it was read: it reads back as this very document,
        // without the document being written out again.
        m_openedBytes = std::move(fileBytes);
        m_history.setUndoPoint();
        m_openedBytes = std::string();
        m_docFileName = filename;
        m_services.state.lastFolder = folderOf(filename);
        markSavedHere();
        m_services.window.setWindowTitle(windowTitle());
        m_services.window.recentFileUsed(filename);
        m_services.status.statusHandler(StatusOk, "");
        announceReplaced();
    }
    return true;
}

void DocumentCommands::reportOpenFailure(const std::string &filename, const FileFailure &failure)
{
    const std::string description = filename + ": " + failure.description;
    m_services.problems.reportError(ProblemKind::Foreseen, failure.number, description,
                                    "frmMain.openDiag2");
    m_services.status.statusHandler(
        StatusErr, text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Error opening file: %1"), description));
}

// A cancelled dialog and a failed write both return false. Flag2 is set only for the cancel, which
// is how the prompt can tell them apart.
bool DocumentCommands::saveDiag(bool saveAs)
{
    std::string target;
    if (!m_docFileName.empty() && !saveAs) {
        target = m_docFileName;
    } else {
        FileDialogRequest request;
        request.title = text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Save Tree Diagram"));
        request.filter = text(kFilter);
        request.filterIndex = 1;
        request.initialFolder = m_services.state.lastFolder;
        request.defaultExtension = "zkr";
        request.confirmOverwrite = true;
        const auto chosen = m_services.dialogs.saveFile(request);
        if (!chosen || chosen->path.empty()) {
            Flag2 = 1;
            return false;
        }
        target = chosen->path;
    }
    return saveDiag2(target, false);
}

bool DocumentCommands::saveDiag2(const std::string &filename, bool silent)
{
    WaitPointer wait(m_services.window);
    if (!silent)
        m_services.status.statusHandler(StatusSav,
                                        text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Saving to %1 ..."), filename));

    int cutLines = 0;
    if (const auto failure = saveDiagramFile(filename, m_services.writer.document(), m_services.twipsPerPixel, &cutLines)) {
        // A save that fails is no fault of the program: say what failed and that nothing is
        // lost yet, instead of advising a restart.
        m_services.problems.reportError(
            ProblemKind::Foreseen, failure->number,
            text(QT_TRANSLATE_NOOP("zkr::DocumentCommands",
                                   "The diagram could not be saved to %1: %2\r\n"
                                   "It is still open, with its changes unsaved."),
                 displayName(filename), failure->description),
            "frmMain.saveDiag2");
        m_services.status.statusHandler(
            StatusErr,
            text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "Error saving diagram: %1"), failure->description));
        return false;
    }
    if (!silent) {
        m_docFileName = filename;
        m_services.state.lastFolder = folderOf(filename);
        markSavedHere();
        m_services.window.setWindowTitle(windowTitle());
        m_services.window.recentFileUsed(filename);
        m_services.status.statusHandler(StatusOk, "");
        if (cutLines > 0)
            m_services.status.statusHandler(
                StatusOk, text(QT_TRANSLATE_NOOP("zkr::DocumentCommands",
                                                 "Saved; %1 line(s) longer than 1000 characters stored "
                                                 "cut to 1000, their longest text shortened"),
                               std::to_string(cutLines)));
    }
    return true;
}

bool DocumentCommands::closeDiag()
{
    if (!saveChangesPrompt(true))
        return false;
    m_history.removeFolder();
    for (const auto &listener : m_closedListeners)
        listener();
    return true;
}

bool DocumentCommands::openRecovered(const std::string &content, const std::string &fileName)
{
    if (!openSnapshotContent(content))
        return false;
    releaseFreeMemory();
    m_history.clearHistory();
    m_history.setUndoPoint();
    m_docFileName = fileName;
    if (!fileName.empty())
        m_services.state.lastFolder = folderOf(fileName);
    m_savedStateId = 0;  // no state of the new history is on disk
    updateSaved();
    m_services.window.setWindowTitle(windowTitle());
    return true;
}

void DocumentCommands::startDocument(const std::string &commandLineFile)
{
    const bool missing = !commandLineFile.empty() && !diagramFileExists(commandLineFile);
    if (!commandLineFile.empty() && !missing && openDiag2(commandLineFile, false, false))
        return;
    resetTo(emptyDocument(m_services.twipsPerPixel));
    m_history.setUndoPoint();
    markSavedHere();
    // No message box at start-up, but the user learns why the diagram is empty.
    if (missing)
        m_services.status.statusHandler(
            StatusErr, text(QT_TRANSLATE_NOOP("zkr::DocumentCommands", "File %1 does not exist."), commandLineFile));
}

SnapshotBytes DocumentCommands::snapshotBytes()
{
    // A failure is reported by the history, which knows it is an undo step that failed, not a
    // save. No wait pointer: the bytes take a moment, and the disk is written in the background.
    if (!m_openedBytes.empty())
        return {std::move(m_openedBytes), std::nullopt};
    WriteOutcome content = writeDiagram(m_services.writer.document(), m_services.twipsPerPixel);
    if (!content.ok())
        return {std::string(), FileFailure{content.failure->number, content.failure->description}};
    return {std::move(content.bytes), std::nullopt};
}

bool DocumentCommands::openSnapshotContent(const std::string &content)
{
    WaitPointer wait(m_services.window);
    ReadOutcome outcome =
        readDiagram(content, emptyDocument(m_services.twipsPerPixel), m_services.twipsPerPixel);
    if (!outcome.ok())
        return false;
    m_services.writer.replace(std::move(outcome.document));
    m_services.window.diagDraw();
    return true;
}

bool DocumentCommands::openSnapshot(const std::string &path)
{
    // No prompt, as the step was asked for by undo or redo, and silent, so that name, title and
    // saved state stay.
    return openDiag2(path, false, true);
}

}  // namespace zkr
