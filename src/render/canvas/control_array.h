#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <unordered_map>
#include <vector>

class QWidget;

namespace zkr {

// A control array of hosted controls on a parent widget, after the platform's model: element 0
// is a hidden template that is never unloaded, and every loaded element starts from the
// template's settings. Event handlers connect to the array, not to elements: every
// argument-free signal of an element arrives as elementEvent with the element's index and the
// signal's name ("Change", "MenuClick"), and focus moving into or out of an element arrives as
// "GotFocus" and "LostFocus". Elements that a redraw unloads are kept for the next loads,
// reset to exactly what a new element would be, so nothing of a previous redraw survives in
// them and no handler can hold on to them.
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

    // Loads a new element with the next index, hidden, with the template's settings. Throws
    // when the control cannot be created.
    int load();
    // Unloads every element but the template.
    void unloadAll();

signals:
    void elementEvent(int index, const QByteArray &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *create();
    void reset(QWidget *element);
    Q_SLOT void relay();
    void watchFocus(QObject *object, QWidget *element);

    QWidget *m_host;
    Factory m_factory;
    Settings m_settings;
    QSize m_size;
    QPointer<QWidget> m_template;
    std::vector<QWidget *> m_loaded;  // index i + 1 at m_loaded[i]
    std::vector<QWidget *> m_spare;
    std::unordered_map<const QObject *, int> m_index;  // loaded elements and their indexes
    std::unordered_map<const QObject *, QWidget *> m_owner;  // focusable parts and their element
};

}  // namespace zkr
