#include "app/frm_main.h"

#include "app/guarded.h"
#include "app/main_status_bar.h"
#include "app/mdl_identifiers.h"
#include "controls/menu/keyed_menu.h"
#include "render/canvas/diagram_canvas.h"
#include "render/canvas/editor_factories.h"
#include "render/canvas/pic_canvas.h"

#include "document/document_commands.h"
#include "document/document_window.h"
#include "edit/diagram_editing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>

namespace zkr {

// What the document commands ask of the window, handed on to the window's parts.
class FrmMain::DocumentWindowAdapter : public DocumentWindow {
public:
    explicit DocumentWindowAdapter(FrmMain &window) : m_window(window) {}
    void diagDraw(int mode) override { m_window.diagDraw(mode); }
    void clearCanvas() override
    {
        if (m_window.m_canvas)
            m_window.m_canvas->clearCanvas();
    }
    void setWindowTitle(const std::string &title) override
    {
        m_window.setWindowTitle(QString::fromStdString(title));
    }
    void setWaitPointer(bool waiting) override
    {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    void recentFileUsed(const std::string &) override {}
    void undoButtonsEnabled(bool, bool) override {}

private:
    FrmMain &m_window;
};

FrmMain::FrmMain(AppState &state, DiagramDocument &document, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_document(document)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zelkora"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    m_qtDialogs = std::make_unique<QtCommonDialogs>(this);
    m_dialogs.setTarget(m_qtDialogs.get());
    m_reporter = std::make_unique<ErrorReporter>(m_dialogs, m_state);

    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);

    m_picHandler = new QScrollArea(this);
    m_picHandler->setObjectName(QStringLiteral("picHandler"));
    m_picHandler->setFrameShape(QFrame::NoFrame);
    m_picHandler->setBackgroundRole(QPalette::Window);
    m_picHandler->setWidgetResizable(false);
    m_picCanvas = new PicCanvas;
    m_picCanvas->setObjectName(QStringLiteral("picCanvas"));
    m_picHandler->setWidget(m_picCanvas);
    setCentralWidget(m_picHandler);
}

FrmMain::~FrmMain() = default;

void FrmMain::setDialogs(CommonDialogs *dialogs)
{
    m_dialogs.setTarget(dialogs ? dialogs : m_qtDialogs.get());
}

void FrmMain::load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    guarded([&] { m_state.errorReportFlags = 15; });
    guarded([&] { prepareWorkingFolder(); });
    guarded([&] {
        m_cMenu = new KeyedMenu(this);
        m_cMenu->attach(this);
        m_menuStates = std::make_unique<KeyedMenuItemStates>(m_cMenu);
    });
    guarded([&] {
        CanvasServices services{m_statusBar, m_reporter.get(), &m_settings, m_menuStates.get()};
        m_canvas = std::make_unique<DiagramCanvas>(m_picCanvas, &m_document, &m_state, services,
                                                   captionEditorFactory(), probabilityEditorFactory(),
                                                   screenTwipsPerPixel());
    });
    guarded([&] {
        m_documentWindow = std::make_unique<DocumentWindowAdapter>(*this);
        const TwipsPerPixel tpp = screenTwipsPerPixel();
        m_documents = std::make_unique<DocumentCommands>(DocumentServices{
            m_document, m_state, *m_statusBar, *m_reporter, m_dialogs, *m_menuStates, *m_documentWindow, tpp});
    });
    guarded([&] {
        // The pointer on the canvas and the editors' handlers.
        m_editing = std::make_unique<edit::DiagramEditing>(edit::EditServices{
            .document = &m_document, .state = &m_state, .canvas = m_canvas.get(),
            .status = m_statusBar, .menu = m_menuStates.get(), .dialogs = &m_dialogs,
            .problems = m_reporter.get(),
            .setUndoPoint = [this] { m_documents->history().setUndoPoint(); },
            .setDebugPoint = [this](const std::string &label) {
                m_documents->debugSnapshots().setDebugPoint(label);
            }});
    });
    guarded([&] { m_picHandler->ensureVisible(0, 0); });
    guarded([&] { statusHandler(StatusOk, ""); });
    QApplication::restoreOverrideCursor();
}

void FrmMain::prepareWorkingFolder()
{
    // Leftover undo snapshots of an earlier run are removed; a missing folder is created. A folder
    // that is not private to this user is never used: the program then runs without history.
    if (m_state.tempFolder.empty())
        return;
    m_workingFolderProblem = ensurePrivateFolder(m_state.tempFolder);
    if (m_workingFolderProblem.empty())
        deleteFilesIn(m_state.tempFolder);
    else
        m_state.tempFolder.clear();
}

void FrmMain::bringToFront()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
}

void FrmMain::statusHandler(std::int32_t code, const std::string &message)
{
    m_statusBar->statusHandler(code, message);
}

std::int16_t FrmMain::reportError(ProblemKind kind, std::int32_t number, const std::string &description,
                                  const std::string &source)
{
    return m_reporter->reportError(kind, number, description, source);
}

void FrmMain::menubarItemStateSet(const std::string &itemName, bool state)
{
    if (m_menuStates)
        m_menuStates->menubarItemStateSet(itemName, state);
}

bool FrmMain::menubarItemStateGet(const std::string &itemName)
{
    return m_menuStates && m_menuStates->menubarItemStateGet(itemName);
}

void FrmMain::startDocument(const std::string &commandLineFile)
{
    if (m_documents)
        m_documents->startDocument(commandLineFile.empty() ? commandLineFile : longPathName(commandLineFile));
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // The prompt may keep the window open; closing also removes the working folder.
    if (m_documents && !m_documents->closeDiag()) {
        event->ignore();
        return;
    }
    event->accept();
}

void FrmMain::diagDraw(int mode)
{
    if (m_canvas)
        m_canvas->diagDraw(mode);
}

}  // namespace zkr
