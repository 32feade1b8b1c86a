/*
 * Builds the main window, joins its parts and routes commands and requests to them. The
 * constructor makes what is needed at once (dialogs, error reporting, status bar, drawing
 * surface), and load() then creates the rest in an order where later parts use the pointers of
 * earlier ones. Commands are registered by name in m_commands; menu clicks and toolbar buttons end
 * the current edit and then look their command up there. Parts that follow the document get its
 * changes from m_writer, and redraws go through diagDraw. startDocument lets files requested by
 * later starts be opened, and closeEvent ends the document before the window may close.
 */
#include "app/worksheet/worksheet_parts.h"
#include "app/frm_main.h"
#include "app/paper_palette.h"

#include "app/association/file_association.h"
#include "app/counts/cases_n_dialog.h"
#include "app/counts/count_parts.h"
#include "app/experiment/experiment_commands.h"
#include "app/editopts/grow_to_fit_option.h"
#include "core/base/guarded.h"
#include "app/main_status_bar.h"
#include "app/mdl_identifiers.h"
#include "app/outcomes/branch_check_panel.h"
#include "app/outcomes/branch_marks.h"
#include "app/outcomes/caption_row_link.h"
#include "app/outcomes/outcome_panel.h"
#include "app/outcomes/outcome_tracker.h"
#include "app/questions/event_chooser.h"
#include "app/questions/path_highlight.h"
#include "app/questions/questions_panel.h"
#include "app/questions/reverse_tree_command.h"
#include "app/questions/two_way_dialog.h"
#include "app/registry_store.h"
#include "app/shellui/band_container.h"
#include "app/shellui/button_toolbar.h"
#include "app/shellui/icon_strip.h"
#include "app/shellui/menu_tree.h"
#include "app/shellui/window_accessibility.h"
#include "app/shellui/window_layout.h"
#include "app/viewopts/path_end_options.h"
#include "app/viewopts/view_options.h"
#include "app/viewopts/zoom_option.h"
#include "app/windows/frm_about.h"
#include "app/windows/help_file.h"
#include "app/windows/help_window.h"
#include "app/windows/mdl_open_browser.h"
#include "controls/menu/keyed_menu.h"
#include "document/document_commands.h"
#include "edit/diagram_editing.h"
#include "edit/keyboard_editing.h"
#include "document/document_window.h"
#include "output/canvas_output.h"
#include "output/diagram_output.h"
#include "output/outcome_export.h"
#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"
#include "view/wait_pointer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <list>
#include <QTimer>

#include <utility>

namespace zkr {

namespace {
// Only marked for translation here; viewPrint translates it when it is shown, so the language in
// force at that moment counts.
const char *const kPrintViewMessage = QT_TRANSLATE_NOOP(
    "zkr::FrmMain", "Displaying diagram in Print view. Click on the diagram or Refresh (F5) to return to edit mode.");
const char *const kShowOutcomesSetting = "viewOutcomes";
}

// What the document commands ask of the window, handed on to the window's parts.
class FrmMain::DocumentWindowAdapter : public DocumentWindow {
public:
    explicit DocumentWindowAdapter(FrmMain &window) : m_window(window) {}
    void diagDraw() override { m_window.diagDraw(RenderMode::EditView); }
    void clearCanvas() override
    {
        if (m_window.m_canvas)
            m_window.m_canvas->clearCanvas();
    }
    void setWindowTitle(const std::string &title) override
    {
        // The desktop shows its unsaved marker where "[*]" stands.
        m_window.setWindowTitle(QString::fromStdString(title) + QStringLiteral("[*]"));
    }
    // Calls may nest: each true adds a WaitPointer and each false removes the latest, so true,
    // true, false still leaves one. A false with none open is ignored. A list constructs each
    // object in place and does not move it afterwards.
    void setWaitPointer(bool waiting) override
    {
        if (waiting)
            m_waits.emplace_back();
        else if (!m_waits.empty())
            m_waits.pop_back();
    }
    // The menu is rebuilt at once, so that its entries keep matching the list from which
    // openRecent takes a path by position.
    void recentFileUsed(const std::string &path) override
    {
        m_window.m_recentFiles.addRecentFile(QString::fromStdString(path));
        if (m_window.m_cMenu)
            m_window.m_recentFiles.buildRecentFilesMenu(*m_window.m_cMenu, m_window.font());
    }
    void undoButtonsEnabled(bool undoEnabled, bool redoEnabled) override
    {
        if (m_window.m_toolBar)
            m_window.m_toolBar->setUndoRedoEnabled(undoEnabled, redoEnabled);
    }
    void notice(std::int32_t code, const std::string &text) override { m_window.noticeLater(code, text); }

private:
    FrmMain &m_window;
    std::list<WaitPointer> m_waits;  // one for each open setWaitPointer(true)
};

FrmMain::FrmMain(AppState &state, DiagramDocument &document, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_document(document)
{
    leaveHiddenDocksOutOfAccessibility();
    setObjectName(QStringLiteral("frmMain"));
    // The unsaved marker has its place from the start, as every later title has.
    setWindowTitle(QStringLiteral("Zelkora[*]"));

    m_qtDialogs = std::make_unique<QtCommonDialogs>(this);
    // The parts are given m_dialogs, not the Qt dialogs themselves, so that setDialogs can change
    // the target later without telling each of them.
    m_dialogs.setTarget(m_qtDialogs.get());
    m_reporter = std::make_unique<ErrorReporter>(m_dialogs, m_state);
    m_stepFailureReport = std::make_unique<StepFailureReport>(*m_reporter);

    // The window lays out its own stack of bands, viewport and status bar.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    m_statusBar = new MainStatusBar(m_client);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    // The handler is shared by the whole class and holds this window, so the destructor takes it
    // out again. Its notices go through noticeLater, so the status line exists before it can be
    // used.
    RegistryStore::setNoticeHandler([this](std::int32_t code, const std::string &text) { noticeLater(code, text); });

    m_picHandler = new QScrollArea(m_client);
    m_picHandler->setObjectName(QStringLiteral("picHandler"));
    m_picHandler->setFrameShape(QFrame::NoFrame);
    // Only the diagram area is paper; bars and status line keep the desktop's colours.
    m_picHandler->viewport()->setPalette(paperPalette(palette()));
    m_picHandler->viewport()->setAutoFillBackground(true);
    // The surface is a plain child of the viewport and is not handed to setWidget here;
    // WindowLayout later receives both and works with them as separate parts.
    m_picCanvas = new PicCanvas(m_picHandler->viewport());
    m_picCanvas->setObjectName(QStringLiteral("picCanvas"));
}

FrmMain::~FrmMain()
{
    // The handler holds this window and must not be called once the window is being taken apart.
    RegistryStore::setNoticeHandler({});
    // The dock goes before the tracker it reads, which as a member dies before the widgets.
    stopFollowingOutcomePanel();
    // The questions panel goes before the outcome panel, because its callback reads the selected
    // leaves from there.
    delete m_questionsPanel;
    delete m_outcomePanel;
}

// Cuts the connections from the dock's toggle action to this window, among them the one that
// writes the viewOutcomes setting. Without this, hiding the dock at closing would store "0" over
// an open panel. Both closeEvent and the destructor call it; a second call finds nothing left to
// disconnect.
void FrmMain::stopFollowingOutcomePanel()
{
    // Closing the window hides the dock too; that is no choice of the user's to remember.
    if (m_outcomePanel)
        disconnect(m_outcomePanel->toggleViewAction(), nullptr, this, nullptr);
}

// A null pointer brings back the window's own Qt dialogs.
void FrmMain::setDialogs(CommonDialogs *dialogs)
{
    m_dialogs.setTarget(dialogs ? dialogs : m_qtDialogs.get());
}

// The order of the steps matters. The menus come first because later parts take m_menuStates, and
// m_layout is made with them; the document parts supply the canvas, m_documents and m_editing; the
// outcome parts supply the panel and the export that the count parts take. Commands are connected
// when their owners exist. The null checks further down allow for a part that has not been made.
void FrmMain::load()
{
    const WaitPointer wait;
    guarded([&] { m_state.errorReportFlags = 15; });
    guarded([&] { prepareWorkingFolder(); });
    guarded([&] { buildMenusAndBars(); });
    guarded([&] { createDocumentParts(); });
    guarded([&] { createOutcomeParts(); });
    guarded([&] { createQuestionParts(); });
    guarded([&] { createCountParts(); });
    guarded([&] { createZoomPart(); });
    guarded([&] { connectCommands(); });
    // Restoring comes after the parts are made, since the callbacks of the view options reach the
    // bars, the layout and the canvas.
    guarded([&] {
        if (m_viewOptions)
            m_viewOptions->restoreViewOptions();
    });
    guarded([&] {
        m_recentFiles.loadRecentFiles();
        if (m_cMenu)
            m_recentFiles.buildRecentFilesMenu(*m_cMenu, font());
    });
    guarded([&] { fillDataMenus(); });
    guarded([&] { m_picCanvas->move(0, 0); });
    guarded([&] { statusHandler(StatusOk, ""); });
}

void FrmMain::prepareWorkingFolder()
{
    // Leftover undo snapshots of an earlier run are removed; a missing folder is created. A folder
    // that is not private to this user is never used: the program then runs without history.
    if (m_state.tempFolder.empty())
        return;
    // An empty text means the folder can be used; any other text is kept as the problem. This runs
    // before the document parts are made, so they find the final path in m_state, which they share
    // by reference.
    m_workingFolderProblem = ensurePrivateFolder(m_state.tempFolder);
    if (m_workingFolderProblem.empty())
        deleteFilesIn(m_state.tempFolder);
    else
        m_state.tempFolder.clear();
}

void FrmMain::buildMenusAndBars()
{
    m_cMenu = new KeyedMenu(this);
    m_cMenu->attach(this);
    // Made before the options that take it. Until this line has run, menubarItemStateSet does
    // nothing and menubarItemStateGet answers false.
    m_menuStates = std::make_unique<KeyedMenuItemStates>(m_cMenu);
    guarded([&] { m_cMenu->setImageList(IconStrip::imageList()); });
    guarded([&] { buildMenuTree(*m_cMenu, isAssociated(m_state)); });
    m_growToFit = std::make_unique<GrowToFitOption>(m_settings, *m_menuStates);
    m_growToFit->restore();

    m_toolBar = new ButtonToolbar;
    m_toolBar->followMenu(*m_cMenu);
    m_cReBar = new BandContainer(m_client);
    m_cReBar->setObjectName(QStringLiteral("cReBar"));
    m_cReBar->addBand(QStringLiteral("MenuBar"), m_cMenu->menuBarBand());
    m_cReBar->addBand(QStringLiteral("ToolBar"), m_toolBar);

    // The layout takes the band container made just above together with the widgets from the
    // constructor, so it can only be made once the bars exist.
    m_layout = std::make_unique<WindowLayout>(
        WindowLayout::Parts{m_client, m_cReBar, m_picHandler, m_statusBar, m_picCanvas}, screenTwipsPerPixel());
    m_layout->install();
}

void FrmMain::createDocumentParts()
{
    const TwipsPerPixel tpp = screenTwipsPerPixel();
    CanvasServices canvasServices{m_statusBar, m_reporter.get()};
    m_canvas = std::make_unique<DiagramCanvas>(m_picCanvas, &m_document, &m_state, canvasServices,
                                               captionEditorFactory(), probabilityEditorFactory(), tpp);
    m_canvas->follow(m_writer);
    // Any edit view ends the print view, whichever command drew it.
    connect(m_canvas.get(), &DiagramCanvas::drawn, this, [this](RenderMode mode) {
        if (mode == RenderMode::EditView)
            menubarItemStateSet("mnuViewPrint", false);
    });

    // DocumentCommands takes a reference to the adapter, so the adapter is made first.
    m_documentWindow = std::make_unique<DocumentWindowAdapter>(*this);
    m_documents = std::make_unique<DocumentCommands>(DocumentServices{
        m_writer, m_state, *m_statusBar, *m_reporter, m_dialogs, *m_menuStates, *m_documentWindow, tpp});

    // Qt shows the marker at "[*]" in the title while the window counts as modified, hence the
    // reversed flag.
    m_documents->onSavedChanged([this](bool saved) { setWindowModified(!saved); });
    // The callbacks look up m_documents and m_growToFit when they are called and hold no copy of
    // the pointers. Edits therefore share one undo history and one changed state with the document
    // commands.
    m_editing = std::make_unique<edit::DiagramEditing>(edit::EditServices{
        .writer = &m_writer, .state = &m_state, .canvas = m_canvas.get(), .status = m_statusBar,
        .menu = m_menuStates.get(), .dialogs = &m_dialogs, .problems = m_reporter.get(),
        .setUndoPoint = [this] { m_documents->history().setUndoPoint(); },
        .markChanged = [this] { m_documents->markChanged(); },
        .setDebugPoint = [this](const std::string &label) { m_documents->debugSnapshots().setDebugPoint(label); },
        .growToFit = [this] { return m_growToFit->on(); }});

    m_canvasOutput = std::make_unique<CanvasOutput>(*m_canvas, m_document);
    m_output = std::make_unique<DiagramOutput>(
        OutputServices{*m_canvasOutput, *m_statusBar, *m_reporter, m_dialogs, m_state, m_settings, m_exportChoices});

    // The view options hold no widgets: they change bands, status bar, layout and guidelines
    // through these callbacks, which are matched to the services by position, so their order must
    // stay as it is.
    m_viewOptions = std::make_unique<ViewOptions>(ViewOptionsServices{
        m_writer, m_state, m_settings, *m_menuStates,
        [this]() -> CommonDialogs * { return &m_dialogs; },
        [this] { m_documents->history().setUndoPoint(); },
        [this](RenderMode mode) { diagDraw(mode); },
        [this](bool visible) { m_cReBar->setBandVisible(QStringLiteral("MenuBar"), visible); },
        [this](bool visible) { m_cReBar->setBandVisible(QStringLiteral("ToolBar"), visible); },
        [this](bool visible) { m_statusBar->setVisible(visible); },
        [this] { m_layout->layOut(); },
        [this](bool shown) { m_canvas->setGuidelines(shown); },
        [this] { m_documents->markChanged(); }});
    // A drawing that did not complete is not reported to the view options.
    connect(m_canvas.get(), &DiagramCanvas::drawn, this, [this] {
        if (m_canvas->drawingCompleted())
            m_viewOptions->drawingEnded();
    });
}

void FrmMain::createOutcomeParts()
{
    // The tracker comes first because the check panel, the branch marks and the outcome panel
    // below each take a reference to it.
    m_outcomeTracker = std::make_unique<OutcomeTracker>(m_document);
    m_outcomeTracker->follow(m_writer);
    m_statusBar->addPermanentWidget(new BranchCheckPanel(*m_outcomeTracker, m_statusBar));
    m_branchMarks = new BranchMarks(*m_outcomeTracker, *m_canvas, this);

    m_outcomePanel = new OutcomePanel(*m_outcomeTracker, this);
    // Hidden before the toggle action is connected below, so this cannot write "0" over the saved
    // choice before it is read.
    m_outcomePanel->hide();
    addDockWidget(Qt::RightDockWidgetArea, m_outcomePanel);
    new CaptionRowLink(*m_outcomePanel, *m_canvas, m_outcomePanel);
    // The check mark follows the dock however it is shown or closed.
    connect(m_outcomePanel->toggleViewAction(), &QAction::toggled, this, [this](bool shown) {
        menubarItemStateSet("mnuViewOutcomes", shown);
        m_settings.writeSetting(kShowOutcomesSetting, shown ? "1" : "0");
    });
    // Only a stored "1" opens the panel; any other value leaves it hidden. As the action is
    // already connected, opening it here writes the same "1" back.
    showOutcomePanel(m_settings.readSetting(kShowOutcomesSetting, "0") == "1");

    m_outcomeExport = std::make_unique<OutcomeExport>(m_document, *m_statusBar, *m_reporter,
                                                      m_dialogs, m_state);

    // The redraw keeps the view that is on show: changing the path ends in print view draws the
    // print view again instead of returning to edit mode.
    m_pathEndOptions = std::make_unique<PathEndOptions>(PathEndOptionsServices{
        m_settings, *m_menuStates, [this](PathEnds shown) { m_canvas->setPathEnds(shown); },
        [this] { diagDraw(m_canvas->inViewPrint() ? RenderMode::PrintView : RenderMode::EditView); }});
    m_pathEndOptions->restore();

    m_worksheet = std::make_unique<WorksheetParts>(WorksheetServices{
        m_writer, *m_canvas, *m_canvasOutput, m_settings, *m_menuStates, *m_statusBar, *m_reporter, m_dialogs, m_state,
        [this] { m_documents->history().setUndoPoint(); }, [this] { diagDraw(RenderMode::EditView); },
        [this] { m_editing->keyboardEditing().toggleGap(); }, this});
    m_worksheet->restore();
    // A version chosen while exporting is passed on to the worksheet parts, which also serve the
    // version commands of the window.
    m_output->onVersionChosen([this](const SheetOptions &sheet) { m_worksheet->chooseVersion(sheet); });
}

void FrmMain::createZoomPart()
{
    auto *factor = new QLabel(m_statusBar);
    factor->setObjectName(QStringLiteral("zoomFactor"));
    m_statusBar->addPermanentWidget(factor);
    m_zoom = std::make_unique<ZoomOption>(ZoomOptionServices{
        m_settings,
        [this](int percent, const ZoomAnchor *anchor) {
            // The zoom arrives in percent and is used as a factor, so 150 becomes 1.5. The old
            // factor is read before setZoom replaces it, because the layout needs both to rescale
            // the surface.
            const double before = m_canvas->zoom().factor, after = percent / 100.0;
            m_canvas->setZoom(ViewZoom{after});
            // The point is passed on only when there is an anchor; otherwise the layout gets a
            // null pointer, not the position 0, 0.
            const QPoint at = anchor ? QPoint(anchor->x, anchor->y) : QPoint();
            m_layout->zoomSurface(before, after, anchor ? &at : nullptr);
            // While the window loads, its first drawing comes later.
            if (m_picCanvas->isVisible())
                diagDraw(m_canvas->inViewPrint() ? RenderMode::PrintView : RenderMode::EditView);
        },
        [this] {
            // The document's size, with the pixel the surface stands off the viewport's edge.
            const TwipsPerPixel tpp = m_canvas->twipsPerPixel();
            const QSize room = m_layout->viewportSize();
            // Width and height in twips become pixels, plus one pixel at each side. With 15 twips
            // per pixel, 9000 by 6000 gives 602 by 402; in a viewport of 903 by 450 the ratios are
            // 1.5 and about 1.119, so the height decides and the result is 111. Rounding up to 112
            // would need more than 450 pixels.
            const double w = m_document.width / tpp.x + 2, h = m_document.height / tpp.y + 2;
            return int(std::floor(100 * std::min(room.width() / w, room.height() / h)));
        },
        [factor](const std::string &text) { factor->setText(QString::fromStdString(text)); }});
    // The pointer position travels with the wheel step as the anchor, and comes back to the
    // callback above when the zoom changes.
    connect(m_layout.get(), &WindowLayout::zoomWheel, this, [this](int notches, QPoint at) {
        m_zoom->wheel(notches, ZoomAnchor{at.x(), at.y()});
    });
    m_zoom->restore();
}

void FrmMain::createQuestionParts()
{
    // All the questions' wiring is here: the panel and the highlight follow the writer's
    // reports, and clear when New or Open puts another document in place.
    m_questionsPanel = new QuestionsPanel(m_document, [this] {
        return m_outcomePanel ? m_outcomePanel->selectedLeaves() : std::vector<int>{};
    }, this);
    m_questionsPanel->hide();
    addDockWidget(Qt::RightDockWidgetArea, m_questionsPanel);
    m_pathHighlight = new PathHighlight(m_document, *m_canvas, this);
    // Changes made through the writer reach the panel here, while a document put in place as a
    // whole is reported by onReplaced below.
    m_writer.listen([this](const DocumentChange &) { m_questionsPanel->documentChanged(); });
    m_documents->onReplaced([this] {
        if (m_questionsPanel)
            m_questionsPanel->documentReplaced();
    });
    // A change of event A redraws the highlighted paths; an empty event clears them, so nothing
    // stays highlighted for a panel that is not visible. The separate signal eventAChosen selects
    // the matching rows in the outcome panel.
    connect(m_questionsPanel, &QuestionsPanel::eventAChanged, this, [this](const OutcomeEvent &outcomes) {
        m_pathHighlight->show(m_questionsPanel->isVisible() ? outcomes : OutcomeEvent{});
    });
    connect(m_questionsPanel, &QuestionsPanel::eventAChosen, this,
            [this](const OutcomeEvent &outcomes) { m_outcomePanel->selectLeaves(outcomes); });
    connect(m_questionsPanel->toggleViewAction(), &QAction::toggled, this, [this](bool shown) {
        menubarItemStateSet("mnuViewQuestions", shown);
        m_pathHighlight->show(shown ? m_questionsPanel->outcomesOfA() : OutcomeEvent{});
    });

    m_commands.add(QStringLiteral("mnuViewQuestions"), [this] {
        // isHidden tells whether the dock itself was hidden. isVisible would also be false while
        // the main window is not shown, and the command would then open a panel that is already
        // open.
        const bool shown = m_questionsPanel->isHidden();
        m_questionsPanel->setVisible(shown);
        if (shown)
            m_questionsPanel->eventA().expressionEdit()->setFocus(Qt::OtherFocusReason);
        menubarItemStateSet("mnuViewQuestions", shown);
        m_pathHighlight->show(shown ? m_questionsPanel->outcomesOfA() : OutcomeEvent{});
    });
    // The reversed tree is moved into newDiagFrom and becomes a new document; the current one is
    // only handed over as the source.
    m_commands.add(QStringLiteral("mnuReverseTree"), [this] {
        reverseTreeCommand({m_document, m_dialogs, screenTwipsPerPixel(), m_canvas->printViewOptions(),
                            [this](DiagramDocument tree) { return m_documents->newDiagFrom(std::move(tree)); }});
    });
    // The count parts are made after this function has run, so they are looked up when the command
    // is used. Without them the table gets no number of cases.
    m_commands.add(QStringLiteral("mnuTwoWayTable"), [this] {
        showTwoWayTable(m_document, {*m_statusBar, *m_reporter, m_dialogs, m_state}, this,
                        m_countParts ? m_countParts->cases() : std::nullopt);
    });
}

void FrmMain::createCountParts()
{
    // Takes the address of the outcome panel's model and the outcome export, so createOutcomeParts
    // must have run before.
    m_countParts = std::make_unique<CountParts>(CountPartsServices{
        m_writer, m_settings, *m_menuStates, *m_canvas, [this]() -> CommonDialogs * { return &m_dialogs; },
        [this](long long current) { return askCasesN(this, current); },
        [this] { diagDraw(m_canvas->inViewPrint() ? RenderMode::PrintView : RenderMode::EditView); },
        [this](const std::string &message) { m_statusBar->statusHandler(StatusOk, message); },
        [this] { m_documents->history().setUndoPoint(); }, &m_outcomePanel->model(), m_outcomeExport.get()});
}

void FrmMain::showOutcomePanel(bool shown)
{
    m_outcomePanel->setVisible(shown);
    // The width is set anew at each opening, so a width the user dragged earlier gives way to the
    // size hint.
    if (shown)
        resizeDocks({m_outcomePanel}, {m_outcomePanel->sizeHint().width()}, Qt::Horizontal);
    // Set here as well, because the action sends toggled only when its state changes. At start-up
    // with "0" stored the panel is already hidden and no signal comes.
    menubarItemStateSet("mnuViewOutcomes", shown);
}

// Handlers capture this window and find their part when they run, but the lists taken from the
// parts are read now, so those parts must already exist.
void FrmMain::connectCommands()
{
    // Each part gives the commands it owns; the window adds its own.
    CommandRegistry &c = m_commands;
    c.add(m_documents->commands());
    c.add(m_output->commands());
    c.add(m_viewOptions->commandHandlers());
    c.add(m_pathEndOptions->commandHandlers());
    c.add(m_worksheet->commands());
    // The count parts are the one command owner checked for here; without them their menu commands
    // have no handler from this place.
    if (m_countParts)
        c.add(m_countParts->options().commandHandlers());
    c.add(m_zoom->commandHandlers());
    m_experiments = std::make_unique<ExperimentCommands>(ExperimentServices{
        m_writer, *m_documents, *m_statusBar,
        [this](std::int32_t code, const std::string &message) { noticeLater(code, message); },
        [this] { return m_canvas->printViewOptions(); }, [this] { diagDraw(RenderMode::EditView); }, this,
        screenTwipsPerPixel()});
    c.add(m_experiments->commands());
    c.add(m_growToFit->commandHandlers());
    c.add(QStringLiteral("mnuExportOutcomes"), [this] { m_outcomeExport->exportOutcomes(); });
    c.add(QStringLiteral("mnuViewOutcomes"), [this] { showOutcomePanel(m_outcomePanel->isHidden()); });
    c.add(QStringLiteral("mnuAssoc"), [this] { toggleAssociation(*m_menuStates, *m_statusBar, m_state); });
    c.add(QStringLiteral("mnuExit"), [this] { close(); });
    c.add(QStringLiteral("mnuRefresh"), [this] { refresh(); });
    c.add(QStringLiteral("mnuFitSize"), [this] { m_editing->fitSizeToLabels(); });
    c.add(QStringLiteral("mnuNodeMenu"), [this] { m_editing->keyboardEditing().openNodeMenu(); });
    c.add(QStringLiteral("mnuAddNode"), [this] { m_editing->keyboardEditing().addChild(); });
    c.add(QStringLiteral("mnuRemoveNode"), [this] { m_editing->keyboardEditing().removeNode(); });
    c.add(QStringLiteral("mnuAddBranch"), [this] { m_editing->keyboardEditing().addTopLevelBranch(); });
    // The branch commands of the node menus, on the node whose caption has (or last had) the focus.
    const struct {
        const char *menuKey, *nodeMenuKey;
    } branchCommands[] = {{"mnuCopyBranch", "CopyBranch"}, {"mnuPasteBranch", "PasteBranch"},
                          {"mnuRepeatChildren", "RepeatChildren"}};
    // The key is copied into each handler, since the table is gone once this function returns. For
    // example, mnuCopyBranch ends up calling branchCommand with "CopyBranch".
    for (const auto &command : branchCommands)
        c.add(QString::fromLatin1(command.menuKey),
              [this, key = QString::fromLatin1(command.nodeMenuKey)] { m_editing->branchCommand(key); });
    // The diagram-size items: pixels added to the width and the height per press.
    constexpr int kSizeStep = 10;
    const struct {
        const char *key;
        int dx, dy;
    } sizeSteps[] = {{"mnuSizeWider", kSizeStep, 0}, {"mnuSizeNarrower", -kSizeStep, 0},
                     {"mnuSizeTaller", 0, kSizeStep}, {"mnuSizeShorter", 0, -kSizeStep}};
    // The steps are copied in the same way: mnuSizeNarrower calls resizeBy(-10, 0) and leaves the
    // height alone.
    for (const auto &step : sizeSteps)
        c.add(QString::fromLatin1(step.key),
              [this, dx = step.dx, dy = step.dy] { m_editing->keyboardEditing().resizeBy(dx, dy); });
    c.add(QStringLiteral("mnuViewPrint"), [this] { viewPrint(); });
    c.add(QStringLiteral("mnuContents"), [this] {
        const QString help = helpFilePath(m_state.programFolder);
        // Checked at each use; when the help file is missing the command does nothing.
        if (QFileInfo(help).isFile())
            openHelp(this, help);
    });
    c.add(QStringLiteral("mnuWebsite"), [] { openInBrowser(projectWebsite()); });
    c.add(QStringLiteral("mnuAbout"), [this] { showAbout(this, m_state); });
    c.openRecent = [this](int entry) {
        m_documents->openDiag2(m_recentFiles.entry(entry).toStdString(), true, false);
    };
    // The menu gives only the caption, from which the file name is formed again; the folder must
    // be the one that filled the menu, so both ask examplesFolder().
    c.openExample = [this](const QString &caption) {
        m_documents->openDiag2(examplesFolder() + "/" + exampleFileName(caption).toStdString(), true, false);
    };

    connect(m_cMenu, &KeyedMenu::clicked, this, &FrmMain::m_cMenu_Click);
    connect(m_toolBar, &ButtonToolbar::buttonClicked, this, [this](int position) {
        // The edit ends before the command runs, as it does for menu clicks in m_cMenu_Click.
        endCurrentEdit();
        toolbarButtonClick(position, m_commands);
    });
}

void FrmMain::fillDataMenus()
{
    guarded([&] { fillExamplesMenu(*m_cMenu, QString::fromStdString(examplesFolder())); });
    guarded([&] { applyHelpFileState(*m_cMenu, helpFilePath(m_state.programFolder)); });
}

std::string FrmMain::examplesFolder() const
{
    // Next to the program in the build tree, under share/zelkora once installed.
    const QDir program(QString::fromStdString(m_state.programFolder));
    const QString beside = program.filePath(QStringLiteral("examples"));
    if (QFileInfo(beside).isDir())
        return beside.toStdString();
    // For a program in /opt/z/bin the ".." removes bin, leaving /opt/z followed by the data folder
    // and examples. The path is returned without a check that it exists.
    return QDir::cleanPath(program.filePath(QStringLiteral("../" ZKR_DATA_SUBDIR "/examples"))).toStdString();
}

// Does nothing until the editing part has been made, so callers need not check for it.
void FrmMain::endCurrentEdit()
{
    if (m_editing)
        guarded([&] { m_editing->endCurrentEdit(); });
}

void FrmMain::m_cMenu_Click(int itemNumber)
{
    endCurrentEdit();
    if (m_cMenu)
        dispatchMenuClick(*m_cMenu, itemNumber, m_commands);
}

void FrmMain::refresh()
{
    // The mark is taken off before the drawing starts and does not wait for the canvas to report
    // an edit view.
    if (m_canvas && m_canvas->inViewPrint())
        menubarItemStateSet("mnuViewPrint", false);
    diagDraw(RenderMode::EditView);
}

// The drawing comes first because it writes its own result to the status line and would replace
// the message. Only after "OK" are the message shown and the item checked; any other result stays
// readable and the item is not marked.
void FrmMain::viewPrint()
{
    diagDraw(RenderMode::PrintView);
    if (m_statusBar->codeText() == "OK") {
        statusHandler(StatusOk, QCoreApplication::translate("zkr::FrmMain", kPrintViewMessage).toStdString());
        menubarItemStateSet("mnuViewPrint", true);
    }
}

void FrmMain::bringToFront()
{
    // A minimized window comes back maximized, whatever size it had before; its other state flags
    // are kept.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
}

// Brings the window forward even when no file is named. Two requests made while a dialog is open,
// first for A and then for B, end with only B being opened.
void FrmMain::laterStartRequest(const std::string &file)
{
    bringToFront();
    if (file.empty())
        return;
    m_waitingFile = file;  // the latest request wins
    openWaitingFile();
}

void FrmMain::openWaitingFile()
{
    // Several timers can be pending, one for each request that had to wait. The first that gets
    // through empties m_waitingFile, and the others stop here.
    if (m_waitingFile.empty())
        return;
    if (!m_documentStarted || QApplication::activeModalWidget()) {
        // Not now: start-up is still making its document, or a dialog is waiting for an answer.
        QTimer::singleShot(250, this, [this] { openWaitingFile(); });
        return;
    }
    // The name is taken out before the file is opened, so a timer that fires while opening shows a
    // dialog does not open the same file again.
    const std::string file = std::exchange(m_waitingFile, std::string());
    endCurrentEdit();
    if (m_documents)
        m_documents->openDiag2(file, true, false);
}

void FrmMain::startDocument(const std::string &commandLineFile)
{
    // Set first, so that a failure below cannot hold requests back for ever; a message box
    // shown meanwhile is modal, and requests wait for it.
    m_documentStarted = true;
    // An empty name means no file was given and is passed on as it is; only a real name goes
    // through longPathName.
    if (m_documents)
        m_documents->startDocument(commandLineFile.empty() ? commandLineFile : longPathName(commandLineFile));
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // The prompt may keep the window open; closing also removes the working folder.
    endCurrentEdit();
    // When closeDiag refuses, the window stays open and nothing below happens: the recent files
    // are not saved and the outcome panel keeps being followed.
    if (m_documents && !m_documents->closeDiag()) {
        event->ignore();
        return;
    }
    guarded([&] { m_recentFiles.saveRecentFiles(); });
    stopFollowingOutcomePanel();
    event->accept();
}

void FrmMain::noticeLater(std::int32_t code, const std::string &message)
{
    // After the command that is running now, whose redraw ends with "OK".
    QTimer::singleShot(0, this, [this, code, message] { statusHandler(code, message); });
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

// Calls made before the menus exist are dropped, so the parts and signals that use this need no
// check of their own.
void FrmMain::menubarItemStateSet(const std::string &itemName, bool state)
{
    if (m_menuStates)
        m_menuStates->menubarItemStateSet(itemName, state);
}

bool FrmMain::menubarItemStateGet(const std::string &itemName)
{
    return m_menuStates && m_menuStates->menubarItemStateGet(itemName);
}

// Without a canvas there is nothing to draw and the request is dropped, with no entry in the
// status line.
void FrmMain::diagDraw(RenderMode mode)
{
    if (m_canvas)
        m_canvas->diagDraw(mode);
}

}  // namespace zkr
