#include "view/diagram_canvas.h"

#include "core/base/guarded.h"
#include "core/render/diagram_renderer.h"
#include "core/render/render_failure.h"
#include "view/covered_places.h"
#include "view/editor_templates.h"
#include "view/label_stamps.h"
#include "view/pic_canvas.h"
#include "view/picture_copies.h"
#include "view/place_rows.h"
#include "view/reading_order.h"

#include <QApplication>
#include <QBitmap>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QScopedValueRollback>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <new>

namespace zkr {

namespace {

// Where a slot shows: nothing for a hidden one.
QRect placeOf(const LabelSlot &s)
{
    return s.visible && !s.rect.isEmpty() ? s.rect : QRect();
}

}  // namespace

DiagramCanvas::DiagramCanvas(PicCanvas *canvas, const DiagramDocument *document,
                             const AppState *state, CanvasServices services,
                             ControlArray::Factory captionFactory,
                             ControlArray::Factory probabilityFactory, TwipsPerPixel tpp,
                             QObject *parent)
    : QObject(parent), m_canvas(canvas), m_doc(document), m_state(state), m_services(services),
      m_tpp(tpp), m_recorder(tpp)
{
    m_capText = std::make_unique<ControlArray>(QStringLiteral("capText"), canvas,
                                               std::move(captionFactory), applyCaptionTemplate,
                                               captionTemplateSize(tpp), "ForeColor");
    m_probText = std::make_unique<ControlArray>(QStringLiteral("probText"), canvas,
                                                std::move(probabilityFactory),
                                                applyProbabilityTemplate,
                                                probabilityTemplateSize(tpp), "FontColor");
    m_captionStamps = std::make_unique<LabelStamps>(*m_capText);
    m_probabilityStamps = std::make_unique<LabelStamps>(*m_probText);
    for (ControlArray *array : {m_capText.get(), m_probText.get()}) {
        array->setKeep([this, array](int index) { return m_hovered == SlotRef{array, index}; });
        connect(array, &ControlArray::slotChanged, this, [this, array](int index, const QRect &before) {
            const LabelSlot &s = array->slot(index);
            const auto at = std::size_t(s.order);
            if (s.order >= 0 && at < m_places.size() && m_order[at] == SlotRef{array, index}) {
                m_places[at] = placeOf(s);
                ++m_placesVersion;
            }
            repaintLabels(before.united(s.rect));
        });
        connect(array, &ControlArray::liveEnded, this,
                [this, array](int index) { repaintLabelPlace({array, index}); });
        connect(array, &ControlArray::tabPressed, this,
                [this, array](int index, bool backward) { tabFrom({array, index}, backward); });
        connect(array, &ControlArray::pointerLeft, this, [this, array](int index) {
            if (!(m_hovered == SlotRef{array, index}))
                return;
            const QWidget *w = array->element(index);
            if (!w || !w->rect().contains(w->mapFromGlobal(QCursor::pos()))) {
                m_hovered = {};
                scheduleHandBack();
            }
        });
        connect(array, &ControlArray::editorCreated, this,
                [this](QWidget *editor) { editor->installEventFilter(this); });
        connect(array, &ControlArray::elementEvent, this, [this](int, EditorEvent event) {
            if (event == EditorEvent::LostFocus)
                scheduleHandBack();
        });
    }
    canvas->setMouseTracking(true);
    canvas->installEventFilter(this);
}

DiagramCanvas::~DiagramCanvas()
{
    if (m_writer)
        m_writer->stopListening(m_listening);
}

namespace {

// Rows of the picture that differ and lie closer together than this are repainted as one.
constexpr int kRowGap = 16;

QWidget *textBoxOf(QWidget *editor)
{
    if (!editor)
        return nullptr;
    if (QWidget *proxy = editor->focusProxy())
        return proxy;
    if (auto *box = editor->findChild<QLineEdit *>())
        return box;
    return editor;
}

// The editors of a second drawing of the same document, at the screen's device pixel ratio:
// the labels are the slots the first drawing made, so each load answers as it did then and
// the second drawing places everything where the first did.
class ReplayedEditors : public EditorLoader, private InPlaceEditor {
public:
    ReplayedEditors(const std::vector<SlotRef> &order, const ControlArray &captions,
                    const ControlArray &probabilities, TwipsPerPixel tpp)
        : m_order(order), m_captions(captions), m_probabilities(probabilities), m_tpp(tpp)
    {
    }

    InPlaceEditor &loadCaptionEditor() override { return next(m_captions); }
    InPlaceEditor &loadProbabilityEditor() override { return next(m_probabilities); }

private:
    InPlaceEditor &next(const ControlArray &array)
    {
        m_array = &array;
        m_slot = m_loaded < m_order.size() ? &m_order[m_loaded].array->slot(m_order[m_loaded].index)
                                           : nullptr;
        ++m_loaded;
        return *this;
    }

    void setFont(const FontSpec &) override {}
    void setForeColor(ColourRef) override {}
    void setBackColor(ColourRef) override {}
    void setAlignment(int) override {}
    void setTag(const std::string &) override {}
    void setNodeTag(int, char) override {}
    void setText(const std::string &) override {}
    int maxLength() const override { return m_array->templateMaxLength(); }
    void setWidth(double) override {}
    double width() const override { return m_slot ? m_slot->rect.width() * m_tpp.x : 0.0; }
    void setHeight(double) override {}
    void setLeft(double) override {}
    void setTop(double) override {}
    void setVisible(bool) override {}

    const std::vector<SlotRef> &m_order;
    const ControlArray &m_captions;
    const ControlArray &m_probabilities;
    TwipsPerPixel m_tpp;
    const ControlArray *m_array = nullptr;
    const LabelSlot *m_slot = nullptr;
    std::size_t m_loaded = 0;
};

}  // namespace

void DiagramCanvas::holdScreenUpdates(bool hold)
{
    if (hold || !m_holding) {
        m_holding = hold;
        return;
    }
    m_holding = false;
    if (m_heldPicture)
        updateChangedPicture();
    m_heldPicture = false;
}

InPlaceEditor &DiagramCanvas::loadCaptionEditor()
{
    const int index = m_capText->load();
    m_capText->slot(index).order = int(m_order.size());
    m_order.push_back({m_capText.get(), index});
    m_recorder.bind(*m_capText, index);
    return m_recorder;
}

InPlaceEditor &DiagramCanvas::loadProbabilityEditor()
{
    const int index = m_probText->load();
    m_probText->slot(index).order = int(m_order.size());
    m_order.push_back({m_probText.get(), index});
    m_recorder.bind(*m_probText, index);
    return m_recorder;
}

void DiagramCanvas::unloadEditors()
{
    m_hovered = {};
    m_pressTarget = nullptr;
    m_order.clear();
    m_places.clear();
    ++m_placesVersion;
    m_reading.clear();
    m_readingDue = false;
    m_editView = false;
    // m_base keeps its memory for the next drawing, which copies into it.
    m_sharpBase = QImage();
    for (ControlArray *array : {m_probText.get(), m_capText.get()}) {
        guarded([array] { array->unloadAll(); });
    }
}

void DiagramCanvas::reportClearing()
{
    status(StatusClr, QCoreApplication::translate("zkr::DiagramCanvas", "Clearing canvas...").toStdString());
}

void DiagramCanvas::clearCanvas()
{
    // Each step on its own: a failure in one does not keep the others from running.
    guarded([this] { reportClearing(); });
    guarded([this] { m_canvas->clearPicture(); });
    unloadEditors();
}

void DiagramCanvas::setZoom(ViewZoom zoom)
{
    m_zoom = zoom;
    m_capText->setZoom(zoom);
    m_probText->setZoom(zoom);
    m_canvas->setZoom(zoom);
}

// Every label in the renderer's order, later ones over earlier ones, then the decorations.
void DiagramCanvas::paintLabels(QImage &target, ViewZoom zoom)
{
    QPainter painter(&target);
    PicCanvas::takeNominalPixels(painter);
    paintSlots(painter, m_canvas->image().rect(), zoom);
    paintDecorations(painter);
}

// The labels over an area in the renderer's order. Each label's picture is opaque and covers its
// whole place, so a label with a later one at exactly its place leaves no pixel of its own.
void DiagramCanvas::paintSlots(QPainter &painter, const QRect &area, ViewZoom zoom)
{
    // Taken out of the canvas while in use: a label's painting could paint labels again.
    std::vector<int> shown = std::move(m_shownRoom);
    std::vector<QRect> places = std::move(m_placesRoom);
    places.clear();
    placesMeeting(area, shown);
    for (const int i : shown)
        places.push_back(m_places[std::size_t(i)]);
    std::vector<char> covered = coveredByLater(places);
    // Where painting a label only copies its picture, the copies are made together at the end,
    // their rows shared out over the cores; the pictures themselves are made in order here.
    QImage *target = zoom.factor == 1.0 ? plainCopyTarget(painter) : nullptr;
    PictureCopies copies = std::move(m_copiesRoom);
    const qreal ratio = LabelStamps::ratioFor(painter, zoom);
    // Right after a drawing a label whose look was met before in this painting has that
    // picture, found from the look alone, for as long as no picture is made (which changes the
    // stamp and may drop kept pictures). The looks are read as the labels come, not kept: for a
    // large tree they would be megabytes.
    bool byLook = target && m_looksFresh;
    struct Met {
        SlotLook look;
        QImage picture;
    };
    std::array<Met, 8> met;
    std::size_t lastMet = 0, nextMet = 0;
    const auto metPicture = [&](const SlotLook &look) -> const QImage * {
        for (std::size_t k = 0; k < met.size(); ++k) {
            const std::size_t at = (lastMet + k) % met.size();
            if (met[at].look == look && !met[at].picture.isNull()) {
                lastMet = at;
                return &met[at].picture;
            }
        }
        return nullptr;
    };
    // A label whose live editor is shown is the editor's to show: painted beneath it, the label
    // would show round an editor narrower than itself (a caption being shortened).
    const std::vector<SlotRef> live = shownLiveSlots();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto at = std::size_t(shown[i]);
        const SlotRef &ref = m_order[at];
        if (!live.empty() && std::find(live.begin(), live.end(), ref) != live.end())
            covered[i] = 1;
        const LabelSlot &s = ref.array->slot(ref.index);
        const SlotLook look = byLook ? slotLookOf(ref.array, s, m_lookFonts) : SlotLook{};
        const QImage *known = byLook && look.known ? metPicture(look) : nullptr;
        if (known && copiesPlainly(*known)) {
            if (!covered[i])
                copies.add(*known, places[i].topLeft());
            continue;
        }
        LabelStamps &stamps = ref.array == m_capText.get() ? *m_captionStamps : *m_probabilityStamps;
        if (byLook && look.known) {
            const unsigned made = m_captionStamps->made() + m_probabilityStamps->made();
            const QImage &picture = stamps.picture(s, ratio, zoom);
            if (m_captionStamps->made() + m_probabilityStamps->made() != made) {
                byLook = false;
            } else {
                met[nextMet] = {look, picture};
                lastMet = nextMet;
                nextMet = (nextMet + 1) % met.size();
            }
            if (covered[i])
                continue;
            if (copiesPlainly(picture)) {
                copies.add(picture, s.rect.topLeft());
                continue;
            }
        }
        if (covered[i]) {
            stamps.pass(ratio, s, zoom);
            continue;
        }
        if (target) {
            const QImage &picture = stamps.picture(s);
            if (copiesPlainly(picture)) {
                copies.add(picture, s.rect.topLeft());
                continue;
            }
            copies.copyOnto(*target);
        }
        stamps.paint(painter, s, zoom);
    }
    if (target)
        copies.copyOnto(*target);
    m_copiesRoom = std::move(copies);
    m_shownRoom = std::move(shown);
    m_placesRoom = std::move(places);
}

std::vector<SlotRef> DiagramCanvas::shownLiveSlots() const
{
    std::vector<SlotRef> live;
    for (ControlArray *array : {m_capText.get(), m_probText.get()})
        for (const int index : array->liveIndexes())
            if (const QWidget *editor = array->element(index);
                editor && editor->isVisible() && index <= array->upperBound())
                live.push_back({array, index});
    return live;
}

void DiagramCanvas::repaintLabelPlace(SlotRef slot)
{
    if (m_editView && m_drawing == 0 && slot.index <= slot.array->upperBound())
        repaintLabels(slot.array->slot(slot.index).rect.adjusted(-1, -1, 1, 1));
}

void DiagramCanvas::repaintUnderEditor(QWidget *editor)
{
    for (ControlArray *array : {m_capText.get(), m_probText.get()})
        if (const int index = array->indexOf(editor); index > 0) {
            repaintLabelPlace({array, index});
            return;
        }
}

void DiagramCanvas::placesMeeting(const QRect &area, std::vector<int> &found) const
{
    // A large area meets most labels: looked through one by one, without the rows.
    if (area.height() * 4 > PicCanvas::kSize) {
        found.clear();
        for (std::size_t i = 0; i < m_places.size(); ++i)
            if (placesMeet(m_places[i], area))
                found.push_back(int(i));
        return;
    }
    if (m_rowsFor != m_placesVersion) {
        m_rows.build(m_places);
        m_rowsFor = m_placesVersion;
    }
    m_rows.meeting(m_places, area, found);
}

void DiagramCanvas::reserveLabelSlots()
{
    // A caption a node and the root, a probability a branch and two for a fraction.
    std::size_t fractions = 0;
    for (const DiagramNode &node : m_doc->nodes)
        fractions += node.kind == ProbabilityKind::Fraction;
    const std::size_t nodes = m_doc->nodes.size();
    m_capText->reserveSlots(nodes + 1);
    m_probText->reserveSlots(nodes + fractions);
    m_order.reserve(2 * nodes + fractions + 1);
}

void DiagramCanvas::notePlaces()
{
    ++m_placesVersion;
    m_places.resize(m_order.size());
    // The labels of a drawing share a few fonts: those of its first labels stand for them.
    m_lookFonts.clear();
    for (std::size_t i = 0; i < m_order.size() && i < 8; ++i) {
        const QFont &font = m_order[i].array->slot(m_order[i].index).font;
        if (std::none_of(m_lookFonts.begin(), m_lookFonts.end(), [&](const QFont &f) { return f.isCopyOf(font); }))
            m_lookFonts.push_back(font);
    }
    for (std::size_t i = 0; i < m_order.size(); ++i)
        m_places[i] = placeOf(m_order[i].array->slot(m_order[i].index));
}

void DiagramCanvas::paintDecorations(QPainter &painter) const
{
    for (const Decorations &paint : m_decorations) {
        if (paint)
            paint(painter);
    }
}

void DiagramCanvas::repaintDecorations()
{
    repaintLabels(m_canvas->image().rect());
}

void DiagramCanvas::repaintDecorations(const QRect &area)
{
    repaintLabels(area);
}

void DiagramCanvas::repaintLabels(const QRect &area)
{
    if (!m_editView || m_base.isNull())
        return;
    const QRect r = area.intersected(m_canvas->image().rect());
    if (r.isEmpty())
        return;
    repaintLabelsOn(m_canvas->image(), m_base, r, {});
    QImage &sharp = m_canvas->sharpImage();
    if (!sharp.isNull() && !m_sharpBase.isNull() && sharp.devicePixelRatio() == m_sharpBase.devicePixelRatio())
        repaintLabelsOn(sharp, m_sharpBase, r, m_zoom);
    m_canvas->updatePicture(r);
}

void DiagramCanvas::repaintLabelsOn(QImage &picture, const QImage &base, const QRect &r, ViewZoom zoom)
{
    {
        QPainter painter(&picture);
        PicCanvas::takeNominalPixels(painter);
        const qreal ratio = base.devicePixelRatio();
        if (ratio == 1.0)
            painter.drawImage(r, base, r);
        else  // the base's own pixels of the area
            painter.drawImage(QRectF(r), base, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
        // The whole picture needs no clip, which would keep the labels from being copied.
        if (!r.contains(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize())))
            painter.setClipRect(r);
        paintSlots(painter, r, zoom);
        paintDecorations(painter);
    }
}

SlotRef DiagramCanvas::slotAt(QPoint pixels) const
{
    if (!m_editView)
        return {};
    std::vector<int> found;
    placesMeeting(QRect(pixels, QSize(1, 1)), found);
    return found.empty() ? SlotRef{} : m_order[std::size_t(found.back())];
}

SlotRef DiagramCanvas::slotOfTag(ControlArray &array, const QString &tag)
{
    const int index = array.slotOfTag(tag);
    return index > 0 ? SlotRef{&array, index} : SlotRef{};
}

QWidget *DiagramCanvas::liveEditor(SlotRef slot)
{
    if (!slot)
        return nullptr;
    try {
        QWidget *editor = slot.array->makeLive(slot.index);
        maskCovered(editor);
        return editor;
    } catch (...) {
        return nullptr;
    }
}

// The labels drawn after a label lie over it, as they did when every label was a control: a
// live editor leaves the parts of its label they cover to the picture, which shows them. What
// the editor shows beyond its label (the menu button) stays on top, to be seen and clicked.
void DiagramCanvas::maskCovered(QWidget *editor)
{
    ControlArray *array = m_capText->indexOf(editor) > 0 ? m_capText.get()
        : m_probText->indexOf(editor) > 0               ? m_probText.get()
                                                         : nullptr;
    if (!array)
        return;
    const SlotRef slot{array, array->indexOf(editor)};
    const QRect place = editor->geometry();
    const QRect label = m_zoom.toScreen(array->slot(slot.index).rect).intersected(place);
    // Showing an editor moves, sizes and focuses it, each of which asks again; the menu button
    // widens it beyond its label, which leaves what covers the label as it was.
    const CoverKey key{slot, label, m_zoom.factor, m_placesVersion};
    if (!(m_cover.key == key)) {
        m_cover.key = key;
        m_cover.runs = coverOf(orderOf(slot), label);
    } else if (m_cover.editor == editor && m_cover.place == place) {
        return;
    }
    m_cover.editor = editor;
    m_cover.place = place;
    if (m_cover.runs.empty()) {
        if (!editor->mask().isEmpty())
            editor->clearMask();
        return;
    }
    // Drawn into a bitmap: in a dense diagram hundreds of labels may cover one.
    QBitmap shown(place.size());
    shown.fill(Qt::color1);
    {
        QPainter painter(&shown);
        for (const QRect &r : m_cover.runs)
            painter.fillRect(r.translated(-place.topLeft()), Qt::color0);
    }
    editor->setMask(shown);
}

std::vector<QRect> DiagramCanvas::coverOf(int at, const QRect &label) const
{
    // The nominal places that may meet the label on the screen: a pixel more all round.
    const QRect near = m_zoom.toNominal(label).adjusted(-1, -1, 1, 1);
    // Looked through one by one, without the rows: the editor focused right after a drawing
    // would pay for making them.
    std::vector<QRect> cover;
    for (std::size_t i = std::size_t(at) + 1; at >= 0 && i < m_places.size(); ++i) {
        if (!placesMeet(m_places[i], near))
            continue;
        const QRect shown = m_zoom.toScreen(m_places[i]);
        if (shown.intersects(label))
            cover.push_back(shown.intersected(label));
    }
    // A chain lays tens of thousands of labels over one editor, mostly at the same few places:
    // each place is kept once, and the places of one row (the same top and bottom) are joined
    // into runs.
    const std::vector<char> again = coveredByLater(cover);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cover.size(); ++i)
        if (!again[i])
            cover[kept++] = cover[i];
    cover.resize(kept);
    std::sort(cover.begin(), cover.end(), [](const QRect &a, const QRect &b) {
        return std::tuple(a.top(), a.bottom(), a.left()) < std::tuple(b.top(), b.bottom(), b.left());
    });
    std::size_t joined = 0;
    for (std::size_t i = 1; i < cover.size(); ++i) {
        QRect &last = cover[joined];
        const QRect &r = cover[i];
        if (r.top() == last.top() && r.bottom() == last.bottom() && r.left() <= last.right() + 1)
            last.setRight(std::max(last.right(), r.right()));
        else
            cover[++joined] = r;
    }
    cover.resize(cover.empty() ? 0 : joined + 1);
    return cover;
}

QWidget *DiagramCanvas::focusSlot(SlotRef slot, Qt::FocusReason reason)
{
    QWidget *editor = liveEditor(slot);
    if (QWidget *box = textBoxOf(editor))
        box->setFocus(reason);
    return editor;
}

RenderOptions DiagramCanvas::printViewOptions() const
{
    RenderOptions options;
    if (m_state) {
        options.showDummies = m_state->showDummies;
        options.showNodeIds = m_state->showNodeIds;
    }
    options.pathEnds = m_pathEnds;
    options.sheet = m_sheet;
    options.countsOutOf = m_countsOutOf;
    options.frequencyCounts = m_frequencyCounts;
    return options;
}

QWidget *DiagramCanvas::editorByTag(ControlArray &array, const QString &tag)
{
    return liveEditor(slotOfTag(array, tag));
}

const std::vector<SlotRef> &DiagramCanvas::readingOrder() const
{
    if (m_readingDue) {
        m_readingDue = false;
        if (m_doc)
            m_reading = zkr::readingOrder(*m_doc, m_order);
        for (std::size_t i = 0; i < m_reading.size(); ++i)
            m_reading[i].array->slot(m_reading[i].index).reading = int(i);
    }
    return m_reading;
}

int DiagramCanvas::orderOf(SlotRef slot) const
{
    if (!slot || slot.index > slot.array->upperBound())
        return -1;
    return slot.array->slot(slot.index).order;
}

void DiagramCanvas::tabFrom(SlotRef from, bool backward)
{
    const std::vector<SlotRef> &reading = readingOrder();
    const int n = int(reading.size());
    if (n == 0)
        return;
    const int at = from && from.index <= from.array->upperBound() ? from.array->slot(from.index).reading : -1;
    int next = at < 0 ? (backward ? n - 1 : 0) : at;
    for (int steps = 0; steps < n; ++steps) {
        if (at >= 0 || steps > 0)
            next = (next + (backward ? n - 1 : 1)) % n;
        const SlotRef ref = reading[std::size_t(next)];
        if (ref.array->slot(ref.index).visible) {
            focusSlot(ref, backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
}

void DiagramCanvas::setHovered(SlotRef slot)
{
    if (slot == m_hovered)
        return;
    const SlotRef before = m_hovered;
    m_hovered = slot;
    if (before)
        before.array->handBackIdle();
}

void DiagramCanvas::hoverAt(QPoint pixels)
{
    // The move handed to the editor below comes back here when the editor lets it through.
    if (m_hovering)
        return;
    const QScopedValueRollback<bool> hovering(m_hovering, true);
    const SlotRef slot = slotAt(m_zoom.toNominal(pixels));
    setHovered(slot);
    QWidget *editor = liveEditor(slot);
    if (!editor)
        return;
    // The editor takes the pointer from the next move on; this one is its first.
    const QPoint local = editor->mapFrom(m_canvas, pixels);
    QWidget *part = editor->childAt(local);
    QWidget *target = part ? part : editor;
    QMouseEvent move(QEvent::MouseMove, target->mapFrom(m_canvas, pixels),
                     m_canvas->mapTo(m_canvas->window(), pixels), QCursor::pos(), Qt::NoButton,
                     Qt::NoButton, QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(target, &move);
}

void DiagramCanvas::scheduleHandBack()
{
    if (m_handBackDue)
        return;
    m_handBackDue = true;
    QTimer::singleShot(0, this, [this] {
        m_handBackDue = false;
        handBackIdle();
    });
}

void DiagramCanvas::handBackIdle()
{
    if (m_drawing > 0)
        return;
    m_capText->handBackIdle();
    m_probText->handBackIdle();
}

// A press on a painted label goes to a live editor made for it, as if the editor had been
// there: the caret lands where the press was, and the moves and the release of the same
// press follow it.
bool DiagramCanvas::pressOnLabel(QObject *, QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (!m_editView || m_drawing > 0)
            return false;
        const SlotRef slot = slotAt(m_zoom.toNominal(at));
        QWidget *editor = liveEditor(slot);
        if (!editor)
            return false;
        QWidget *part = editor->childAt(editor->mapFrom(m_canvas, at));
        m_pressTarget = part ? part : editor;
        if (m_pressTarget->focusPolicy() & Qt::ClickFocus)
            m_pressTarget->setFocus(Qt::MouseFocusReason);
    }
    if (!m_pressTarget)
        return false;
    QPointer<QWidget> target = m_pressTarget;
    if (event->type() == QEvent::MouseButtonRelease)
        m_pressTarget = nullptr;
    QMouseEvent forwarded(event->type(), target->mapFrom(m_canvas, at), mouse->scenePosition(),
                          mouse->globalPosition(), mouse->button(), mouse->buttons(),
                          mouse->modifiers(), mouse->pointingDevice());
    QApplication::sendEvent(target, &forwarded);
    return true;
}

bool DiagramCanvas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_canvas) {
        // A live editor that grows (the menu button, a refit) or moves is covered anew; one that
        // shrinks leaves its label's place to be painted without the label.
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched->isWidgetType())
            maskCovered(static_cast<QWidget *>(watched));
        if (event->type() == QEvent::Resize) {
            const QSize before = static_cast<QResizeEvent *>(event)->oldSize();
            const QSize now = static_cast<QResizeEvent *>(event)->size();
            if (before.width() > now.width() || before.height() > now.height())
                repaintUnderEditor(static_cast<QWidget *>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return pressOnLabel(watched, event);
    case QEvent::MouseMove: {
        if (m_pressTarget)
            return pressOnLabel(watched, event);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_editView && m_drawing == 0 && mouse->buttons() == Qt::NoButton)
            hoverAt(mouse->position().toPoint());
        break;
    }
    case QEvent::Leave:
        if (m_hovered) {
            const QWidget *w = m_hovered.array->element(m_hovered.index);
            if (!w || !w->rect().contains(w->mapFromGlobal(QCursor::pos())))
                setHovered({});
        }
        break;
    case QEvent::KeyPress: {
        // Tab on the bare canvas goes to the first label (Shift+Tab to the last).
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && m_editView && !m_order.empty()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            tabFrom({}, key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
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
    // The sharp picture's smoothing may reach a fraction of a pixel further.
    const int spill = m_canvas->sharpImage().isNull() ? 0 : 1;
    const int w = now.width(), h = now.height();
    const std::size_t rowBytes = std::size_t(w) * 4;
    QRegion changed;
    int top = -1, bottom = -1, left = w, right = -1;
    auto close = [&] {
        if (top >= 0)
            changed += QRect(left, top, right - left + 1, bottom - top + 1).adjusted(-spill, -spill, spill, spill);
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
        m_canvas->updatePicture(changed);
}

// The drawing just made on the picture, again at the screen's device pixel ratio times the zoom
// unless both are 1, for the screen only: lines and text as vectors, the labels in their
// editors' look at that ratio and zoom. The picture itself stays at one pixel per pixel for the outputs.
void DiagramCanvas::drawSharp(RenderMode mode, const RenderOptions &options, const SurfaceState &start)
{
    const qreal ratio = m_canvas->sharpRatio();
    QImage &sharp = m_canvas->sharpImage();
    sharp = QImage();
    m_sharpBase = QImage();
    // At a zoom the labels are the editors at that zoom, which only the sharp image shows.
    if (ratio == 1.0 && m_zoom.factor == 1.0)
        return;
    try {
        sharp = m_canvas->blankSharpImage(ratio);
        if (sharp.isNull())
            return;
        if (m_doc) {
            const std::vector<NodePoint> &positions = drawnPositions();
            SurfaceState state = start;
            ReplayedEditors editors(m_order, *m_capText, *m_probText, m_tpp);
            QPainter painter(&sharp);
            PicCanvas::takeNominalPixels(painter);
            PaintSurface surface(painter, state, m_tpp, &m_textWidths);
            // A failure here was reported by the first drawing, which ended at the same step.
            guarded([&] {
                DiagramRenderer(surface, *m_doc, positions, options, &editors,
                                m_pathEnds == PathEnds::Off ? nullptr : &m_ends)
                    .draw(mode);
            });
        }
        if (m_editView) {
            m_sharpBase = sharp.copy();
            paintLabels(sharp, m_zoom);
        }
    } catch (...) {
        // The plain picture stands in.
        sharp = QImage();
        m_sharpBase = QImage();
    }
}

void DiagramCanvas::diagDraw(RenderMode mode)
{
    struct Drawing {
        int &depth;
        explicit Drawing(int &d) : depth(d) { ++depth; }
        ~Drawing() { --depth; }
    } drawing(m_drawing);
    m_drawingCompleted = false;
    SurfaceState start;  // as the drawing found it: a second drawing starts the same way
    RenderOptions drawnOptions;
    // The picture as the screen shows it: before this redraw, or before the first redraw of
    // a hold, whose pictures reach the screen only at its end.
    if (!m_holding || !m_heldPicture) {
        QImage &picture = m_canvas->image();
        // The canvas is cleared below, so the two pictures can trade places instead of copying.
        if (m_before.size() == picture.size() && m_before.format() == picture.format())
            m_before.swap(picture);
        else
            m_before = picture.copy();
        m_heldPicture = m_holding;
    }
    try {
        // clearCanvas, with what reaches the screen left to the end of the redraw. It comes
        // first: ending the live editors takes their focus without an event.
        guarded([this] { reportClearing(); });
        guarded([this] { m_canvas->image().fill(Qt::white); });
        unloadEditors();
        if (mode == RenderMode::EditView && m_doc)
            reserveLabelSlots();
        status(
            StatusDrw,
            QCoreApplication::translate("zkr::DiagramCanvas", "Rendering tree diagram. Please wait...").toStdString());
        m_inViewPrint = true;
        RenderOptions options = printViewOptions();
        if (mode != RenderMode::PrintView) {
            m_inViewPrint = false;
            options.guidelines = m_guidelines;
        }
        start = m_canvas->surfaceState();
        drawnOptions = options;
        m_drawnPositions.clear();
        if (m_doc) {
            m_ends = PathEndLabels(*m_doc, m_pathEnds, m_tpp);
            m_endRoom = m_ends.room();
            // Kept for the sharp picture and for the labels renewed by keys until the next drawing.
            m_drawnPositions = nodePositions(*m_doc, m_endRoom);
            const std::vector<NodePoint> &positions = m_drawnPositions;
            {
                QPainter painter(&m_canvas->image());
                PaintSurface surface(painter, m_canvas->surfaceState(), m_tpp, &m_textWidths);
                DiagramRenderer renderer(surface, *m_doc, positions, options, this,
                                         m_pathEnds == PathEnds::Off ? nullptr : &m_ends);
                m_pathEndBoxes.clear();
                m_countBoxes.clear();
                if (mode == RenderMode::EditView) {
                    renderer.recordPathEnds(&m_pathEndBoxes);
                    renderer.recordCounts(&m_countBoxes);
                }
                m_countLabels = renderer.counts();
                renderer.draw(mode);
            }
        }
        m_drawingCompleted = true;
        status(StatusOk, "");
    } catch (const RenderFailure &failure) {
        report(failure.number(), failure.what(), failure.source());
    } catch (const std::bad_alloc &) {
        report(7, QCoreApplication::translate("zkr::DiagramCanvas", "Out of memory").toStdString(), "frmMain.diagDraw");
    } catch (const std::exception &failure) {
        report(0, failure.what(), "frmMain.diagDraw");
    } catch (...) {
        report(0, QCoreApplication::translate("zkr::DiagramCanvas", "Unknown failure").toStdString(),
               "frmMain.diagDraw");
    }
    // The labels placed so far are painted even when the drawing ended early.
    if (mode == RenderMode::EditView && m_doc) {
        guarded([this] {
            copyInto(m_base, m_canvas->image());
            notePlaces();
            m_editView = true;
            m_readingDue = true;
            // The looks hold for this painting only: the slots may change before the next.
            const QScopedValueRollback<bool> fresh(m_looksFresh, true);
            paintLabels(m_canvas->image(), {});
        });
    }
    m_drawStart = start;
    m_drawnOptions = drawnOptions;
    drawSharp(mode, drawnOptions, start);
    if (!m_holding)
        updateChangedPicture();
    emit drawn(mode);
}

void DiagramCanvas::follow(DocumentWriter &writer)
{
    if (m_writer)
        m_writer->stopListening(m_listening);
    m_writer = &writer;
    m_listening = writer.listen([this](const DocumentChange &change) {
        if (!change.textsOnly())
            return;
        // While a drawing runs (a probability's kind changed) it shows the new texts itself.
        if (m_editView && m_doc && !isDrawing() && !m_order.empty()) {
            std::vector<int> counts;
            std::vector<int> ends;
            // The counts first: the path ends are painted with them.
            if (m_countLabels.shown() && change.text == ChangedText::Probability)
                guarded([&] { counts = renewCounts(change); });
            if (m_pathEnds != PathEnds::Off)
                guarded([&] { ends = renewPathEnds(change); });
            if (!counts.empty() || !ends.empty())
                guarded([&] { renewLabels(ends, counts); });
        }
        emit textsChanged(change.nodes);
    });
}

const std::vector<NodePoint> &DiagramCanvas::drawnPositions()
{
    // A text typed moves no node, so every key after a drawing uses the places found once.
    if (m_drawnPositions.size() != static_cast<std::size_t>(m_doc->nodeCount()) + 1)
        m_drawnPositions = nodePositions(*m_doc, m_endRoom);
    return m_drawnPositions;
}

std::vector<int> DiagramCanvas::renewPathEnds(const DocumentChange &change)
{
    std::optional<std::vector<int>> leaves = m_ends.renew(*m_doc, change);
    return leaves ? std::move(*leaves) : std::vector<int>{};
}

void DiagramCanvas::renewLabels(const std::vector<int> &ends, const std::vector<int> &counts)
{
    const std::vector<NodePoint> &positions = drawnPositions();
    // Each renewed label is painted over its old box: the boxes before, as the painting on the
    // picture records them anew.
    const auto boxesOf = [](const std::vector<int> &nodes, const std::vector<LabelBox> &boxes) {
        std::vector<LabelBox> kept;
        kept.reserve(nodes.size());
        for (const int node : nodes) {
            const auto i = static_cast<std::size_t>(node);
            kept.push_back(i < boxes.size() ? boxes[i] : LabelBox{});
        }
        return kept;
    };
    const std::vector<LabelBox> endsBefore = boxesOf(ends, m_pathEndBoxes);
    const std::vector<LabelBox> countsBefore = boxesOf(counts, m_countBoxes);
    std::vector<LabelBox> ignoredEnds;
    std::vector<LabelBox> ignoredCounts;
    QRect area;
    const auto paintOn = [&](QImage &image, std::vector<LabelBox> &endBoxes, std::vector<LabelBox> &countBoxes) {
        QPainter painter(&image);
        PicCanvas::takeNominalPixels(painter);
        SurfaceState state = m_drawStart;
        PaintSurface surface(painter, state, m_tpp, &m_textWidths);
        DiagramRenderer renderer(surface, *m_doc, positions, m_drawnOptions, nullptr,
                                 m_pathEnds == PathEnds::Off ? nullptr : &m_ends, &m_countLabels);
        renderer.recordPathEnds(&endBoxes);
        renderer.recordCounts(&countBoxes);
        const auto renew = [&](const std::vector<int> &nodes, const std::vector<LabelBox> &before,
                               const std::vector<LabelBox> &boxes, auto draw) {
            for (std::size_t k = 0; k < nodes.size(); ++k) {
                const auto i = static_cast<std::size_t>(nodes[k]);
                if (!before[k].isEmpty()) {
                    surface.solidBox(before[k].left, before[k].top, before[k].width(), before[k].height(), Qt::white);
                    area |= pixelsOf(before[k]);
                }
                (renderer.*draw)(nodes[k], positions[i].x, positions[i].y, RenderMode::EditView);
                if (i < boxes.size())
                    area |= pixelsOf(boxes[i]);
            }
        };
        renew(ends, endsBefore, endBoxes, &DiagramRenderer::drawPathEnd);
        renew(counts, countsBefore, countBoxes, &DiagramRenderer::drawCount);
    };
    paintOn(m_base, m_pathEndBoxes, m_countBoxes);
    if (!m_sharpBase.isNull())
        paintOn(m_sharpBase, ignoredEnds, ignoredCounts);
    repaintLabels(area);
}

QRect DiagramCanvas::pixelsOf(const LabelBox &box) const
{
    return QRect(QPoint(int(std::floor(box.left / m_tpp.x)), int(std::floor(box.top / m_tpp.y))),
                 QPoint(int(std::ceil(box.right / m_tpp.x)), int(std::ceil(box.bottom / m_tpp.y))))
        .adjusted(-1, -1, 1, 1);
}

std::vector<int> DiagramCanvas::renewCounts(const DocumentChange &change)
{
    std::optional<std::vector<int>> changed = m_countLabels.renew(*m_doc, m_drawnOptions, change.nodes);
    if (changed)
        return std::move(*changed);
    CountLabels renewed(*m_doc, m_drawnOptions);
    std::vector<int> nodes;
    for (int i = 0; i <= m_doc->nodeCount(); ++i) {
        if (renewed.text(i) != m_countLabels.text(i) || renewed.flagged(i) != m_countLabels.flagged(i))
            nodes.push_back(i);
    }
    m_countLabels = std::move(renewed);
    return nodes;
}

int DiagramCanvas::countAt(QPoint pixels) const
{
    const double x = pixels.x() * m_tpp.x, y = pixels.y() * m_tpp.y;
    for (std::size_t i = 0; i < m_countBoxes.size(); ++i) {
        const LabelBox &b = m_countBoxes[i];
        if (!b.isEmpty() && x >= b.left && x < b.right && y >= b.top && y < b.bottom)
            return int(i);
    }
    return -1;
}

QRect DiagramCanvas::countRect(int index) const
{
    if (index < 0 || std::size_t(index) >= m_countBoxes.size() || m_countBoxes[std::size_t(index)].isEmpty())
        return {};
    return pixelsOf(m_countBoxes[std::size_t(index)]);
}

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

}  // namespace zkr
