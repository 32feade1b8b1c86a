/*
 * Pushes a wait cursor on the application's override stack and pops it again.
 */
#include "view/wait_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace zkr {

WaitPointer::WaitPointer()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitPointer::~WaitPointer()
{
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace zkr
