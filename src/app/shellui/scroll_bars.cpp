/*
 * Drives the two bars of a scroll area through one setter and getter per property, and turns wheel
 * events over the viewport into moves of the vertical bar. Steps, maximum and value live in the Qt
 * bars; the visibility flags, the lines per notch and the unspent part of a wheel turn are kept
 * here. A value change comes back from the bar as valueChanged and leaves as changed(), so
 * setValue() and wheel() emit nothing themselves. Once the area is gone, the getters fall back to
 * fixed values and the setters touch no bar.
 */
#include "app/shellui/scroll_bars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace zkr {

namespace {
constexpr int unitsPerNotch = 120;

int slot(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? 0 : 1;
}
}  // namespace

cScrollBars::cScrollBars(QAbstractScrollArea *area, QObject *parent) : QObject(parent), m_area(area)
{
    const int systemLines = QApplication::wheelScrollLines();
    m_wheelLines = systemLines > 0 ? systemLines : 3;
    if (!area)
        return;
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        QScrollBar *b = bar(o);
        // Until setMaximum() widens the range, the value is held at 0.
        b->setRange(0, 0);
        b->setSingleStep(1);
        b->setTracking(true);
        connect(b, &QScrollBar::valueChanged, this, [this, o](int v) { emit changed(o, v); });
    }
    // An as-needed policy counts as visible too, even while Qt keeps the bar off the screen.
    m_visible[0] = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    m_visible[1] = area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    area->viewport()->installEventFilter(this);
}

QScrollBar *cScrollBars::bar(Qt::Orientation orientation) const
{
    if (!m_area)
        return nullptr;
    return orientation == Qt::Horizontal ? m_area->horizontalScrollBar() : m_area->verticalScrollBar();
}

int cScrollBars::lineStep(Qt::Orientation b) const
{
    return bar(b) ? bar(b)->singleStep() : 1;
}

void cScrollBars::setLineStep(Qt::Orientation b, int step)
{
    if (bar(b))
        bar(b)->setSingleStep(qMax(1, step));
}

int cScrollBars::pageStep(Qt::Orientation b) const
{
    return bar(b) ? bar(b)->pageStep() : 0;
}

void cScrollBars::setPageStep(Qt::Orientation b, int step)
{
    if (bar(b))
        bar(b)->setPageStep(qMax(0, step));
}

int cScrollBars::maximum(Qt::Orientation b) const
{
    return bar(b) ? bar(b)->maximum() : 0;
}

void cScrollBars::setMaximum(Qt::Orientation b, int maximum)
{
    if (bar(b))
        bar(b)->setRange(0, qMax(0, maximum));
}

bool cScrollBars::isVisible(Qt::Orientation b) const
{
    return m_visible[slot(b)];
}

void cScrollBars::setVisible(Qt::Orientation b, bool visible)
{
    m_visible[slot(b)] = visible;
    if (!m_area)
        return;
    const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (b == Qt::Horizontal)
        m_area->setHorizontalScrollBarPolicy(policy);
    else
        m_area->setVerticalScrollBarPolicy(policy);
}

int cScrollBars::value(Qt::Orientation b) const
{
    return bar(b) ? bar(b)->value() : 0;
}

void cScrollBars::setValue(Qt::Orientation b, int value)
{
    if (bar(b))
        bar(b)->setValue(value);  // clamped to the range; reports only a real change
}

int cScrollBars::wheelLines() const
{
    return m_wheelLines;
}

void cScrollBars::setWheelLines(int lines)
{
    m_wheelLines = lines > 0 ? lines : 3;
}

void cScrollBars::wheel(int delta)
{
    if (delta == 0)
        return;
    // A turn the other way starts counting afresh.
    if ((delta > 0) != (m_wheelRest > 0) && m_wheelRest != 0)
        m_wheelRest = 0;
    m_wheelRest += delta;
    // A rest of 80 and a delta of 50 make 130: one notch is spent and 10 carry over. Division
    // truncates toward zero, so -130 gives -1 notch and a rest of -10.
    const int notches = m_wheelRest / unitsPerNotch;
    m_wheelRest %= unitsPerNotch;
    if (notches == 0)
        return;
    // Computed in 64 bits and clamped before narrowing to int. From value 40, one notch of 3 lines
    // with step 8 leads to 16; from 10 it would be -14, which becomes 0.
    const qint64 move = qint64(notches) * m_wheelLines * lineStep(Qt::Vertical);
    const qint64 target = qint64(value(Qt::Vertical)) - move;
    setValue(Qt::Vertical, int(std::clamp<qint64>(target, 0, maximum(Qt::Vertical))));
}

bool cScrollBars::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && m_area && watched == m_area->viewport()) {
        // A purely sideways turn has y = 0 and moves nothing, but is consumed as well. Returning
        // true keeps the area from scrolling a second time.
        wheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zkr
