/*
 * Stacks the bands, a scrolled viewport and the status bar inside a host widget, and keeps the
 * drawing surface in step with the scroll bars and the zoom. After install(), host resizes, band
 * changes and the status bar's showing or hiding lead to layOut(), which measures in pixels,
 * calculates in twips and converts back to place the widgets. The first pass to get through places
 * the surface; later ones refit the scroll ranges. The bars report their values back, and those
 * reports move the surface.
 */
#include "app/shellui/window_layout.h"

#include "app/shellui/band_container.h"
#include "app/shellui/scroll_bars.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

#include <cmath>
#include <cstdlib>

namespace zkr {

namespace windowlayout {

// The band height is added unconditionally; layOut() passes 0 while the bands are hidden.
int minimumOuterHeight(int bandHeight, int statusBarHeight, bool statusBarVisible)
{
    return minimumViewportSpace + (statusBarVisible ? statusBarHeight : 0) + bandHeight;
}

int viewportTop(int bandHeight, bool bandVisible)
{
    return bandVisible ? bandHeight + 1 : 1;
}

int viewportLeft()
{
    return 1;
}

int viewportWidth(int innerWidth)
{
    return innerWidth - viewportLeft();
}

int viewportHeight(int outerHeight, int viewportTop, int statusBarHeight, bool statusBarVisible,
                   double twipsPerPixelY)
{
    // At 15 twips per pixel the allowance is 480 twips, so an outer height of 9000 with the
    // viewport at 601 and a status bar of 300 gives 9000 - 601 - 300 - 480 = 7619.
    const long frame = std::lround(frameAllowancePixels * twipsPerPixelY);
    return int(std::labs(long(outerHeight) - viewportTop - (statusBarVisible ? statusBarHeight : 0) - frame));
}

}  // namespace windowlayout

WindowLayout::WindowLayout(const Parts &parts, TwipsPerPixel twipsPerPixel, QObject *parent)
    : QObject(parent), m_parts(parts), m_tpp(twipsPerPixel),
      m_bars(new cScrollBars(parts.picHandler, this))
{
    connect(m_bars, &cScrollBars::changed, this, [this](Qt::Orientation bar, int value) {
        if (bar == Qt::Vertical)
            scrollSurface(value);
        else
            scrollSurfaceAcross(value);
    });
}

WindowLayout::~WindowLayout() = default;

void WindowLayout::install()
{
    if (m_parts.host)
        m_parts.host->installEventFilter(this);
    if (m_parts.statusBar)
        m_parts.statusBar->installEventFilter(this);
    // After the scroll bars' own filter, so that this one sees Ctrl+wheel first.
    if (m_parts.picHandler)
        m_parts.picHandler->viewport()->installEventFilter(this);
    // The unique connection keeps a second install() from causing two layouts per band change.
    if (m_parts.bands)
        connect(m_parts.bands, &BandContainer::bandsChanged, this, &WindowLayout::layOut,
                Qt::UniqueConnection);
}

// Rounds to the nearest pixel, so at 15 twips per pixel the one-twip inset of the viewport and the
// surface becomes 0 pixels.
int WindowLayout::pixelsX(double twips) const
{
    return int(std::lround(twips / m_tpp.x));
}

int WindowLayout::pixelsY(double twips) const
{
    return int(std::lround(twips / m_tpp.y));
}

void WindowLayout::layOut()
{
    QWidget *host = m_parts.host;
    if (!host)
        return;
    QWidget *window = host->window();
    // A pass that ends here or at the height check below leaves the surface unplaced, so its
    // placement waits for a pass that gets through.
    if (window->isMinimized())
        return;

    const int innerWidthPx = host->width();
    const int innerHeightPx = host->height();

    // The band container spans the window; its height is what its bands need.
    const bool bandsShown = m_parts.bands && !m_parts.bands->isHidden();
    const int bandsPx = bandsShown ? m_parts.bands->bandsHeight() : 0;
    if (bandsShown)
        m_parts.bands->setGeometry(0, 0, innerWidthPx, bandsPx);

    const bool statusShown = m_parts.statusBar && !m_parts.statusBar->isHidden();
    const int statusPx = statusShown ? m_parts.statusBar->sizeHint().height() : 0;

    const int bandTwips = int(std::lround(bandsPx * m_tpp.y));
    const int statusTwips = int(std::lround(statusPx * m_tpp.y));
    const int minimumOuter = windowlayout::minimumOuterHeight(bandTwips, statusTwips, statusShown);
    const int outerPx = window->frameGeometry().height();
    const int outerTwips = int(std::lround(outerPx * m_tpp.y));
    // The minimum counts the frame but resize() does not, so the frame's share is taken off. With
    // 15 twips per pixel, bands of 60 pixels and a status bar of 20, the minimum is 1500 + 300 +
    // 900 = 2700 twips or 180 pixels; a frame of 30 leaves 150 to ask for. Rounding up matters: a
    // height rounded down could fall short of the minimum again and bring the next pass back here.
    if (outerTwips < minimumOuter) {
        const int frameExtraPx = outerPx - window->height();
        const int wantedOuterPx = int(std::ceil(minimumOuter / m_tpp.y));
        window->resize(window->width(), wantedOuterPx - frameExtraPx);
        return;
    }

    const int top = windowlayout::viewportTop(bandTwips, bandsShown);
    const int width = windowlayout::viewportWidth(int(std::lround(innerWidthPx * m_tpp.x)));
    const int height = windowlayout::viewportHeight(outerTwips, top, statusTwips, statusShown, m_tpp.y);
    m_viewportTwips = QRect(windowlayout::viewportLeft(), top, width, height);

    if (statusShown)
        m_parts.statusBar->setGeometry(0, innerHeightPx - statusPx, innerWidthPx, statusPx);

    if (m_parts.picHandler) {
        const int topPx = pixelsY(top);
        // A frame taller than the allowance would push the viewport under the status bar.
        const int roomPx = qMax(0, innerHeightPx - topPx - statusPx);
        m_parts.picHandler->setGeometry(pixelsX(windowlayout::viewportLeft()), topPx, pixelsX(width),
                                        qMin(pixelsY(height), roomPx));
    }

    if (!m_surfacePlaced)
        placeSurface();
    spanSurface();
}

void WindowLayout::fitHorizontalBar()
{
    QWidget *surface = m_parts.picCanvas;
    if (!m_parts.picHandler || !surface || !m_surfacePlaced)
        return;
    // The surface is wider than a narrow window, one with docks beside the viewport or a zoomed
    // one: the bar reaches its right edge.
    const int shown = m_parts.picHandler->viewport()->width();
    // With the surface's left edge at 0, a width of 1200 in a viewport of 800 leaves 400 hidden;
    // maximum 400 plus page 800 then covers the full 1200.
    const int hidden = qMax(0, pixelsX(1) + surface->width() - shown);
    m_bars->setPageStep(Qt::Horizontal, qMax(1, shown));
    m_bars->setLineStep(Qt::Horizontal, windowlayout::scrollLinePixels);
    m_bars->setMaximum(Qt::Horizontal, hidden);
    if (m_bars->isVisible(Qt::Horizontal) != (hidden > 0))
        m_bars->setVisible(Qt::Horizontal, hidden > 0);
    // After the viewport widens or the surface shrinks, a value beyond the new maximum is pulled
    // back, so no empty strip stays to the right of the surface.
    if (m_bars->value(Qt::Horizontal) > hidden)
        m_bars->setValue(Qt::Horizontal, hidden);
}

void WindowLayout::placeSurface()
{
    if (!m_parts.picHandler)
        return;
    // Has to be set before spanSurface() is called, because fitHorizontalBar() returns early until
    // it is.
    m_surfacePlaced = true;
    if (QWidget *surface = m_parts.picCanvas) {
        if (surface->parentWidget() != m_parts.picHandler->viewport()) {
            surface->setParent(m_parts.picHandler->viewport());
            surface->show();  // a widget moved to a new parent starts hidden
        }
        surface->setGeometry(pixelsX(1), pixelsY(1), windowlayout::surfacePixels, windowlayout::surfacePixels);
    }
    m_bars->setPageStep(Qt::Vertical, windowlayout::scrollPagePixels);
    m_bars->setLineStep(Qt::Vertical, windowlayout::scrollLinePixels);
    m_bars->setMaximum(Qt::Vertical, windowlayout::scrollMaximumPixels);
    m_bars->setVisible(Qt::Vertical, true);
    m_bars->setVisible(Qt::Horizontal, false);
    if (m_zoom != 1.0)
        spanSurface();
}

// A value of 100 puts the surface's top at -100; x is left to the horizontal bar.
void WindowLayout::scrollSurface(int value)
{
    if (QWidget *surface = m_parts.picCanvas)
        surface->move(surface->x(), -value);
}

void WindowLayout::scrollSurfaceAcross(int value)
{
    if (QWidget *surface = m_parts.picCanvas)
        surface->move(pixelsX(1) - value, surface->y());
}

QSize WindowLayout::viewportSize() const
{
    return m_parts.picHandler ? m_parts.picHandler->viewport()->size() : QSize();
}

// The vertical range grows with the zoomed surface; the horizontal bar follows its width.
void WindowLayout::spanSurface()
{
    if (!m_parts.picCanvas || !m_parts.picHandler)
        return;
    // The range scales from the nominal 1080, not from the previous maximum, so repeated zooming
    // does not accumulate rounding: a zoom of 1.5 gives 1620.
    m_bars->setMaximum(Qt::Vertical, int(std::lround(windowlayout::scrollMaximumPixels * m_zoom)));
    fitHorizontalBar();
}

// The caller resizes the surface first, since the horizontal range is taken from its current
// width. Factors of zero or less are ignored, as the old one is a divisor.
void WindowLayout::zoomSurface(double before, double after, const QPoint *anchor)
{
    QWidget *surface = m_parts.picCanvas;
    if (!surface || before <= 0 || after <= 0)
        return;
    const QPoint at = anchor ? *anchor : QPoint(0, 0);
    // The part of the diagram under the anchor, in nominal pixels, stays under it.
    const QPointF shown = QPointF(at - surface->pos()) / before;
    // Worked out before spanSurface(), which can move the surface through the bars. Going from 1
    // to 2 with the surface at (0, -100) and the anchor at (200, 150), the point shown is (200,
    // 250) and the new place is (-200, -350).
    const QPoint place = at - (shown * after).toPoint();
    m_zoom = after;
    // The ranges must grow before the values are set, or the bars would cut the values to the old
    // limits.
    spanSurface();
    m_bars->setValue(Qt::Horizontal, std::max(0, pixelsX(1) - place.x()));
    m_bars->setValue(Qt::Vertical, std::max(0, -place.y()));
    // The bars clamp; the surface follows what they took.
    surface->move(m_bars->isVisible(Qt::Horizontal) ? -m_bars->value(Qt::Horizontal) : 0,
                  -m_bars->value(Qt::Vertical));
}

bool WindowLayout::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Wheel && m_parts.picHandler && watched == m_parts.picHandler->viewport()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Returning true stops a Ctrl+wheel turn here, so it does not scroll as well; without Ctrl
        // the event passes on.
        if (wheel->modifiers() & Qt::ControlModifier) {
            m_zoomWheelRest += wheel->angleDelta().y();
            // Division truncates toward zero, so both directions keep their remainder: turns of
            // 50, 50 and 50 add up to one notch with 30 left, and -150 gives -1 with -30 left.
            const int notches = m_zoomWheelRest / 120;
            m_zoomWheelRest -= notches * 120;
            if (notches != 0)
                emit zoomWheel(notches, wheel->position().toPoint());
            event->accept();
            return true;
        }
    }
    // The two status bar events tell of the bar's own showing or hiding, which is the state
    // layOut() reads with isHidden(). The watched widget still receives these events, as the
    // filter does not consume them.
    if (watched == m_parts.host && type == QEvent::Resize)
        layOut();
    else if (watched == m_parts.statusBar && (type == QEvent::ShowToParent || type == QEvent::HideToParent))
        layOut();
    return QObject::eventFilter(watched, event);
}

}  // namespace zkr
