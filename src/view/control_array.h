#pragma once

#include "view/editor_event.h"
#include "view/zoom.h"
#include "view/label_slot.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class QWidget;

namespace zkr {

// A control array of the edit view after the platform's model: element 0 is a hidden template
// that is never unloaded, and every loaded element starts from the template's settings. The
// loaded elements are label slots (LabelSlot): what the renderer set on them is kept as data,
// and a real control exists only for the few slots made live, where the user works. Handlers
// that look an editor up by its index or its Tag find the slot, and the live control when
// there is one.
//
// The event a control's argument-free signal of that name stands for, if any.
std::optional<EditorEvent> editorEventOfSignal(QByteArrayView signal);

// Event handlers connect to the array, not to controls: the events of a live control arrive as
// elementEvent with its slot's index. Controls that are not bound to a slot, or that the array
// itself is filling, raise nothing.
class ControlArray : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;
    using Settings = std::function<void(QWidget *element)>;

    // templateSize is in pixels; templateSettings is applied to the template and to every
    // control made live. colourProperty names the text colour ("ForeColor", "FontColor").
    ControlArray(const QString &name, QWidget *host, Factory factory, Settings templateSettings,
                 QSize templateSize, const char *colourProperty, QObject *parent = nullptr);
    ~ControlArray() override;

    QString name() const { return objectName(); }
    QWidget *host() const { return m_host; }
    // The template (index 0), or the live control of a slot; nullptr for a slot without one.
    QWidget *element(int index) const;
    // The highest slot index; 0 when only the template is there.
    int upperBound() const { return m_loaded; }
    // The slot index of a live control of this array, 0 for the template, -1 otherwise.
    int indexOf(const QWidget *widget) const;

    // The slots (every label of a redraw is looked up here, more than once: kept inline).
    const LabelSlot &slot(int index) const
    {
        if (index < 1 || index > m_loaded)
            outOfRange();
        return m_slots[std::size_t(index - 1)];
    }
    LabelSlot &slot(int index) { return const_cast<LabelSlot &>(std::as_const(*this).slot(index)); }
    // The first slot whose Tag is that text; 0 when none.
    int slotOfTag(const QString &tag) const;
    // A new slot with the next index, holding the template's settings, at the template's size.
    int load();
    // The font and the text of a slot, as a redraw sets them on the slots it loads: setting
    // what the slot showed in the last redraw copies nothing.
    void setSlotFont(int index, const QFont &font);
    void setSlotText(int index, const QString &text);
    // Removes every slot; live controls leave without raising anything.
    void unloadAll();
    // Room for about `count` slots in the next redraw, so that the slots' table does not grow
    // by doubling (which can leave half of it unused), nor keep the room of a far larger tree.
    void reserveSlots(std::size_t count);
    // A property set by its published name on a slot: kept with the slot, so that its painted
    // label shows it, and passed to its live control.
    void setProperty(int index, const char *name, const QVariant &value);
    // A slot's property: what was set on it, else the template's.
    QVariant property(int index, const char *name) const;
    int templateMaxLength() const { return m_maxLength; }

    // Gives a slot a live control at its place, with its text and settings, on top of the
    // canvas's other children; the same one when it has one. A bounded number of controls
    // serve all slots: one bound to a slot that neither has the focus nor is kept is taken
    // over. Throws when no control can be created.
    QWidget *makeLive(int index);
    // Ends the live control of a slot: the slot takes over its text and place (a changed slot
    // raises slotChanged), and the control leaves the screen.
    void handBack(int index);
    // Hands back every live control that holds no focus and whose slot keep() does not name.
    void handBackIdle();
    std::vector<int> liveIndexes() const;
    // Slots whose live control is to stay while it has no focus (the one under the pointer).
    void setKeep(std::function<bool(int index)> keep) { m_keep = std::move(keep); }

    // Gives a control the template's settings and then the slot's, at the slot's size: a live
    // control and a painted label come out alike.
    // At a zoom, the control's font and size are the slot's times the factor.
    void configure(QWidget *control, const LabelSlot &slot) const { configure(control, slot, m_zoom); }
    void configure(QWidget *control, const LabelSlot &slot, ViewZoom zoom) const;
    // Only the slot's settings, on a control configured before for a slot with the same
    // extra properties.
    void applySlot(QWidget *control, const LabelSlot &slot) const { applySlot(control, slot, m_zoom); }
    void applySlot(QWidget *control, const LabelSlot &slot, ViewZoom zoom) const;
    // The zoom the live controls stand at; the slots keep their nominal places.
    void setZoom(ViewZoom zoom) { m_zoom = zoom; }
    ViewZoom zoom() const { return m_zoom; }
    // A control made by the array's factory, hidden, not bound to any slot.
    QWidget *createControl(QWidget *parent) const;

signals:
    void elementEvent(int index, zkr::EditorEvent event);
    // A control is made for the first time: for filters and watchers to attach once.
    void editorCreated(QWidget *editor);
    // A hand-back changed the text or the place of a slot; before is its old place.
    void slotChanged(int index, const QRect &before);
    // A slot's live control has left it (after slotChanged, when that was raised): its painted
    // label shows again.
    void liveEnded(int index);
    // Tab or Shift+Tab in a live control.
    void tabPressed(int index, bool backward);
    // The pointer left a live control.
    void pointerLeft(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Live;
    friend class LiveRelay;

    [[noreturn]] static void outOfRange();
    // Gives a slot of the last redraw the blank's settings again.
    void renew(LabelSlot &slot);
    static bool sameFont(const QFont &a, const QFont &b)
    {
        return a.isCopyOf(b) && a.resolveMask() == b.resolveMask();
    }
    // Sets a field of a slot, taking the value from aside where it waits.
    template <typename Value, typename Same>
    void setShared(int index, Value LabelSlot::*field, Value &aside, const Value &value, Same same);
    Live *liveOf(int index) const;
    Live &takeControl();
    void watch(Live &live);
    void relay(const Live &live, const QByteArray &signal);
    void release(Live &live, bool capture);
    static bool holdsFocus(const QWidget *control);

    QWidget *m_host;
    Factory m_factory;
    Settings m_settings;
    QSize m_size;
    ViewZoom m_zoom;
    QByteArray m_colourProperty;
    QPointer<QWidget> m_template;
    int m_maxLength = 0;
    // Index i + 1 at m_slots[i], the first m_loaded of them; those after are the slots of the
    // last redraw, which the next loads take again.
    std::vector<LabelSlot> m_slots;
    int m_loaded = 0;
    std::unique_ptr<LabelSlot> m_blank;                  // what load() copies
    // The font and text the slot loaded last had in the last redraw, else the blank's.
    QFont m_asideFont;
    QString m_asideText;
    std::vector<std::unique_ptr<Live>> m_controls;       // every control made, bound or not
    std::unordered_map<const QObject *, Live *> m_owner; // controls, their parts and their Live
    std::function<bool(int)> m_keep;
    int m_quiet = 0;       // > 0 while the array itself writes to a control
    unsigned m_clock = 0;  // orders the uses of the controls
};

}  // namespace zkr
