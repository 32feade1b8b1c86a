#include "render/canvas/control_array.h"

#include "render/canvas/control_properties.h"
#include "core/render/qt_style.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace zkr {

class ElementWatch;

// One element of the array and what its loads wrote.
struct ControlArray::Slot {
    QWidget *widget = nullptr;
    ElementWatch *watch = nullptr;
    QLineEdit *box = nullptr;  // its text box, whose undo history a new element does not have
    // Changed by anyone but the array since its last load; a new element counts as changed.
    bool changed = true;
    bool loading = false;
    bool visible = false;  // made visible by the current load
    // The properties the loads wrote since the last full reset (by the array's numbers for
    // property names), with the values written.
    std::vector<QVariant> written;
    std::uint64_t writtenSet = 0;
    // Properties of the previous load that the current one has not written yet: they go
    // back to a new element's values unless the current load writes them.
    std::uint64_t owed = 0;
    int nameIndex = 0;  // the index its object name was made for
    QString name;
    QSize size;  // the current load's size and place, a new element's until set
    QPoint pos;
    int changeSignal = -1;  // its Change(), raised when a load fills its text
};


// The array's own writes to its elements: they are not changes made by others.
class ControlArray::Quiet {
public:
    explicit Quiet(ControlArray &array) : m_array(array) { ++m_array.m_quiet; }
    ~Quiet() { --m_array.m_quiet; }
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;

private:
    ControlArray &m_array;
};

// Receives the signals of one element. A receiver of its own keeps telling signals apart cheap:
// finding the sender costs in proportion to the receiver's connections.
class ElementWatch : public QObject {
    Q_OBJECT
public:
    ElementWatch(ControlArray &array, ControlArray::Slot &slot)
        : QObject(slot.widget), m_array(array), m_slot(slot) {}

    Q_SLOT void relay()
    {
        m_array.relay(m_slot, sender()->metaObject()->method(senderSignalIndex()).name());
    }
    Q_SLOT void changed() { m_array.noteChange(m_slot); }

private:
    ControlArray &m_array;
    ControlArray::Slot &m_slot;
};

ControlArray::ControlArray(const QString &name, QWidget *host, Factory factory,
                           Settings templateSettings, QSize templateSize, QObject *parent)
    : QObject(parent), m_host(host), m_factory(std::move(factory)),
      m_settings(std::move(templateSettings)), m_size(templateSize)
{
    setObjectName(name);
    m_template = create();
    m_template->setObjectName(name + QStringLiteral("(0)"));
    {
        const Quiet quiet(*this);
        const QSignalBlocker blocker(m_template);
        setControlProperty(m_template, "Tag", QString());
        setControlProperty(m_template, "Text", QString());
        m_settings(m_template);
        m_template->resize(m_size);
    }
    // What a new element holds: the values an element goes back to when a load leaves a
    // property out that the previous load wrote.
    const QMetaObject *mo = m_template->metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (p.isReadable() && p.isWritable())
            m_fresh.emplace_back(QByteArray(p.name()), p.read(m_template));
    }
    for (const char *name : {"Text", "Tag", "Font", "Alignment", "BackColor", "ForeColor", "FontColor"})
        propertyId(name);
}

int ControlArray::propertyId(const char *name)
{
    for (std::size_t i = 0; i < m_props.size(); ++i) {
        if (m_props[i].name == name || std::strcmp(m_props[i].name, name) == 0)
            return int(i);
    }
    if (m_props.size() >= 64)
        throw std::length_error("Too many properties set on the elements of " + objectName().toStdString());
    Property p;
    p.key = QByteArray(name);
    p.name = p.key.constData();
    const QMetaObject *mo = m_template->metaObject();
    const int meta = mo->indexOfProperty(name);
    p.qcolor = meta >= 0 && mo->property(meta).metaType() == QMetaType::fromType<QColor>();
    const auto fresh = std::find_if(m_fresh.begin(), m_fresh.end(),
                                    [name](const auto &entry) { return entry.first == name; });
    if (fresh != m_fresh.end()) {
        p.fresh = fresh->second;
        p.hasFresh = true;
    }
    m_props.push_back(std::move(p));
    return int(m_props.size()) - 1;
}

ControlArray::~ControlArray()
{
    // The host owns the widgets, which may outlive the array; their signals end here.
    for (const auto &s : m_slots)
        delete s->watch;
}

QWidget *ControlArray::element(int index) const
{
    if (index == 0)
        return m_template;
    if (index < 0 || index > upperBound())
        return nullptr;
    return m_loaded[std::size_t(index - 1)]->widget;
}

int ControlArray::indexOf(const QWidget *widget) const
{
    if (widget && widget == m_template)
        return 0;
    const auto it = m_index.find(widget);
    return it == m_index.end() ? -1 : it->second;
}

ControlArray::Slot &ControlArray::slot(int index) const
{
    if (index < 1 || index > upperBound())
        throw std::out_of_range("Control array index out of range");
    return *m_loaded[std::size_t(index - 1)];
}

QWidget *ControlArray::create()
{
    QWidget *w = m_factory ? m_factory(m_host) : nullptr;
    if (!w)
        throw std::runtime_error("The control of " + objectName().toStdString()
                                 + " cannot be created");
    w->hide();
    return w;
}

void ControlArray::watch(QObject *object, Slot *owner)
{
    object->installEventFilter(this);
    m_owner[object] = owner;
}

void ControlArray::reset(Slot &s)
{
    QWidget *w = s.widget;
    const Quiet quiet(*this);
    const QSignalBlocker blocker(w);  // resetting raises no events
    if (QWidget *focus = QApplication::focusWidget(); focus && (focus == w || w->isAncestorOf(focus)))
        focus->clearFocus();
    invokeControlMethod(w, "MenuHide");
    setControlProperty(w, "Tag", QString());
    // A new element's text box has no undo history: setting the text clears it.
    if (s.box && (s.box->isUndoAvailable() || s.box->isRedoAvailable() || s.box->isModified()))
        s.box->setText(QString());
    setControlProperty(w, "Text", QString());
    m_settings(w);
    if (w->size() != m_size)
        w->resize(m_size);
    s.writtenSet = 0;
    s.owed = 0;
    s.changed = false;
}

int ControlArray::load()
{
    Slot *s = nullptr;
    if (!m_spare.empty()) {
        s = m_spare.back();
        m_spare.pop_back();
    } else {
        auto made = std::make_unique<Slot>();
        made->widget = create();
        made->box = qobject_cast<QLineEdit *>(made->widget);
        if (!made->box)
            made->box = made->widget->findChild<QLineEdit *>();
        s = made.get();
        m_slots.push_back(std::move(made));
        watch(s->widget, s);
        for (QWidget *part : s->widget->findChildren<QWidget *>())
            watch(part, s);
        s->watch = new ElementWatch(*this, *s);
        s->changeSignal = s->widget->metaObject()->indexOfSignal("Change()");
        const QMetaObject *mo = s->widget->metaObject();
        const QMetaObject *wo = s->watch->metaObject();
        const QMetaMethod relay = wo->method(wo->indexOfSlot("relay()"));
        const QMetaMethod changed = wo->method(wo->indexOfSlot("changed()"));
        for (int i = QWidget::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            if (m.parameterCount() == 0 && !m.name().endsWith("Changed"))
                connect(s->widget, m, s->watch, relay);
            else if (m.methodSignature() == "propertyChanged(QString)")
                connect(s->widget, m, s->watch, changed);
        }
        for (QLineEdit *box : s->widget->findChildren<QLineEdit *>()) {
            connect(box, &QLineEdit::textChanged, s->watch, &ElementWatch::changed);
            connect(box, &QLineEdit::cursorPositionChanged, s->watch, &ElementWatch::changed);
            connect(box, &QLineEdit::selectionChanged, s->watch, &ElementWatch::changed);
        }
    }
    if (s->changed) {
        reset(*s);
    } else {
        s->owed = s->writtenSet;
    }
    s->loading = true;
    s->visible = false;
    s->size = m_size;
    s->pos = QPoint(0, 0);
    m_loaded.push_back(s);
    const int index = upperBound();
    m_index[s->widget] = index;
    if (s->nameIndex != index || s->widget->objectName() != s->name) {
        s->name = objectName() + '(' + QString::number(index) + ')';
        if (s->widget->objectName() != s->name)
            s->widget->setObjectName(s->name);
        s->nameIndex = index;
    }
    return index;
}

void ControlArray::unloadAll()
{
    // Newest first, so the spares come back out in the order they were first loaded.
    for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it) {
        Slot &s = **it;
        if (s.loading)
            flush(s);
        s.loading = false;
        m_index.erase(s.widget);
        // Unloading takes the focus without an event: the element has no index any more.
        if (QWidget *focus = QApplication::focusWidget();
            focus && (focus == s.widget || s.widget->isAncestorOf(focus)))
            focus->clearFocus();
        m_spare.push_back(&s);
    }
    m_loaded.clear();
}

void ControlArray::screenChanged()
{
    ++m_screenChanges;
    if (m_onScreenChange)
        m_onScreenChange();
}

void ControlArray::finishLoads(bool hideSpares)
{
    const Quiet quiet(*this);
    for (Slot *s : m_loaded) {
        if (!s->loading)
            continue;
        try {
            flush(*s);
        } catch (...) {
            s->changed = true;  // whatever it holds now, its next load starts from scratch
        }
        s->loading = false;
        if (!s->visible && !s->widget->isHidden()) {
            s->widget->hide();
            screenChanged();
        }
    }
    if (hideSpares)
        this->hideSpares();
}

void ControlArray::hideSpares()
{
    const Quiet quiet(*this);
    for (Slot *s : m_spare) {
        if (!s->widget->isHidden()) {
            s->widget->hide();
            screenChanged();
        }
    }
}

void ControlArray::write(Slot &s, const char *name, const QVariant &value)
{
    write(s, propertyId(name), value);
}

void ControlArray::write(Slot &s, int id, const QVariant &value)
{
    const std::uint64_t bit = std::uint64_t(1) << id;
    s.owed &= ~bit;
    if (s.written.size() < m_props.size())
        s.written.resize(m_props.size());
    // An element nobody changed still holds what its last load wrote.
    if (!s.changed && (s.writtenSet & bit) && s.written[std::size_t(id)] == value)
        return;
    {
        const Quiet quiet(*this);
        const QSignalBlocker blocker(s.widget);
        setControlProperty(s.widget, m_props[std::size_t(id)].name, value);
    }
    if (s.widget->isVisible())
        screenChanged();
    s.written[std::size_t(id)] = value;
    s.writtenSet |= bit;
}

void ControlArray::writeSize(Slot &s)
{
    if (s.widget->size() == s.size)
        return;
    const Quiet quiet(*this);
    s.widget->resize(s.size);
    if (s.widget->isVisible())
        screenChanged();
}

void ControlArray::flushOwed(Slot &s)
{
    for (int id = 0; s.owed; ++id) {
        const std::uint64_t bit = std::uint64_t(1) << id;
        if (!(s.owed & bit))
            continue;
        s.owed &= ~bit;
        if (m_props[std::size_t(id)].hasFresh)
            write(s, id, m_props[std::size_t(id)].fresh);
    }
}

void ControlArray::flush(Slot &s)
{
    flushOwed(s);
    writeSize(s);
    if (s.widget->pos() != s.pos) {
        const Quiet quiet(*this);
        s.widget->move(s.pos);
        if (s.widget->isVisible())
            screenChanged();
    }
}

void ControlArray::setProperty(int index, const char *name, const QVariant &value)
{
    write(slot(index), name, value);
}

void ControlArray::setColour(int index, const char *name, ColourRef colour)
{
    Slot &s = slot(index);
    const int id = propertyId(name);
    // Colours go as the control publishes them: a QColor or the colour reference itself.
    write(s, id, m_props[std::size_t(id)].qcolor ? QVariant(toQColor(colour)) : QVariant::fromValue(colour));
}

void ControlArray::setText(int index, const QString &text)
{
    Slot &s = slot(index);
    const int textId = propertyId("Text");
    s.owed &= ~(std::uint64_t(1) << textId);
    flush(s);
    if (!s.box) {
        write(s, "Text", text);
        raiseChange(s);
        return;
    }
    // What the box holds after the set: a new element's box keeps at most MaxLength characters.
    const QString shown = text.left(s.box->maxLength());
    const bool history = s.box->isUndoAvailable() || s.box->isRedoAvailable() || s.box->isModified();
    if (s.box->text() != shown || history) {
        {
            const Quiet quiet(*this);
            const QSignalBlocker blocker(s.widget);
            if (history)
                s.box->setText(QString());  // clears the history, as a new box has none
            setControlProperty(s.widget, "Text", text);
        }
        if (s.widget->isVisible())
            screenChanged();
    }
    if (s.written.size() < m_props.size())
        s.written.resize(m_props.size());
    s.written[std::size_t(textId)] = text;
    s.writtenSet |= std::uint64_t(1) << textId;
    if (!shown.isEmpty())
        raiseChange(s);
}

void ControlArray::raiseChange(Slot &s)
{
    // A new element's text goes from empty to the text: that raises its Change. Handlers run
    // with the element's state as a new one has it at that point, and what they change on it
    // counts as a change by others.
    const int i = s.changeSignal;
    if (i < 0)
        return;
    const int quiet = std::exchange(m_quiet, 0);
    try {
        s.widget->metaObject()->method(i).invoke(s.widget, Qt::DirectConnection);
    } catch (...) {
        m_quiet = quiet;
        throw;
    }
    m_quiet = quiet;
}

QVariant ControlArray::property(int index, const char *name)
{
    Slot &s = slot(index);
    // Only a property still owed its new element's value needs it before being read.
    const int id = propertyId(name);
    if (s.owed & (std::uint64_t(1) << id)) {
        s.owed &= ~(std::uint64_t(1) << id);
        if (m_props[std::size_t(id)].hasFresh)
            write(s, id, m_props[std::size_t(id)].fresh);
    }
    return controlProperty(s.widget, name);
}

void ControlArray::setWidth(int index, int width)
{
    slot(index).size.setWidth(width);
}

void ControlArray::setHeight(int index, int height)
{
    slot(index).size.setHeight(height);
}

void ControlArray::setLeft(int index, int left)
{
    slot(index).pos.setX(left);
}

void ControlArray::setTop(int index, int top)
{
    slot(index).pos.setY(top);
}

int ControlArray::width(int index)
{
    Slot &s = slot(index);
    writeSize(s);
    return s.widget->width();
}

void ControlArray::setVisible(int index, bool visible)
{
    Slot &s = slot(index);
    flush(s);
    s.visible = visible;
    if (s.widget->isHidden() == !visible)
        return;
    const Quiet quiet(*this);
    s.widget->setVisible(visible);
    screenChanged();
}

void ControlArray::raise(int index)
{
    const Quiet quiet(*this);
    slot(index).widget->raise();
    screenChanged();
}

void ControlArray::relay(const Slot &s, const QByteArray &signal)
{
    const int index = indexOf(s.widget);
    if (index < 0)
        return;  // a spare: nothing of it reaches the handlers
    emit elementEvent(index, signal);
}

void ControlArray::noteChange(Slot &s)
{
    if (!m_quiet)
        s.changed = true;
}

bool ControlArray::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const auto owner = m_owner.find(watched);
        if (owner == m_owner.end())
            break;
        QWidget *w = owner->second->widget;
        const int index = indexOf(w);
        if (index > 0) {
            // Focus moving between the parts of one element is not a change of editor.
            QWidget *now = QApplication::focusWidget();
            const bool inside = now && (now == w || w->isAncestorOf(now));
            if (event->type() == QEvent::FocusIn)
                emit elementEvent(index, "GotFocus");
            else if (!inside)
                emit elementEvent(index, "LostFocus");
        }
        break;
    }
    // What others can do to an element or its parts besides setting a property: move or
    // size it, show or hide a part (the menu button), give it another font, palette, style,
    // state or stacking.
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
    case QEvent::ToolTipChange:
    case QEvent::ReadOnlyChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::LocaleChange:
    case QEvent::DynamicPropertyChange:
    case QEvent::ModifiedChange:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
    case QEvent::ContentsRectChange:
    case QEvent::InputMethod:
        if (!m_quiet) {
            const auto owner = m_owner.find(watched);
            if (owner != m_owner.end())
                owner->second->changed = true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zkr

#include "control_array.moc"
