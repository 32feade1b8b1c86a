#pragma once

#include "core/render/paint_surface.h"

#include <QImage>
#include <QWidget>

namespace zkr {

// The drawing surface of the main window: a fixed 1200 x 1200 pixel widget with a white,
// persistent image. Drawing goes into the image; the widget only shows it. The editors placed
// over the picture are children of this widget, so they scroll with it.
class PicCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 1200;  // pixels, both ways

    explicit PicCanvas(QWidget *parent = nullptr);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // The pen and fill settings that drawing on this surface carries from one call to the next.
    SurfaceState &surfaceState() { return m_state; }

    // Clears the picture to its white background.
    void clearPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    SurfaceState m_state;
};

}  // namespace zkr
