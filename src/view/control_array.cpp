/*
 * Keeps the labels as plain slots and lends them a few real controls while they are edited. load
 * appends slots numbered from 1, while index 0 is the hidden template control. makeLive fills a
 * control from its slot and shows it; handBack writes changed text and geometry back to the slot
 * and frees the control. Signals and events come in through LiveRelay and eventFilter and go out
 * under the index the control serves at that moment. During the array's own writes m_quiet holds
 * them back.
 */
#include "view/control_array.h"

#include "view/control_properties.h"

#include <string_view>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace zkr {

namespace {

// Controls kept per array: the focused one, the one under the pointer, and a few that
// handlers asked for in a row (a numerator and its denominator).
constexpr std::size_t kControls = 4;

}  // namespace

// One control of the array and the slot it serves (0: none).
struct ControlArray::Live {
    QPointer<QWidget> widget;  // the host may delete it first
    int index = 0;
    // The array's clock at the last makeLive; the smallest value marks the control longest unused.
    unsigned used = 0;
};

// Receives the signals of one control and hands them to the array with their names.
class LiveRelay : public QObject {
    Q_OBJECT
public:
    // The control is the parent, so the relay goes with it. The Live is held through a pointer, so
    // the reference stays good when m_controls grows.
    LiveRelay(ControlArray &array, ControlArray::Live &live)
        : QObject(live.widget), m_array(array), m_live(live) {}

    Q_SLOT void relay()
    {
        // One slot serves many signals: Qt knows which signal of which sender is calling, and its
        // name is looked up from that. This works only during a signal call.
        m_array.relay(m_live, sender()->metaObject()->method(senderSignalIndex()).name());
    }

private:
    ControlArray &m_array;
    ControlArray::Live &m_live;
};

namespace {

// The array's own writes to a control: they raise no events.
struct Quiet {
    // A depth and not a flag, so that a nested guard does not let events through again when it
    // ends, as when a slotChanged handler calls setProperty during a release.
    explicit Quiet(int &depth) : m_depth(depth) { ++m_depth; }
    ~Quiet() { --m_depth; }
    int &m_depth;
};

}  // namespace

ControlArray::ControlArray(const QString &name, QWidget *host, Factory factory,
                           Settings templateSettings, QSize templateSize,
                           const char *colourProperty, QObject *parent)
    : QObject(parent), m_host(host), m_factory(std::move(factory)),
      m_settings(std::move(templateSettings)), m_size(templateSize), m_colourProperty(colourProperty)
{
    setObjectName(name);
    m_template = createControl(host);
    m_template->setObjectName(name + QStringLiteral("(0)"));
    const QSignalBlocker blocker(m_template);
    setControlProperty(m_template, "Tag", QString());
    setControlProperty(m_template, "Text", QString());
    // Runs after Tag and Text are emptied, so that what the settings give them stays, and before
    // MaxLength is read, which they may set.
    m_settings(m_template);
    m_template->resize(m_size);
    m_maxLength = controlProperty(m_template, "MaxLength").toInt();
}

ControlArray::~ControlArray()
{
    // The host owns the controls, which may outlive the array: their events end here.
    for (const auto &live : m_controls) {
        if (!live->widget)
            continue;
        for (QObject *part : live->widget->findChildren<QObject *>())
            part->removeEventFilter(this);
        live->widget->removeEventFilter(this);
        // A relay refers to this array and to a Live in it, so it cannot be left to its parent,
        // the control.
        for (auto *relay : live->widget->findChildren<LiveRelay *>(Qt::FindDirectChildrenOnly))
            delete relay;
    }
}

QWidget *ControlArray::createControl(QWidget *parent) const
{
    // A missing factory and one that returns null both end in the exception, so callers never get
    // a null control.
    QWidget *w = m_factory ? m_factory(parent) : nullptr;
    if (!w)
        throw std::runtime_error("The control of " + objectName().toStdString()
                                 + " cannot be created");
    w->hide();
    return w;
}

// The template for 0, the lent control for a live slot, and null for a slot that has none at the
// moment.
QWidget *ControlArray::element(int index) const
{
    if (index == 0)
        return m_template;
    const Live *live = liveOf(index);
    return live ? live->widget : nullptr;
}

ControlArray::Live *ControlArray::liveOf(int index) const
{
    // Index 0 marks a free control in m_controls, so without this test a search for 0 would find
    // one of those.
    if (index <= 0)
        return nullptr;
    for (const auto &live : m_controls)
        if (live->index == index)
            return live.get();
    return nullptr;
}

// The template gives 0. A control that serves no slot gives -1, as does a widget inside a control.
int ControlArray::indexOf(const QWidget *widget) const
{
    if (!widget)
        return -1;
    if (widget == m_template)
        return 0;
    for (const auto &live : m_controls)
        if (live->widget == widget && live->index > 0)
            return live->index;
    return -1;
}

void ControlArray::outOfRange()
{
    throw std::out_of_range("Control array index out of range");
}

int ControlArray::slotOfTag(const QString &tag) const
{
    // Stops at m_loaded, because entries beyond it are left from an earlier redraw. Positions
    // count from 0 and indexes from 1, hence the added 1; 0 means not found, and of equal tags the
    // first is taken.
    for (std::size_t i = 0; i < std::size_t(m_loaded); ++i)
        if (m_slots[i].tag == tag)
            return int(i) + 1;
    return 0;
}

int ControlArray::load()
{
    // A copy of one blank slot: a slot's own default font would be resolved from the
    // application's font once per label.
    if (!m_blank) {
        m_blank = std::make_unique<LabelSlot>();
        m_blank->rect = QRect(QPoint(0, 0), m_size);
    }
    // Entries outlive unloadAll and are used again in place: with 10 held and 3 loaded, this
    // renews the one at position 3 and returns index 4.
    if (std::size_t(m_loaded) < m_slots.size())
        renew(m_slots[std::size_t(m_loaded)]);
    else
        m_slots.push_back(*m_blank);
    return ++m_loaded;
}

void ControlArray::renew(LabelSlot &s)
{
    // Field by field rather than a copy of the blank: every copied font and text is a count
    // kept up to date, and the slots are many.
    const LabelSlot &blank = *m_blank;
    s.tag.clear();
    s.node = blank.node;
    s.role = blank.role;
    // The font and text of the last redraw wait aside: a redraw mostly sets the same again.
    if (!sameFont(m_asideFont, blank.font))
        m_asideFont = blank.font;
    // The slot now has the blank font, and the one from the last redraw lies in m_asideFont, where
    // setSlotFont can take it back.
    s.font.swap(m_asideFont);
    // The swap gives this text to the slot, so it must be null first.
    if (!m_asideText.isNull())
        m_asideText = QString();
    s.text.swap(m_asideText);
    s.rect = blank.rect;
    s.foreColor = blank.foreColor;
    s.backColor = blank.backColor;
    s.alignment = blank.alignment;
    s.visible = blank.visible;
    s.order = blank.order;
    s.reading = blank.reading;
    s.extra.clear();
}

// A value already in the slot is left alone. Only the slot loaded last tries the aside, where
// renew puts that slot's former value; if it matches, the swap brings it back without touching the
// count of its shared data. Otherwise the value is copied.
template <typename Value, typename Same>
void ControlArray::setShared(int index, Value LabelSlot::*field, Value &aside, const Value &value, Same same)
{
    Value &held = slot(index).*field;
    if (same(held, value))
        return;
    if (index == m_loaded && same(aside, value))
        held.swap(aside);
    else
        held = value;
}

void ControlArray::setSlotFont(int index, const QFont &font)
{
    setShared(index, &LabelSlot::font, m_asideFont, font, sameFont);
}

void ControlArray::setSlotText(int index, const QString &text)
{
    // Comparing address and length takes no longer for a long text than for a short one. An equal
    // text held elsewhere counts as different and is simply assigned.
    setShared(index, &LabelSlot::text, m_asideText, text, [](const QString &a, const QString &b) {
        // The very same characters, not only equal ones.
        return a.constData() == b.constData() && a.size() == b.size() && a.isNull() == b.isNull();
    });
}

void ControlArray::unloadAll()
{
    // Released without capture: what the controls hold is dropped and no slotChanged is sent, but
    // liveEnded still is.
    for (const auto &live : m_controls)
        if (live->index > 0)
            release(*live, false);
    // Every redraw loads its slots anew; most redraws load about as many as the one before
    // (an unload with none loaded, as a clearing before a redraw, keeps them).
    if (m_loaded > 0)
        m_slots.resize(std::size_t(m_loaded));
    m_loaded = 0;
    m_blank.reset();  // the application's font may change before the next loads
}

void ControlArray::reserveSlots(std::size_t count)
{
    // Never fewer than the loaded slots, or the refit below would cut some of them off.
    count = std::max(count, std::size_t(m_loaded));
    if (m_slots.capacity() < count) {
        // An eighth more than asked for: 800 slots reserve room for 900.
        m_slots.reserve(count + count / 8);  // room for the next few nodes without moving them all
    } else if (m_slots.capacity() > 2 * count + 64) {
        // Shrinks only when the room is far too large, so that small changes in size do not move
        // the slots back and forth. For 100 slots the limit is 264, and the new vector reserves
        // 112.
        std::vector<LabelSlot> fitted;
        fitted.reserve(count + count / 8);
        const std::size_t kept = std::min(m_slots.size(), count);
        std::move(m_slots.begin(), m_slots.begin() + std::ptrdiff_t(kept), std::back_inserter(fitted));
        m_slots = std::move(fitted);
    }
}

void ControlArray::setProperty(int index, const char *name, const QVariant &value)
{
    LabelSlot &s = slot(index);
    const QByteArray key(name);
    if (key == "Text")
        s.text = value.toString();
    else if (key == "Tag")
        setSlotTag(s, value.toString());
    else if (key == "Font")
        s.font = value.value<QFont>();
    else if (key == "BackColor")
        s.backColor = ColourRef(value.toUInt());
    else if (key == m_colourProperty)
        s.foreColor = ColourRef(value.toUInt());
    else if (key == "Alignment")
        s.alignment = std::int8_t(value.toInt());
    else {
        // A name without a field of its own is kept once per slot; setting it again replaces the
        // value and keeps its place in the order applySlot follows.
        bool found = false;
        for (auto &[n, v] : s.extra)
            if (n == key) {
                v = value;
                found = true;
            }
        if (!found)
            s.extra.emplace_back(key, value);
    }
    if (Live *live = liveOf(index)) {
        // The control's change signal would otherwise be passed on as if the user had edited it.
        const Quiet quiet(m_quiet);
        if (key.endsWith("Color") || key.endsWith("Colour"))
            setControlColour(live->widget, name, ColourRef(value.toUInt()));
        else
            setControlProperty(live->widget, name, value);
    }
}

QVariant ControlArray::property(int index, const char *name) const
{
    // Answers from the slot even while a control is live, so text typed there is seen only after
    // it was written to the slot.
    const LabelSlot &s = slot(index);
    const QByteArray key(name);
    if (key == "Text")
        return s.text;
    if (key == "Tag")
        return s.tag.toString();
    if (key == "Font")
        return s.font;
    if (key == "BackColor")
        return s.backColor;
    if (key == m_colourProperty)
        return s.foreColor;
    if (key == "Alignment")
        return int(s.alignment);
    for (const auto &[n, v] : s.extra)
        if (n == key)
            return v;
    // A name not set on this slot has the template's value.
    return controlProperty(m_template, name);
}

void ControlArray::configure(QWidget *w, const LabelSlot &s, ViewZoom zoom) const
{
    // The order matters: the control is emptied of its last slot, gets the array's settings, then
    // their zoomed sizes, and last the slot's own values, which win over the settings.
    const QSignalBlocker blocker(w);
    invokeControlMethod(w, "MenuHide");
    // A fresh element's text box has no undo history: emptying it first clears it.
    if (auto *box = w->findChild<QLineEdit *>();
        box && (box->isUndoAvailable() || box->isRedoAvailable() || box->isModified()))
        box->setText(QString());
    setControlProperty(w, "Text", QString());
    m_settings(w);
    // The menu button grows and shrinks with the zoom, as the text does.
    if (zoom.factor != 1.0) {
        // Read after the settings have run: a width of 16 becomes 24 at a factor of 1.5. A control
        // without this property gives an invalid value and is left alone.
        if (const QVariant button = controlProperty(w, "ButtonWidth"); button.isValid())
            setControlProperty(w, "ButtonWidth", int(std::lround(button.toDouble() * zoom.factor)));
    }
    // The blank round the text shrinks with the box when zoomed out, or a long text loses its
    // end; the outline stays a pixel.
    if (controlProperty(w, "MarginScale").isValid())
        setControlProperty(w, "MarginScale", std::min(1.0, zoom.factor));
    applySlot(w, s, zoom);
}

void ControlArray::applySlot(QWidget *w, const LabelSlot &s, ViewZoom zoom) const
{
    const QSignalBlocker blocker(w);
    setControlProperty(w, "Font", zoom.font(s.font));
    setControlColour(w, m_colourProperty.constData(), s.foreColor);
    setControlColour(w, "BackColor", s.backColor);
    setControlProperty(w, "Alignment", int(s.alignment));
    setControlProperty(w, "Tag", s.tag.toString());
    for (const auto &[name, value] : s.extra) {
        if (name.endsWith("Color"))
            setControlColour(w, name.constData(), ColourRef(value.toUInt()));
        else
            setControlProperty(w, name.constData(), value);
    }
    // Sets the size only; the place is up to the caller, as makeLive does with its move.
    const QSize size = zoom.toScreen(s.rect).size();
    if (w->size() != size)
        w->resize(size);
    // The text comes last, when the font, alignment and size it is shown with are in place.
    setControlProperty(w, "Text", s.text);
}

bool ControlArray::holdsFocus(const QWidget *control)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

ControlArray::Live &ControlArray::takeControl()
{
    // A free control is taken first. With none free, a new one is made while there are fewer than
    // kControls; after that the longest unused gives way. Controls with the focus or wanted by
    // m_keep are passed over, so if all four are held, a fifth is made.
    Live *best = nullptr;
    for (const auto &live : m_controls) {
        if (live->index == 0) {
            best = live.get();
            break;
        }
        if (holdsFocus(live->widget) || (m_keep && m_keep(live->index)))
            continue;
        if (!best || live->used < best->used)
            best = live.get();
    }
    if (best && (best->index == 0 || m_controls.size() >= kControls)) {
        // The former slot gets its text and geometry back, and its listeners are told, before the
        // control is filled for another.
        if (best->index > 0)
            handBack(best->index);
        return *best;
    }
    auto live = std::make_unique<Live>();
    live->widget = createControl(m_host);
    live->widget->setObjectName(objectName() + QStringLiteral("(live %1)").arg(m_controls.size() + 1));
    m_controls.push_back(std::move(live));
    Live &made = *m_controls.back();
    // Done once per control: the relay and filters stay on it from slot to slot and read the
    // current index from its Live.
    watch(made);
    emit editorCreated(made.widget);
    return made;
}

QWidget *ControlArray::makeLive(int index)
{
    const LabelSlot &s = slot(index);
    if (Live *live = liveOf(index)) {
        // Asking again for a live slot counts as use and keeps its control from being the next to
        // give way.
        live->used = ++m_clock;
        return live->widget;
    }
    Live &live = takeControl();
    const Quiet quiet(m_quiet);
    configure(live.widget, s);
    live.widget->move(m_zoom.toScreen(s.rect.topLeft()));
    // Set only after the control is filled, so until then it counts as serving no slot.
    live.index = index;
    live.used = ++m_clock;
    live.widget->raise();
    live.widget->setVisible(s.visible);
    return live.widget;
}

void ControlArray::release(Live &live, bool capture)
{
    const int index = live.index;
    QWidget *w = live.widget;
    const Quiet quiet(m_quiet);
    // Focus is given up while events are quiet, so no LostFocus goes out; listeners learn of the
    // end through liveEnded.
    if (holdsFocus(w))
        QApplication::focusWidget()->clearFocus();
    invokeControlMethod(w, "MenuHide");
    // Freed before any signal is sent, so a handler that asks for this slot's control finds none.
    // The index for the signals was saved above.
    live.index = 0;
    if (capture && index > 0 && index <= upperBound()) {
        LabelSlot &s = slot(index);
        const QRect before = s.rect;
        const QString text = controlProperty(w, "Text").toString();
        // Compared in screen pixels, so that a rectangle that matches there is not taken through
        // the zoom and back, where rounding could shift it.
        if (text != s.text || w->geometry() != m_zoom.toScreen(s.rect)) {
            s.text = text;
            s.rect = m_zoom.toNominal(w->geometry());
            w->hide();
            // The old rectangle goes along because the slot already holds the new one.
            emit slotChanged(index, before);
            emit liveEnded(index);
            return;
        }
    }
    w->hide();
    if (index > 0)
        emit liveEnded(index);
}

void ControlArray::handBack(int index)
{
    // A slot without a live control is left as it is, so calling this twice does no harm.
    if (Live *live = liveOf(index))
        release(*live, true);
}

void ControlArray::handBackIdle()
{
    for (const auto &live : m_controls) {
        // Uses the same two exceptions as takeControl: the focused control and those m_keep asks
        // for stay live.
        if (live->index > 0 && !holdsFocus(live->widget) && !(m_keep && m_keep(live->index)))
            release(*live, true);
    }
}

std::vector<int> ControlArray::liveIndexes() const
{
    std::vector<int> indexes;
    for (const auto &live : m_controls)
        if (live->index > 0)
            indexes.push_back(live->index);
    return indexes;
}

void ControlArray::watch(Live &live)
{
    auto *relay = new LiveRelay(*this, live);
    const QMetaObject *mo = live.widget->metaObject();
    const QMetaMethod slot = relay->metaObject()->method(relay->metaObject()->indexOfSlot("relay()"));
    // Starting after QWidget's own methods leaves the signals that the control's classes add.
    // Those with parameters are not connected, as relay takes none.
    for (int i = QWidget::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.parameterCount() == 0)
            connect(live.widget, m, relay, slot);
    }
    live.widget->installEventFilter(this);
    m_owner[live.widget] = &live;
    // Focus and keys arrive at the inner parts, so they are filtered too and lead back to the same
    // Live. Only parts present now are covered, so the factory must return a control complete with
    // them.
    for (QObject *part : live.widget->findChildren<QWidget *>()) {
        part->installEventFilter(this);
        m_owner[part] = &live;
    }
}

std::optional<EditorEvent> editorEventOfSignal(QByteArrayView signal)
{
    static constexpr std::pair<std::string_view, EditorEvent> names[] = {
        {"Change", EditorEvent::Change},       {"Click", EditorEvent::Click},
        {"MenuClick", EditorEvent::MenuClick}, {"MouseOver", EditorEvent::MouseOver},
        {"GotFocus", EditorEvent::GotFocus},   {"LostFocus", EditorEvent::LostFocus},
    };
    // The whole name must match, so "MenuClick" is not taken for "Click". Other signals give
    // nothing, and relay then drops them.
    for (const auto &[name, event] : names)
        if (signal == QByteArrayView(name.data(), qsizetype(name.size())))
            return event;
    return std::nullopt;
}

void ControlArray::relay(const Live &live, const QByteArray &signal)
{
    if (m_quiet > 0 || live.index <= 0)
        return;
    if (const std::optional<EditorEvent> event = editorEventOfSignal(signal))
        emit elementEvent(live.index, *event);
}

bool ControlArray::eventFilter(QObject *watched, QEvent *event)
{
    const auto owner = m_owner.find(watched);
    // Events of a free control, or those caused by the array's own writes, go on without being
    // reported.
    if (owner == m_owner.end() || owner->second->index <= 0 || m_quiet > 0)
        return QObject::eventFilter(watched, event);
    Live &live = *owner->second;
    switch (event->type()) {
    case QEvent::FocusIn:
        emit elementEvent(live.index, EditorEvent::GotFocus);
        break;
    // Qt has already set the new focus widget when this event arrives, so holdsFocus tells where
    // the focus is going.
    case QEvent::FocusOut:
        // Focus moving between the parts of one control is not a change of editor.
        if (!holdsFocus(live.widget))
            emit elementEvent(live.index, EditorEvent::LostFocus);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Tab with Ctrl or Alt goes on to the control. Going backwards may arrive as Backtab or as
        // Tab with Shift, and both are reported as backwards.
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            emit tabPressed(live.index, key->key() == Qt::Key_Backtab
                                            || (key->modifiers() & Qt::ShiftModifier));
            // Ends the key press here, so that Qt does not move the focus by its own tab order as
            // well.
            return true;
        }
        break;
    }
    case QEvent::Leave:
        // Leaving an inner part is not reported, as the pointer may still be over the control.
        if (watched == live.widget)
            emit pointerLeft(live.index);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zkr

#include "control_array.moc"
