/*
 * Walks the widget tree recursively and collects the widgets whose title, class name and, on
 * request, object name fit. Events are processed between visits, so the tree can change during the
 * search. The recursive calls share one result list, which gives the order of the matches.
 */
#include "app/find_window_like.h"

#include "app/shellui/wildcard.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace zkr {

namespace {

// Titles and class names are read up to this many characters, as the window search always did.
constexpr int kMaxNameLength = 254;

QList<QWidget *> childrenOf(QWidget *window)
{
    if (!window)
        return QApplication::topLevelWidgets();
    return window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

void search(QList<QWidget *> &found, QWidget *window, const QString &titlePattern,
            const QString &classPattern, const std::optional<QString> &id)
{
    for (const QPointer<QWidget> child : childrenOf(window)) {
        QCoreApplication::processEvents();
        if (!child)
            continue;
        search(found, child, titlePattern, classPattern, id);
        // The search below this child processed events too, so it is tested again before its title
        // is read.
        if (!child)
            continue;
        const QString title = child->windowTitle().left(kMaxNameLength);
        // The meta-object's class name includes the namespace, which a pattern has to cover.
        const QString className = QString::fromLatin1(child->metaObject()->className()).left(kMaxNameLength);
        if (!wildcardMatch(title, titlePattern) || !wildcardMatch(className, classPattern))
            continue;
        // Top-level windows have no control identifier.
        if (id && (child->isWindow() || child->objectName() != *id))
            continue;
        found.append(child);
    }
}

}  // namespace

int findWindowLike(QList<QWidget *> &found, QWidget *startWindow, const QString &titlePattern,
                   const QString &classPattern, const std::optional<QString> &id)
{
    search(found, startWindow, titlePattern, classPattern, id);
    // This is the length of the whole list: two entries present at the call and three matches give
    // 5.
    return static_cast<int>(found.size());
}

}  // namespace zkr
