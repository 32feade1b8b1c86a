#include "app/frm_main.h"

#include "app/guarded.h"
#include "app/mdl_identifiers.h"

#include <QApplication>
#include <QCursor>
#include <QScrollArea>

namespace zkr {

FrmMain::FrmMain(AppState &state, DiagramDocument &document, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_document(document)
{
    setWindowTitle(QStringLiteral("Zelkora"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    m_picHandler = new QScrollArea(this);
    m_picHandler->setObjectName(QStringLiteral("picHandler"));
    m_picHandler->setFrameShape(QFrame::NoFrame);
    m_picHandler->setBackgroundRole(QPalette::Window);
    setCentralWidget(m_picHandler);
}

FrmMain::~FrmMain() = default;

void FrmMain::load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    guarded([&] { m_state.errorReportFlags = 15; });
    guarded([&] { prepareWorkingFolder(); });
    QApplication::restoreOverrideCursor();
}

void FrmMain::prepareWorkingFolder()
{
    // Leftover undo snapshots of an earlier run are removed; a missing folder is created.
    if (m_state.tempFolder.empty())
        return;
    if (ensurePrivateFolder(m_state.tempFolder).empty())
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

}  // namespace zkr
