#pragma once

#include "app/dialogs_proxy.h"
#include "app/error_reporter.h"
#include "app/menu_item_states.h"
#include "app/qt_common_dialogs.h"
#include "app/registry_settings.h"
#include "model/app_state.h"
#include "model/diagram_document.h"

#include <QMainWindow>

#include <memory>
#include <string>

class QScrollArea;

namespace zkr {

class DiagramCanvas;
namespace edit {
class DiagramEditing;
}
class DocumentCommands;
class KeyedMenu;
class MainStatusBar;
class PicCanvas;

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

    // Status line and error report, used by every command.
    void statusHandler(std::int32_t code, const std::string &message);
    std::int16_t reportError(ProblemKind kind, std::int32_t number, const std::string &description,
                             const std::string &source);

    // Check marks of menu items by key; an unknown key changes nothing and reads as false.
    void menubarItemStateSet(const std::string &itemName, bool state);
    bool menubarItemStateGet(const std::string &itemName);

    void diagDraw(int mode);

    AppState &state() { return m_state; }
    DiagramDocument &document() { return m_document; }
    SettingsStore &settings() { return m_settings; }
    CommonDialogs &dialogs() { return m_dialogs; }
    MenuItemStates &menuStates() { return *m_menuStates; }
    KeyedMenu *menu() const { return m_cMenu; }
    MainStatusBar *statusBarPanels() const { return m_statusBar; }
    DiagramCanvas &canvas() { return *m_canvas; }
    DocumentCommands &documents() { return *m_documents; }

    // The first document: the file named on the command line, or the default diagram.
    void startDocument(const std::string &commandLineFile);

    // Why the private working folder was refused at load, or empty when it is in use.
    const std::string &workingFolderProblem() const { return m_workingFolderProblem; }

    // Replaces the standard dialogs and message boxes, for tests that answer them.
    void setDialogs(CommonDialogs *dialogs);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    class DocumentWindowAdapter;

    void prepareWorkingFolder();

    AppState &m_state;
    DiagramDocument &m_document;
    std::string m_workingFolderProblem;

    RegistrySettings m_settings;
    std::unique_ptr<QtCommonDialogs> m_qtDialogs;
    DialogsProxy m_dialogs{nullptr};
    std::unique_ptr<ErrorReporter> m_reporter;

    MainStatusBar *m_statusBar = nullptr;
    KeyedMenu *m_cMenu = nullptr;
    std::unique_ptr<KeyedMenuItemStates> m_menuStates;

    QScrollArea *m_picHandler = nullptr;
    PicCanvas *m_picCanvas = nullptr;
    std::unique_ptr<DiagramCanvas> m_canvas;
    std::unique_ptr<DocumentWindowAdapter> m_documentWindow;
    std::unique_ptr<DocumentCommands> m_documents;
    std::unique_ptr<edit::DiagramEditing> m_editing;
};

}  // namespace zkr
