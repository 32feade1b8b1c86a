/*
 * Shows the tooltip of a marked count: an event filter on the picture catches the tooltip request,
 * and the text is looked up from the node whose count lies at that point.
 */
#include "app/counts/count_tips.h"

#include "view/diagram_canvas.h"
#include "view/pic_canvas.h"

#include <QHelpEvent>
#include <QToolTip>

namespace zkr {

CountTips::CountTips(DiagramCanvas &canvas, QObject *parent) : QObject(parent), m_canvas(canvas)
{
    if (m_canvas.picCanvas())
        m_canvas.picCanvas()->installEventFilter(this);
}

QString CountTips::tipAt(QPoint pixels) const
{
    const int node = m_canvas.countAt(pixels);
    return node < 0 ? QString() : QString::fromStdString(m_canvas.countLabels().tip(node));
}

bool CountTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || watched != m_canvas.picCanvas())
        return false;
    auto *help = static_cast<QHelpEvent *>(event);
    const QString text = tipAt(help->pos());
    // Left unhandled, so the picture goes on with its usual tooltip handling.
    if (text.isEmpty())
        return false;
    QToolTip::showText(help->globalPos(), text, m_canvas.picCanvas());
    return true;
}

}  // namespace zkr
