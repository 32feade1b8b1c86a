/*
 * Offers the painted canvas to assistive technology as a tree: the canvas, its root dot and the
 * shown labels. Installing registers an AccessSource for the picture widget; when Qt asks about
 * that widget, canvasFactory finds the source and wraps both in a CanvasAccessible. Its children
 * come from the source: the widget's own object where a label has a live editor, otherwise a
 * PaintedPart made at the first request and kept by id. A redraw deletes the kept parts, raises
 * the generation and marks the list of shown slots stale.
 */
#include "view/canvas_accessibility.h"

#include "core/render/geometry.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"
#include "view/label_speech.h"
#include "view/pic_canvas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <utility>
#include <vector>

namespace zkr {

namespace {

constexpr int kRootHalfSize = 6;  // pixels around the root dot that count as the dot

// What the accessible objects of one canvas read: the edit view's slots and document, and the
// bookkeeping of the slots' objects, which a redraw replaces.
class AccessSource : public QObject {
public:
    // The canvas is the QObject parent and deletes the source with itself; the QPointers to it
    // elsewhere then read null.
    AccessSource(DiagramCanvas &canvas, std::function<void()> addBranch)
        : QObject(&canvas), m_canvas(canvas), m_addBranch(std::move(addBranch))
    {
        connect(&canvas, &DiagramCanvas::drawn, this, &AccessSource::redrawn);
        // A name tells the path probability and the captions above: a typed text renews the
        // names of the live editors; the painted labels' names are read when asked for.
        connect(&canvas, &DiagramCanvas::textsChanged, this, [this] {
            for (ControlArray *array : {&m_canvas.capText(), &m_canvas.probText()})
                for (int index : array->liveIndexes())
                    nameLiveEditor({array, index});
        });
        // A control serves one slot after another, so it is named again when focus or the pointer
        // reaches it.
        for (ControlArray *array : {&canvas.capText(), &canvas.probText()})
            connect(array, &ControlArray::elementEvent, this, [this, array](int index, EditorEvent event) {
                if (event == EditorEvent::GotFocus || event == EditorEvent::MouseOver)
                    nameLiveEditor({array, index});
            });
    }
    ~AccessSource() override { forgetSlots(); }

    DiagramCanvas &canvas() { return m_canvas; }
    int generation() const { return m_generation; }
    void addBranch()
    {
        if (m_addBranch)
            m_addBranch();
    }

    // The shown labels in the reading order, which is the tab order.
    const std::vector<SlotRef> &shownSlots()
    {
        // Filtered once per drawing: forgetSlots marks the list stale, and the next call rebuilds
        // it. Entries of the reading order beyond the array's upper bound are skipped before their
        // slot is read.
        if (!m_shownValid) {
            m_shown.clear();
            for (const SlotRef &slot : m_canvas.readingOrder())
                if (slot.index <= slot.array->upperBound() && slot.array->slot(slot.index).visible)
                    m_shown.push_back(slot);
            m_shownValid = true;
        }
        return m_shown;
    }

    LabelSpeech speech(SlotRef slot) const
    {
        const DiagramDocument *doc = m_canvas.document();
        if (!doc || slot.index > slot.array->upperBound())
            return {};
        const QString tag = slot.array->slot(slot.index).tag;
        LabelSpeech said = labelSpeech(*doc, tag, m_canvas.pathEnds());
        // A caption also reads the count drawn below its node.
        const CountLabels &counts = m_canvas.countLabels();
        // A tag such as "3S" gives 3: the last letter is cut off and the rest read as the number.
        // That count is spoken together with the count of 0. A caption without a name stays
        // without one.
        if (counts.shown() && tag.endsWith(QLatin1Char('S')) && !said.name.isEmpty())
            said.name += countSpeech(counts.text(tag.left(tag.size() - 1).toInt()), counts.text(0));
        return said;
    }

    // The live editor of a slot carries the slot's name, so that focus moving into it is read
    // as the label.
    void nameLiveEditor(SlotRef slot)
    {
        QWidget *editor = slot.array->element(slot.index);
        if (!editor)
            return;
        const LabelSpeech said = speech(slot);
        // Setting a name or description notifies assistive technology, so equal ones are not
        // written again.
        if (editor->accessibleName() == said.name && editor->accessibleDescription() == said.description)
            return;
        editor->setAccessibleName(said.name);
        editor->setAccessibleDescription(said.description);
        // Focus may sit in an inner part and not in the editor itself, so the parts that can take
        // focus carry the same name.
        for (QWidget *part : editor->findChildren<QWidget *>())
            if (part->focusPolicy() != Qt::NoFocus) {
                part->setAccessibleName(said.name);
                part->setAccessibleDescription(said.description);
            }
    }

    QAccessibleInterface *slotObject(SlotRef slot);
    QAccessibleInterface *rootObject();

private:
    void redrawn()
    {
        // The old objects go before the change is announced, so that a client asking again on the
        // event gets new ones.
        forgetSlots();
        // A PaintedPart is valid only while the number it was made with equals this one.
        ++m_generation;
        if (QAccessible::isActive()) {
            QAccessibleEvent event(m_canvas.picCanvas(), QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&event);
        }
    }
    void forgetSlots()
    {
        // Registering gave these objects to Qt's registry, so they are freed through it and not
        // with delete.
        for (const QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
        m_ids.clear();
        m_shownValid = false;
    }

    DiagramCanvas &m_canvas;
    std::function<void()> m_addBranch;
    int m_generation = 0;
    std::vector<SlotRef> m_shown;
    bool m_shownValid = false;
    // The index alone would not do as a key, since captions and probabilities are two arrays with
    // indexes of their own.
    QHash<QPair<ControlArray *, int>, QAccessible::Id> m_ids;  // -1 is the root dot
};

// The parts of the canvas that are painted, not widgets: a label slot or the root dot.
class PaintedPart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedPart(AccessSource *source, SlotRef slot) : m_source(source), m_slot(slot), m_generation(source->generation())
    {
    }

    // The source may be gone with its canvas, or may have moved on to a newer drawing. Methods
    // that read the slot's data ask this first, because after a redraw the index may name another
    // label or none.
    bool isValid() const override { return m_source && m_source->generation() == m_generation; }
    QObject *object() const override { return nullptr; }
    // A painted part has no QObject from which Qt could find the window, so the picture's window
    // is named here.
    QWindow *window() const override
    {
        return m_source ? m_source->canvas().picCanvas()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_source ? QAccessible::queryAccessibleInterface(m_source->canvas().picCanvas()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // The root dot has no slot to read, so it must be answered before the speech and the
        // slot's text are asked for.
        if (isRoot())
            return t == QAccessible::Name ? rootDotName() : QString();
        const LabelSpeech said = m_source->speech(m_slot);
        switch (t) {
        case QAccessible::Name: return said.name;
        case QAccessible::Description: return said.description;
        // The value is the label's own text, while the name and description are the spoken form
        // made from the document.
        case QAccessible::Value: return m_slot.array->slot(m_slot.index).text;
        default: return {};
        }
    }
    QAccessible::Role role() const override { return isRoot() ? QAccessible::Button : QAccessible::EditableText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.editable = !isRoot();
        s.invalid = !isValid();
        return s;
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        PicCanvas *canvas = m_source->canvas().picCanvas();
        QRect local;
        if (isRoot()) {
            const DiagramDocument *doc = m_source->canvas().document();
            const TwipsPerPixel tpp = m_source->canvas().screenTwipsPerPixel();
            // Node positions are in twips. At 15 twips per pixel a node at 1500 lies at pixel 100,
            // and its square starts at 94 and is 12 wide. Without a document the dot counts as
            // being at 0, 0.
            const QPoint dot(doc ? int(std::lround(nodeX(*doc, 0) / tpp.x)) : 0,
                             doc ? int(std::lround(nodeY(*doc, 0) / tpp.y)) : 0);
            local = QRect(dot - QPoint(kRootHalfSize, kRootHalfSize), QSize(2 * kRootHalfSize, 2 * kRootHalfSize));
        } else {
            // Slot rectangles are kept unzoomed, so the zoom is applied before the place on the
            // screen is worked out.
            local = m_source->canvas().zoom().toScreen(m_slot.array->slot(m_slot.index).rect);
        }
        // Accessible rectangles are in screen coordinates; the corner is mapped and the size stays
        // as it is.
        return QRect(canvas->mapToGlobal(local.topLeft()), local.size());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a void pointer, so the cast must choose the action base first: a plain
        // this would point at the start of the other base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {isRoot() ? pressAction() : setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        // The action must suit the kind of part; pressing a label or focusing the root dot does
        // nothing. If the action redraws the canvas, forgetSlots deletes this part, so nothing of
        // it may be used after the call.
        if (isRoot() && name == pressAction())
            m_source->addBranch();
        else if (!isRoot() && name == setFocusAction())
            m_source->canvas().focusSlot(m_slot, Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // rootObject passes an empty SlotRef, and that is what marks the root dot.
    bool isRoot() const { return !m_slot; }

    QPointer<AccessSource> m_source;
    SlotRef m_slot;
    int m_generation;
};

// A slot with a live editor is answered by that widget's object, which is not kept here because
// the control may move on to another slot. Another slot gets a PaintedPart that is reused until
// the next redraw.
QAccessibleInterface *AccessSource::slotObject(SlotRef slot)
{
    if (QWidget *editor = slot.array->element(slot.index)) {
        nameLiveEditor(slot);
        return QAccessible::queryAccessibleInterface(editor);
    }
    const auto key = qMakePair(slot.array, slot.index);
    if (const auto found = m_ids.constFind(key); found != m_ids.constEnd())
        return QAccessible::accessibleInterface(found.value());
    auto *part = new PaintedPart(this, slot);
    // From here on Qt's registry owns the part; the id is what finds it again and what forgetSlots
    // deletes it by.
    m_ids.insert(key, QAccessible::registerAccessibleInterface(part));
    return part;
}

QAccessibleInterface *AccessSource::rootObject()
{
    // No label can have this key, since a label's key holds its array.
    const auto key = qMakePair(static_cast<ControlArray *>(nullptr), -1);
    if (const auto found = m_ids.constFind(key); found != m_ids.constEnd())
        return QAccessible::accessibleInterface(found.value());
    auto *part = new PaintedPart(this, SlotRef{});
    m_ids.insert(key, QAccessible::registerAccessibleInterface(part));
    return part;
}

// The canvas: the root dot first, then the labels in the tab order.
class CanvasAccessible : public QAccessibleWidget {
public:
    CanvasAccessible(QWidget *canvas, AccessSource *source)
        : QAccessibleWidget(canvas, QAccessible::Pane), m_source(source)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("zkr::LabelSpeech", "Tree diagram");
        return QAccessibleWidget::text(t);
    }
    // With 5 shown labels there are 6 children: child 0 is the root dot and child 3 is the label
    // at position 2 of the list. Once the source is gone there are none.
    int childCount() const override { return m_source ? 1 + int(m_source->shownSlots().size()) : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (!m_source || index < 0 || index >= childCount())
            return nullptr;
        if (index == 0)
            return m_source->rootObject();
        return m_source->slotObject(m_source->shownSlots()[std::size_t(index - 1)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Comparing addresses works because a slot keeps its object until the next redraw. The
        // walk creates the objects of the slots it passes if they were not asked for before.
        for (int i = 0; m_source && i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Searched backwards, so that where labels overlap the later one is found, and the root
        // dot is tried last.
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface *c = child(i);
            if (c && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QWidget *focused = QApplication::focusWidget();
        // Starts at 1 because the root dot has no widget. The answer is the object of the widget
        // that really has the focus, which may be a part inside the editor.
        for (int i = 1; focused && i < childCount(); ++i) {
            const SlotRef slot = m_source->shownSlots()[std::size_t(i - 1)];
            QWidget *editor = slot.array->element(slot.index);
            if (editor && (editor == focused || editor->isAncestorOf(focused)))
                return QAccessible::queryAccessibleInterface(focused);
        }
        return QAccessibleWidget::focusChild();
    }

private:
    QPointer<AccessSource> m_source;
};

QHash<QObject *, QPointer<AccessSource>> &sources()
{
    // The values are QPointers because the source belongs to the canvas and the entry to the
    // picture, and either may go first.
    static QHash<QObject *, QPointer<AccessSource>> registry;
    return registry;
}

QAccessibleInterface *canvasFactory(const QString &, QObject *object)
{
    const auto found = sources().constFind(object);
    // Null for an object that is not a registered picture leaves it to Qt's other ways of finding
    // an interface.
    if (found == sources().constEnd() || !found.value())
        return nullptr;
    // The cast holds because the keys put into the registry are PicCanvas widgets.
    return new CanvasAccessible(static_cast<QWidget *>(object), found.value());
}

}  // namespace

void installCanvasAccessibility(DiagramCanvas &canvas, std::function<void()> addBranch)
{
    // A static initializer runs once, so a second canvas adds its own source but not the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(canvasFactory);
        return true;
    }();
    (void)installed;
    PicCanvas *picture = canvas.picCanvas();
    auto *source = new AccessSource(canvas, std::move(addBranch));
    sources().insert(picture, source);
    // The pointer serves as a key only, as the widget is already being destroyed. A stale entry
    // could otherwise answer for a later object at the same address.
    QObject::connect(picture, &QObject::destroyed, [picture] { sources().remove(picture); });
}

}  // namespace zkr
