#pragma once

#include "app/dialogs_proxy.h"
#include "app/error_reporter.h"
#include "app/export/export_choices_dialog.h"
#include "app/menu_item_states.h"
#include "app/qt_common_dialogs.h"
#include "app/registry_settings.h"
#include "app/shellui/command_dispatch.h"
#include "app/shellui/recent_files.h"
#include "app/step_failure_report.h"
#include "services/app_state.h"
#include "core/model/document_writer.h"
#include "core/render/render_mode.h"

#include <QMainWindow>

#include <memory>
#include <string>

class QScrollArea;

namespace zkr {

class BandContainer;
class ButtonToolbar;
class CanvasOutput;
class DiagramCanvas;
class DiagramOutput;
class DocumentCommands;
class ExperimentCommands;
class GrowToFitOption;
class KeyedMenu;
class MainStatusBar;
class BranchMarks;
class CountParts;
class OutcomeExport;
class OutcomePanel;
class OutcomeTracker;
class PathHighlight;
class QuestionsPanel;
class PathEndOptions;
class WorksheetParts;
class PicCanvas;
class ViewOptions;
class ZoomOption;
class WindowLayout;
namespace edit {
class DiagramEditing;
}

// The main window: the composition root that owns the widgets and the services and wires the
// parts of the program together. The behaviour lives with the parts; this class hands on.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    FrmMain(AppState &state, DiagramDocument &document, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The loading steps of the main window, each guarded so that a failing one is skipped.
    void load();

    // Brings the window to the front, restoring it first when it was minimised.
    void bringToFront();

    // The first document: the file named on the command line, or the default diagram.
    void startDocument(const std::string &commandLineFile);

    // A later start of the program asked this copy to come to the front and, when file is not
    // empty, to open it as a recent file opens (the save-changes prompt first). While a modal
    // window is up, or before the first document is made, the file waits its turn.
    void laterStartRequest(const std::string &file);

    // Status line and error report, used by every command.
    void statusHandler(std::int32_t code, const std::string &message);
    // The same, once the command running now has ended, so that its redraw does not hide it.
    void noticeLater(std::int32_t code, const std::string &message);
    std::int16_t reportError(ProblemKind kind, std::int32_t number, const std::string &description,
                             const std::string &source);

    // Check marks of menu items by key; an unknown key changes nothing and reads as false.
    void menubarItemStateSet(const std::string &itemName, bool state);
    bool menubarItemStateGet(const std::string &itemName);

    // The menu component's click event: runs the item's command; failures stop here.
    void m_cMenu_Click(int itemNumber);

    void diagDraw(RenderMode mode);

    // Ends the edit in the focused in-place editor as leaving it would (its undo point, the
    // document changed); every command runs this first.
    void endCurrentEdit();

    // Refresh (F5): leaves the print view and draws the edit view.
    void refresh();
    // Preview as output: the print view, with its status message and check mark.
    void viewPrint();

    AppState &state() { return m_state; }
    const DiagramDocument &document() const { return m_document; }
    // The one way to change the document; every part that shows it follows its reports.
    DocumentWriter &writer() { return m_writer; }
    SettingsStore &settings() { return m_settings; }
    CommonDialogs &dialogs() { return m_dialogs; }
    MenuItemStates &menuStates() { return *m_menuStates; }
    KeyedMenu *menu() const { return m_cMenu; }
    ButtonToolbar *toolBar() const { return m_toolBar; }
    BandContainer *bands() const { return m_cReBar; }
    MainStatusBar *statusBarPanels() const { return m_statusBar; }
    QScrollArea *picHandler() const { return m_picHandler; }
    PicCanvas *picCanvas() const { return m_picCanvas; }
    DiagramCanvas &canvas() { return *m_canvas; }
    DocumentCommands &documents() { return *m_documents; }
    DiagramOutput &output() { return *m_output; }
    RecentFiles &recentFiles() { return m_recentFiles; }
    OutcomeTracker &outcomes() { return *m_outcomeTracker; }
    ExperimentCommands &experiments() { return *m_experiments; }
    OutcomePanel *outcomePanel() const { return m_outcomePanel; }
    CountParts *countParts() const { return m_countParts.get(); }
    BranchMarks *branchMarks() const { return m_branchMarks; }
    QuestionsPanel *questionsPanel() const { return m_questionsPanel; }
    PathHighlight *pathHighlight() const { return m_pathHighlight; }
    const CommandRegistry &commands() const { return m_commands; }

    // Why the private working folder was refused at load, or empty when it is in use.
    const std::string &workingFolderProblem() const { return m_workingFolderProblem; }

    // Replaces the standard dialogs and message boxes, for tests that answer them.
    void setDialogs(CommonDialogs *dialogs);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    class DocumentWindowAdapter;

    void prepareWorkingFolder();
    void buildMenusAndBars();
    void createDocumentParts();
    void connectCommands();
    void fillDataMenus();
    void createOutcomeParts();
    void showOutcomePanel(bool shown);
    void stopFollowingOutcomePanel();
    void createQuestionParts();
    // The counts out of N and the typing of frequency trees.
    void createCountParts();
    void createZoomPart();
    std::string examplesFolder() const;

    void openWaitingFile();

    AppState &m_state;
    DiagramDocument &m_document;
    DocumentWriter m_writer{m_document};
    bool m_documentStarted = false;
    std::string m_waitingFile;
    std::string m_workingFolderProblem;

    RegistrySettings m_settings;
    std::unique_ptr<QtCommonDialogs> m_qtDialogs;
    DialogsProxy m_dialogs{nullptr};
    QtExportChoicesDialog m_exportChoices{this};
    std::unique_ptr<ErrorReporter> m_reporter;
    std::unique_ptr<StepFailureReport> m_stepFailureReport;
    RecentFiles m_recentFiles;

    QWidget *m_client = nullptr;
    BandContainer *m_cReBar = nullptr;
    ButtonToolbar *m_toolBar = nullptr;
    MainStatusBar *m_statusBar = nullptr;
    KeyedMenu *m_cMenu = nullptr;
    std::unique_ptr<KeyedMenuItemStates> m_menuStates;
    QScrollArea *m_picHandler = nullptr;
    PicCanvas *m_picCanvas = nullptr;
    std::unique_ptr<WindowLayout> m_layout;

    std::unique_ptr<DiagramCanvas> m_canvas;
    std::unique_ptr<DocumentWindowAdapter> m_documentWindow;
    std::unique_ptr<DocumentCommands> m_documents;
    std::unique_ptr<edit::DiagramEditing> m_editing;
    std::unique_ptr<CanvasOutput> m_canvasOutput;
    std::unique_ptr<DiagramOutput> m_output;
    std::unique_ptr<ViewOptions> m_viewOptions;
    std::unique_ptr<OutcomeTracker> m_outcomeTracker;
    std::unique_ptr<PathEndOptions> m_pathEndOptions;
    std::unique_ptr<WorksheetParts> m_worksheet;
    std::unique_ptr<ZoomOption> m_zoom;
    std::unique_ptr<GrowToFitOption> m_growToFit;
    std::unique_ptr<OutcomeExport> m_outcomeExport;
    std::unique_ptr<ExperimentCommands> m_experiments;
    std::unique_ptr<CountParts> m_countParts;
    OutcomePanel *m_outcomePanel = nullptr;
    BranchMarks *m_branchMarks = nullptr;
    QuestionsPanel *m_questionsPanel = nullptr;
    PathHighlight *m_pathHighlight = nullptr;
    CommandRegistry m_commands;
};

}  // namespace zkr
