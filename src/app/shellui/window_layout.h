#pragma once

#include "core/model/twips_per_pixel.h"
#include "core/render/screen_scale.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QAbstractScrollArea;
class QScreen;
class QWidget;

namespace zkr {

class BandContainer;
class cScrollBars;

// The arithmetic of the main window's stack (band container, viewport, status bar). All
// lengths are twips.
namespace windowlayout {

constexpr int minimumViewportSpace = 1500;
constexpr int surfacePixels = 1200;        // the drawing surface is square and never resized
constexpr int scrollMaximumPixels = 1080;
constexpr int scrollPagePixels = 32;
constexpr int scrollLinePixels = 8;
// The outer height counts the title bar and frame; this much of it is left unused.
constexpr int frameAllowancePixels = 32;

// 1500 plus the status bar (while shown) plus the band container.
int minimumOuterHeight(int bandHeight, int statusBarHeight, bool statusBarVisible);
// Below the band container while it is shown, else at the top; 1 twip in from the edge.
int viewportTop(int bandHeight, bool bandVisible);
int viewportLeft();
int viewportWidth(int innerWidth);
// |outer height - viewport top - status bar (while shown) - 32 pixels|.
int viewportHeight(int outerHeight, int viewportTop, int statusBarHeight, bool statusBarVisible,
                   double twipsPerPixelY);

}  // namespace windowlayout

// Lays out the main window's stack inside a host widget (the window itself or its central
// widget): the band container across the top, the viewport picHandler below it and the status
// bar along the bottom. The first complete layout places the 1200 x 1200 pixel drawing surface
// at (1, 1) in the viewport and sets up its scroll bars; from then on the bars move the
// surface and later layouts leave it where the bars put it. The horizontal bar shows while the
// viewport is narrower than the surface.
class WindowLayout : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget *host = nullptr;
        BandContainer *bands = nullptr;
        QAbstractScrollArea *picHandler = nullptr;
        QWidget *statusBar = nullptr;  // may be null
        QWidget *picCanvas = nullptr;  // the drawing surface; becomes a child of the viewport
    };

    WindowLayout(const Parts &parts, TwipsPerPixel twipsPerPixel, QObject *parent = nullptr);
    ~WindowLayout() override;

    // Lays out again whenever the host is resized, the bands change or the status bar is
    // shown or hidden.
    void install();

    // One layout pass. A window shorter than the minimum is made exactly that high instead,
    // and the resize that follows lays it out.
    void layOut();

    cScrollBars &scrollBars() { return *m_bars; }
    bool surfacePlaced() const { return m_surfacePlaced; }
    // The viewport's place of the last layout, in twips.
    QRect viewportTwips() const { return m_viewportTwips; }

    // The surface has been resized to show the diagram at a zoom (before and after, as
    // factors): the scroll bars span the new size, and the point of the viewport at anchor
    // (none: its top left) shows the same part of the diagram as before.
    void zoomSurface(double before, double after, const QPoint *anchor);
    // The viewport's size in pixels.
    QSize viewportSize() const;

signals:
    // The wheel turned over the diagram with Ctrl held: notches away from the user are
    // positive; at is the pointer in the viewport.
    void zoomWheel(int notches, QPoint at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int pixelsX(double twips) const;
    int pixelsY(double twips) const;
    void placeSurface();
    void fitHorizontalBar();
    void scrollSurface(int value);
    void scrollSurfaceAcross(int value);
    void spanSurface();

    Parts m_parts;
    TwipsPerPixel m_tpp;
    cScrollBars *m_bars;
    bool m_surfacePlaced = false;
    QRect m_viewportTwips;
    double m_zoom = 1.0;
    int m_zoomWheelRest = 0;  // eighths of a degree not yet a whole notch
};

}  // namespace zkr
