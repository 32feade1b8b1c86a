#include "render/canvas/diagram_canvas.h"

#include "render/canvas/control_properties.h"
#include "render/canvas/editor_templates.h"
#include "render/canvas/pic_canvas.h"
#include "core/render/diagram_renderer.h"
#include "core/render/render_failure.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <cstring>
#include <new>
#include <unordered_map>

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
    m_capText->onScreenChange([this] { noteScreenChange(); });
    m_probText->onScreenChange([this] { noteScreenChange(); });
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

namespace {

// Past this many editor changes a redraw repaints the whole canvas: one large repaint is
// cheaper than collecting hundreds of small ones.
constexpr int kManyChanges = 48;

// Rows of the picture that differ and lie closer together than this are repainted as one.
constexpr int kRowGap = 16;

}  // namespace

void DiagramCanvas::noteLoad(QWidget *editor)
{
    m_loadOrder.push_back(editor);
}

void DiagramCanvas::noteScreenChange()
{
    if (++m_screenChanges > kManyChanges && !m_wholeCanvas) {
        // From here on nothing is repainted piece by piece: the whole canvas at the end.
        m_wholeCanvas = true;
        m_canvas->setUpdatesEnabled(false);
    }
}

void DiagramCanvas::beginScreenChanges()
{
    m_screenChanges = 0;
    m_wholeCanvas = false;
}

void DiagramCanvas::endScreenChanges(bool pictureChanged)
{
    if (m_wholeCanvas) {
        // Updates back on without the update of every editor that setUpdatesEnabled would
        // send: one update of the canvas repaints them all.
        m_canvas->setAttribute(Qt::WA_ForceUpdatesDisabled, false);
        m_canvas->setAttribute(Qt::WA_UpdatesDisabled, false);
        for (QWidget *w : m_canvas->findChildren<QWidget *>())
            if (!w->isWindow())
                w->setAttribute(Qt::WA_UpdatesDisabled, false);
        m_canvas->update();
        m_wholeCanvas = false;
    } else if (pictureChanged) {
        updateChangedPicture();
    }
}

void DiagramCanvas::holdUnloadedEditors(bool hold)
{
    if (hold || !m_holdSpares) {
        m_holdSpares = hold;
        return;
    }
    m_holdSpares = false;
    beginScreenChanges();
    try {
        m_probText->hideSpares();
        m_capText->hideSpares();
    } catch (...) {
    }
    endScreenChanges(m_heldPicture);
    m_heldPicture = false;
}

InPlaceEditor &DiagramCanvas::loadCaptionEditor()
{
    const int index = m_capText->load();
    noteLoad(m_capText->element(index));
    m_captionEditor.bind(*m_capText, index);
    return m_captionEditor;
}

InPlaceEditor &DiagramCanvas::loadProbabilityEditor()
{
    const int index = m_probText->load();
    noteLoad(m_probText->element(index));
    m_probabilityEditor.bind(*m_probText, index);
    return m_probabilityEditor;
}

void DiagramCanvas::unloadEditors()
{
    try {
        m_probText->unloadAll();
    } catch (...) {
    }
    try {
        m_capText->unloadAll();
    } catch (...) {
    }
}

void DiagramCanvas::finishEditors()
{
    try {
        m_probText->finishLoads(!m_holdSpares);
    } catch (...) {
    }
    try {
        m_capText->finishLoads(!m_holdSpares);
    } catch (...) {
    }
    try {
        keepStackingOrder();
    } catch (...) {
    }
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
    beginScreenChanges();
    unloadEditors();
    finishEditors();
    endScreenChanges(false);
}

// New editors lie over the ones loaded before them and follow them in the tab order. Reused
// editors keep the places they had among the canvas's children; where the loads of this
// redraw came in another order, the editors from the first one out of order are put back in
// load order.
void DiagramCanvas::keepStackingOrder()
{
    std::size_t inOrder = 0;
    for (const QObject *child : m_canvas->children()) {
        if (inOrder < m_loadOrder.size() && child == m_loadOrder[inOrder])
            ++inOrder;
    }
    for (std::size_t i = inOrder; i < m_loadOrder.size(); ++i) {
        QWidget *w = m_loadOrder[i];
        const int cap = m_capText->indexOf(w);
        if (cap > 0)
            m_capText->raise(cap);
        else if (const int prob = m_probText->indexOf(w); prob > 0)
            m_probText->raise(prob);
    }

    // The tab order changes only by new editors and by the order of the loads.
    if (m_loadOrder == m_previousOrder && inOrder == m_loadOrder.size())
        return;
    m_previousOrder = m_loadOrder;
    std::vector<QWidget *> boxes;
    boxes.reserve(m_loadOrder.size());
    for (QWidget *w : m_loadOrder) {
        QWidget *box = w->focusPolicy() != Qt::NoFocus ? w : nullptr;
        for (QWidget *part : w->findChildren<QWidget *>()) {
            if (!box && part->focusPolicy() != Qt::NoFocus)
                box = part;
        }
        if (box)
            boxes.push_back(box);
    }
    if (boxes.size() < 2)
        return;
    std::unordered_map<const QWidget *, std::size_t> position;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        position.emplace(boxes[i], i);
    std::size_t next = 1;
    for (QWidget *w = boxes[0]->nextInFocusChain(); w != boxes[0] && next < boxes.size();
         w = w->nextInFocusChain()) {
        const auto at = position.find(w);
        if (at == position.end())
            continue;
        if (at->second != next)
            break;
        ++next;
    }
    for (std::size_t i = next; i < boxes.size(); ++i)
        QWidget::setTabOrder(boxes[i - 1], boxes[i]);
}

// Repaints the rows of the picture that differ from the previous redraw, each run of them
// from its leftmost to its rightmost changed pixel.
void DiagramCanvas::updateChangedPicture()
{
    const QImage &now = m_canvas->image();
    if (m_before.size() != now.size() || m_before.format() != now.format()) {
        m_canvas->update();
        return;
    }
    const int w = now.width(), h = now.height();
    const std::size_t rowBytes = std::size_t(w) * 4;
    QRegion changed;
    int top = -1, bottom = -1, left = w, right = -1;
    auto close = [&] {
        if (top >= 0)
            changed += QRect(left, top, right - left + 1, bottom - top + 1);
        top = -1;
        left = w;
        right = -1;
    };
    for (int y = 0; y < h; ++y) {
        const auto *a = reinterpret_cast<const quint32 *>(m_before.constScanLine(y));
        const auto *b = reinterpret_cast<const quint32 *>(now.constScanLine(y));
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        int l = 0, r = w - 1;
        while (a[l] == b[l])
            ++l;
        while (a[r] == b[r])
            --r;
        if (top >= 0 && y - bottom > kRowGap)
            close();
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, l);
        right = std::max(right, r);
    }
    close();
    if (!changed.isEmpty())
        m_canvas->update(changed);
}

void DiagramCanvas::diagDraw(int mode)
{
    struct Drawing {
        int &depth;
        explicit Drawing(int &d) : depth(d) { ++depth; }
        ~Drawing() { --depth; }
    } drawing(m_drawing);
    m_loadOrder.clear();
    beginScreenChanges();
    // The picture as the screen shows it: before this redraw, or before the first redraw of
    // a hold, whose pictures reach the screen only at its end.
    if (!m_holdSpares || !m_heldPicture) {
        QImage &picture = m_canvas->image();
        // The canvas is cleared below, so the two pictures can trade places instead of copying.
        if (m_before.size() == picture.size() && m_before.format() == picture.format())
            m_before.swap(picture);
        else
            m_before = picture.copy();
        m_heldPicture = m_holdSpares;
    }
    try {
        // clearCanvas, with what reaches the screen left to the end of the redraw. It comes
        // first: unloading takes the focus from an editor without an event.
        try {
            status(StatusClr, "Clearing canvas...");
        } catch (...) {
        }
        try {
            m_canvas->image().fill(Qt::white);
        } catch (...) {
        }
        unloadEditors();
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
            const std::vector<NodePoint> positions = nodePositions(*m_doc);
            {
                QPainter painter(&m_canvas->image());
                PaintSurface surface(painter, m_canvas->surfaceState(), m_tpp, &m_textWidths);
                DiagramRenderer(surface, *m_doc, positions, options, this).draw(mode);
            }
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
    finishEditors();
    endScreenChanges(!m_holdSpares);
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
