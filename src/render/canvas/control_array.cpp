#include "render/canvas/control_array.h"

#include "render/canvas/control_properties.h"

#include <QApplication>
#include <QEvent>
#include <QMetaMethod>
#include <QWidget>

#include <stdexcept>

namespace zkr {

ControlArray::ControlArray(const QString &name, QWidget *host, Factory factory,
                           Settings templateSettings, QSize templateSize, QObject *parent)
    : QObject(parent), m_host(host), m_factory(std::move(factory)),
      m_settings(std::move(templateSettings)), m_size(templateSize)
{
    setObjectName(name);
    m_template = create();
    m_template->setObjectName(name + QStringLiteral("(0)"));
    reset(m_template);
}

ControlArray::~ControlArray()
{
    // The host owns the widgets; they go with it.
}

QWidget *ControlArray::element(int index) const
{
    if (index == 0)
        return m_template;
    if (index < 0 || index > upperBound())
        return nullptr;
    return m_loaded[std::size_t(index - 1)];
}

int ControlArray::indexOf(const QWidget *widget) const
{
    if (widget && widget == m_template)
        return 0;
    const auto it = m_index.find(widget);
    return it == m_index.end() ? -1 : it->second;
}

QWidget *ControlArray::create()
{
    QWidget *w = m_factory ? m_factory(m_host) : nullptr;
    if (!w)
        throw std::runtime_error("The control of " + objectName().toStdString()
                                 + " cannot be created");
    w->hide();
    const QMetaObject *mo = w->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("relay()"));
    for (int i = QWidget::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.parameterCount() == 0
            && !m.name().endsWith("Changed"))
            connect(w, m, this, slot);
    }
    watchFocus(w, w);
    for (QWidget *part : w->findChildren<QWidget *>())
        watchFocus(part, w);
    return w;
}

void ControlArray::watchFocus(QObject *object, QWidget *element)
{
    object->installEventFilter(this);
    m_owner[object] = element;
}

void ControlArray::reset(QWidget *w)
{
    const QSignalBlocker quiet(w);  // resetting raises no events
    w->hide();
    if (w->isAncestorOf(QApplication::focusWidget()) || w->hasFocus())
        QApplication::focusWidget()->clearFocus();
    invokeControlMethod(w, "MenuHide");
    setControlProperty(w, "Tag", QString());
    setControlProperty(w, "Text", QString());
    m_settings(w);
    w->resize(m_size);
}

int ControlArray::load()
{
    QWidget *w = nullptr;
    if (!m_spare.empty()) {
        w = m_spare.back();
        m_spare.pop_back();
    } else {
        w = create();
        reset(w);
    }
    m_loaded.push_back(w);
    const int index = upperBound();
    m_index[w] = index;
    w->setObjectName(objectName() + '(' + QString::number(index) + ')');
    return index;
}

void ControlArray::unloadAll()
{
    // Newest first, so the spares come back out in the order they were first loaded.
    for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it) {
        QWidget *w = *it;
        m_index.erase(w);
        reset(w);
        m_spare.push_back(w);
    }
    m_loaded.clear();
}

void ControlArray::relay()
{
    const int index = indexOf(qobject_cast<QWidget *>(sender()));
    if (index < 0)
        return;  // a spare: nothing of it reaches the handlers
    const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
    emit elementEvent(index, signal.name());
}

bool ControlArray::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto owner = m_owner.find(watched);
        if (owner != m_owner.end()) {
            QWidget *w = owner->second;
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
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zkr
