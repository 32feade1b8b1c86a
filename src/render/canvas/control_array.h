#pragma once

#include "core/model/diagram_document.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QWidget;

namespace zkr {

// A control array of hosted controls on a parent widget, after the platform's model: element 0
// is a hidden template that is never unloaded, and every loaded element starts from the
// template's settings. Event handlers connect to the array, not to elements: every
// argument-free signal of an element arrives as elementEvent with the element's index and the
// signal's name ("Change", "MenuClick"), and focus moving into or out of an element arrives as
// "GotFocus" and "LostFocus".
//
// Elements that a redraw unloads are kept for the next loads, and a loaded element ends up
// exactly as a new one would after the same settings: the array notes every change that
// anyone but the loading code makes to an element (a property set, typing, a move, the menu
// button), and an element changed that way is reset to the template in full when it is
// loaded again. An element nobody changed already holds the template's settings, so its load
// only writes what differs from its previous load; this keeps a redraw of an unchanged
// diagram from touching the screen. Unloaded elements raise no events.
class ControlArray : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;
    using Settings = std::function<void(QWidget *element)>;

    // templateSize is in pixels; templateSettings is applied to the template and to every
    // element on load.
    ControlArray(const QString &name, QWidget *host, Factory factory, Settings templateSettings,
                 QSize templateSize, QObject *parent = nullptr);
    ~ControlArray() override;

    QString name() const { return objectName(); }
    // The element at an index (0 the template), nullptr when none is loaded there.
    QWidget *element(int index) const;
    // The highest loaded index; 0 when only the template is there.
    int upperBound() const { return int(m_loaded.size()); }
    // The index of an element of this array, -1 for any other widget.
    int indexOf(const QWidget *widget) const;

    // Loads a new element with the next index with the template's settings. It is not
    // visible until setVisible (or stays off the screen after finishLoads). Throws when the
    // control cannot be created.
    int load();
    // Unloads every element but the template. Their widgets stay on the screen until
    // finishLoads, so that the loads of the same redraw can take them over unseen.
    void unloadAll();
    // Ends the loads of a redraw: settings still owed to loaded elements are written, and the
    // elements that were not made visible leave the screen, and so do the unloaded ones unless
    // hideSpares is false (hideSpares() then does it later).
    void finishLoads(bool hideSpares = true);
    void hideSpares();

    // The loading code's settings on a loaded element, in the order a new element would get
    // them. Setting Text raises Change when the element's text is not empty afterwards, as on
    // a new element; nothing else raises events.
    void setProperty(int index, const char *name, const QVariant &value);
    void setColour(int index, const char *name, ColourRef colour);
    void setText(int index, const QString &text);
    QVariant property(int index, const char *name);
    // Geometry in pixels; the size is written once it is read or the element is shown.
    void setWidth(int index, int width);
    void setHeight(int index, int height);
    void setLeft(int index, int left);
    void setTop(int index, int top);
    int width(int index);
    void setVisible(int index, bool visible);

    // Puts a loaded element on top of its siblings, as a new element would be.
    void raise(int index);

    // Writes the loading code made that changed what the screen shows; a count, and a call
    // after each.
    int screenChanges() const { return m_screenChanges; }
    void onScreenChange(std::function<void()> call) { m_onScreenChange = std::move(call); }

signals:
    void elementEvent(int index, const QByteArray &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Slot;
    class Quiet;
    friend class ElementWatch;

    QWidget *create();
    Slot &slot(int index) const;
    void reset(Slot &s);
    void flushOwed(Slot &s);
    void flush(Slot &s);
    void writeSize(Slot &s);
    void write(Slot &s, const char *name, const QVariant &value);
    void write(Slot &s, int id, const QVariant &value);
    int propertyId(const char *name);
    void raiseChange(Slot &s);
    void screenChanged();
    void relay(const Slot &s, const QByteArray &signal);
    void noteChange(Slot &s);
    void watch(QObject *object, Slot *owner);

    QWidget *m_host;
    Factory m_factory;
    Settings m_settings;
    QSize m_size;
    QPointer<QWidget> m_template;
    std::vector<std::pair<QByteArray, QVariant>> m_fresh;  // published values of a new element
    // The properties the loading code sets, numbered in the order first set.
    struct Property {
        QByteArray key;
        const char *name = nullptr;  // key's characters
        bool qcolor = false;         // a colour published as QColor
        QVariant fresh;              // a new element's value
        bool hasFresh = false;
    };
    std::vector<Property> m_props;
    std::vector<std::unique_ptr<Slot>> m_slots;            // every element but the template
    std::vector<Slot *> m_loaded;                          // index i + 1 at m_loaded[i]
    std::vector<Slot *> m_spare;
    std::unordered_map<const QObject *, int> m_index;      // loaded elements and their indexes
    std::unordered_map<const QObject *, Slot *> m_owner;   // elements, their parts and their slot
    int m_quiet = 0;  // > 0 while the array itself writes to an element
    int m_screenChanges = 0;
    std::function<void()> m_onScreenChange;
};

}  // namespace zkr
