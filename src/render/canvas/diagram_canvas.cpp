#include "render/canvas/diagram_canvas.h"

#include "render/canvas/control_properties.h"
#include "render/canvas/editor_templates.h"
#include "render/canvas/pic_canvas.h"
#include "render/diagram_renderer.h"
#include "render/render_failure.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <new>

namespace zkr {

TwipsPerPixel screenTwipsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const double dx = screen->logicalDotsPerInchX(), dy = screen->logicalDotsPerInchY();
    return {dx > 0 ? 1440.0 / dx : 15.0, dy > 0 ? 1440.0 / dy : 15.0};
}

DiagramCanvas::DiagramCanvas(PicCanvas *canvas, const DiagramDocument *document,
                             const AppState *state, CanvasServices services,
                             ControlArray::Factory captionFactory,
                             ControlArray::Factory probabilityFactory, TwipsPerPixel tpp,
                             QObject *parent)
    : QObject(parent), m_canvas(canvas), m_doc(document), m_state(state), m_services(services),
      m_tpp(tpp), m_captionEditor("ForeColor", tpp), m_probabilityEditor("FontColor", tpp)
{
    m_capText = std::make_unique<ControlArray>(QStringLiteral("capText"), canvas,
                                               std::move(captionFactory), applyCaptionTemplate,
                                               captionTemplateSize(tpp));
    m_probText = std::make_unique<ControlArray>(QStringLiteral("probText"), canvas,
                                                std::move(probabilityFactory),
                                                applyProbabilityTemplate,
                                                probabilityTemplateSize(tpp));
}

DiagramCanvas::~DiagramCanvas() = default;

void DiagramCanvas::status(std::int32_t code, const std::string &message)
{
    if (m_services.status)
        m_services.status->statusHandler(code, message);
}

void DiagramCanvas::report(int number, const std::string &description, const std::string &source)
{
    if (m_services.problems)
        m_services.problems->reportError(ProblemKind::Unexpected, number, description, source);
}

InPlaceEditor &DiagramCanvas::loadCaptionEditor()
{
    m_captionEditor.bind(m_capText->element(m_capText->load()));
    return m_captionEditor;
}

InPlaceEditor &DiagramCanvas::loadProbabilityEditor()
{
    m_probabilityEditor.bind(m_probText->element(m_probText->load()));
    return m_probabilityEditor;
}

void DiagramCanvas::clearCanvas()
{
    // Each step on its own: a failure in one does not keep the others from running.
    try {
        status(StatusClr, "Clearing canvas...");
    } catch (...) {
    }
    try {
        m_canvas->clearPicture();
    } catch (...) {
    }
    try {
        m_probText->unloadAll();
    } catch (...) {
    }
    try {
        m_capText->unloadAll();
    } catch (...) {
    }
}

void DiagramCanvas::diagDraw(int mode)
{
    // Loading many editors onto a shown canvas costs a relayout per editor; build them on a
    // hidden one and show it once.
    const bool hideWhileBuilding = mode == EditView && m_canvas->isVisible();
    try {
        clearCanvas();  // first: unloading takes the focus from an editor without an event
        status(StatusDrw, "Rendering tree diagram. Please wait...");
        m_inViewPrint = true;
        RenderOptions options;
        if (m_state) {
            options.showDummies = m_state->showDummies;
            options.showNodeIds = m_state->showNodeIds;
        }
        if (mode != PrintView) {
            m_inViewPrint = false;
            options.guidelines = m_services.settings
                && m_services.settings->readSetting("viewGuidelines", "") == "1";
        }
        if (m_doc) {
            const std::vector<NodePoint> positions = diagramPositions(*m_doc);
            if (hideWhileBuilding)
                m_canvas->hide();
            {
                QPainter painter(&m_canvas->image());
                PaintSurface surface(painter, m_canvas->surfaceState(), m_tpp);
                DiagramRenderer(surface, *m_doc, positions, options, this).draw(mode);
            }
            if (hideWhileBuilding)
                m_canvas->show();
            if (m_services.menu) {
                m_services.menu->menubarItemStateSet("mnuCaptionsHide", m_doc->captionStyle.hidden);
                m_services.menu->menubarItemStateSet("mnuProbabilitiesHide", m_doc->probabilityStyle.hidden);
                m_services.menu->menubarItemStateSet("mnuCaptionsBorder", m_doc->captionStyle.bordered);
                m_services.menu->menubarItemStateSet("mnuProbabilitiesBorder", m_doc->probabilityStyle.bordered);
                m_services.menu->menubarItemStateSet("mnuRTL", m_doc->invertHorizontally);
            }
        }
        status(StatusOk, "");
    } catch (const RenderFailure &failure) {
        report(failure.number(), failure.what(), failure.source());
    } catch (const std::bad_alloc &) {
        report(7, "Out of memory", "frmMain.diagDraw");
    } catch (const std::exception &failure) {
        report(0, failure.what(), "frmMain.diagDraw");
    } catch (...) {
        report(0, "Unknown failure", "frmMain.diagDraw");
    }
    if (hideWhileBuilding && !m_canvas->isVisible())
        m_canvas->show();
    m_canvas->update();
    emit drawn(mode);
}

QWidget *DiagramCanvas::editorByTag(const ControlArray &array, const QString &tag) const
{
    for (int i = 1; i <= array.upperBound(); ++i) {
        QWidget *w = array.element(i);
        if (controlProperty(w, "Tag").toString() == tag)
            return w;
    }
    return nullptr;
}

}  // namespace zkr
