/*
 * Gives main windows an accessible interface whose child list leaves out hidden dock widgets. A
 * factory registered with QAccessible creates it, and the count, the lookup by index and the
 * search for a child each rebuild the same filtered list, so their indices agree as long as no
 * child is added, removed, shown or hidden between the calls.
 */
#include "app/shellui/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDockWidget>
#include <QFocusFrame>
#include <QMainWindow>
#include <QMenu>

namespace zkr {

namespace {

class MainWindowAccessible : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(QMainWindow *window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // A child without a widget behind it casts to null, which the list never holds, so the
        // result is -1.
        return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // The child widgets a main window's accessible interface lists, less the hidden docks.
    QWidgetList shownChildren() const
    {
        QWidgetList shown;
        for (QObject *object : widget()->children()) {
            QWidget *child = qobject_cast<QWidget *>(object);
            // A floating dock is a window of its own and drops out here, shown or not.
            if (!child || child->isWindow() || qobject_cast<QFocusFrame *>(child) || qobject_cast<QMenu *>(child)
                || child->objectName() == QLatin1String("qt_rubberband"))
                continue;
            // isHidden() asks about the dock itself, so an open dock stays listed while the window
            // around it is hidden.
            if (qobject_cast<QDockWidget *>(child) && child->isHidden())
                continue;
            shown << child;
        }
        return shown;
    }
};

QAccessibleInterface *mainWindowAccessible(const QString &, QObject *object)
{
    // Asked for each class of the object from the most derived, so the first ask decides.
    if (auto *window = qobject_cast<QMainWindow *>(object))
        return new MainWindowAccessible(window);
    // Null declines the object, so other widgets keep their usual interface.
    return nullptr;
}

}  // namespace

void leaveHiddenDocksOutOfAccessibility()
{
    // The static initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace zkr
