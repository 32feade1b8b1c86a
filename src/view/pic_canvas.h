#pragma once

#include "core/render/paint_surface.h"
#include "view/zoom.h"

#include <QImage>
#include <QWidget>

#include <algorithm>

namespace zkr {

// The drawing surface of the main window: a fixed 1200 x 1200 pixel widget with a white,
// persistent image. Drawing goes into the image; the widget only shows it. The editors placed
// over the picture are children of this widget, so they scroll with it. The image is the
// document's picture at one image pixel per pixel, which copies and exports take. On a screen
// with a device pixel ratio above 1 the same drawing is also kept at that ratio (the sharp
// image), and the widget shows that one. At a zoom the widget is the picture's size times the
// factor and shows the sharp image, drawn at the screen's ratio times the factor; the picture
// itself keeps its nominal size.
class PicCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 1200;  // pixels, both ways

    explicit PicCanvas(QWidget *parent = nullptr);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // The pen and fill settings that drawing on this surface carries from one call to the next.
    SurfaceState &surfaceState() { return m_state; }

    // The picture at the screen's device pixel ratio; null on a screen of ratio 1.
    QImage &sharpImage() { return m_sharp; }
    const QImage &sharpImage() const { return m_sharp; }
    // A white picture of the canvas at a device pixel ratio (not 1), for the sharp image.
    QImage blankSharpImage(qreal ratio) const;
    // Qt scales a painter by its device's pixel ratio only from 1 up: a painter on a picture of
    // a smaller ratio (zoomed out on a plain screen) is scaled here, so that it too takes
    // nominal pixels.
    static void takeNominalPixels(QPainter &painter);

    // The zoom the widget shows the picture at; its size follows.
    void setZoom(ViewZoom zoom);
    ViewZoom zoom() const { return m_zoom; }
    // The device pixel ratio of the sharp image: the screen's times the zoom, at most
    // kMostSharpRatio, which bounds the image to 4800 x 4800 pixels; beyond it the screen
    // shows the sharp image enlarged.
    static constexpr qreal kMostSharpRatio = 4.0;
    qreal sharpRatio() const { return std::min(devicePixelRatioF() * m_zoom.factor, kMostSharpRatio); }
    // Repaints the part of the widget that shows a part of the picture (nominal pixels).
    void updatePicture(const QRect &area);
    void updatePicture(const QRegion &area);

    // Clears the picture to its white background.
    void clearPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    QImage m_sharp;
    SurfaceState m_state;
    ViewZoom m_zoom;
};

}  // namespace zkr
