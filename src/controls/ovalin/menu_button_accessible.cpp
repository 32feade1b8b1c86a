/*
 * Presents the label that draws the control's menu glyph to assistive technology as a pressable
 * button. QAccessible asks the registered factory about objects by class name; it answers for a
 * QLabel whose parent is an Ovalin and returns null otherwise, so Qt can go on to its other
 * factories. A press emits the control's own signal, so a host needs no separate handling.
 */
#include "menu_button_accessible.h"

#include "ovalin.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace ControlKit {

namespace {

class MenuButtonAccessible : public QAccessibleWidget {
public:
    MenuButtonAccessible(QLabel *label, Ovalin *control)
        : QAccessibleWidget(label, QAccessible::Button), m_control(control)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QCoreApplication::translate("zkr::Ovalin", "Node menu");
        case QAccessible::Description:
            return QCoreApplication::translate("zkr::Ovalin", "Add Node, Remove Node and the path probability");
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && m_control)
            emit m_control->MenuClick();
    }

private:
    // Becomes null when the control is destroyed, so a press on an interface that outlives it does
    // nothing.
    QPointer<Ovalin> m_control;
};

QAccessibleInterface *menuButtonFactory(const QString &className, QObject *object)
{
    // The control's one label is its "»" part; it is asked for as soon as it is made, before it
    // has its name.
    if (className != QLatin1String("QLabel"))
        return nullptr;
    auto *control = qobject_cast<Ovalin *>(object->parent());
    return control ? new MenuButtonAccessible(static_cast<QLabel *>(object), control) : nullptr;
}

}  // namespace

void installMenuButtonAccessibility()
{
    // The initialiser of a local static runs on the first call only, so later controls do not
    // register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(menuButtonFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ControlKit
