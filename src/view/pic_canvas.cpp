#include "view/pic_canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace zkr {

PicCanvas::PicCanvas(QWidget *parent)
    : QWidget(parent), m_image(kSize, kSize, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("picCanvas"));
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Fonts measured on the image must match the editors on screen.
    const double dpmX = logicalDpiX() / 0.0254, dpmY = logicalDpiY() / 0.0254;
    m_image.setDotsPerMeterX(int(dpmX + 0.5));
    m_image.setDotsPerMeterY(int(dpmY + 0.5));
    m_image.fill(Qt::white);
}

QImage PicCanvas::blankSharpImage(qreal ratio) const
{
    const int side = int(std::ceil(kSize * ratio));
    QImage sharp(side, side, QImage::Format_RGB32);
    if (sharp.isNull())
        return sharp;
    // The same dots per metre: fonts measure alike on both pictures.
    sharp.setDotsPerMeterX(m_image.dotsPerMeterX());
    sharp.setDotsPerMeterY(m_image.dotsPerMeterY());
    sharp.setDevicePixelRatio(ratio);
    sharp.fill(Qt::white);
    return sharp;
}

void PicCanvas::setZoom(ViewZoom zoom)
{
    m_zoom = zoom;
    setFixedSize(zoom.toScreen(QSize(kSize, kSize)));
    update();
}

void PicCanvas::updatePicture(const QRect &area)
{
    update(m_zoom.covering(area));
}

void PicCanvas::updatePicture(const QRegion &area)
{
    if (m_zoom.factor == 1.0) {
        update(area);
        return;
    }
    QRegion shown;
    for (const QRect &r : area)
        shown += m_zoom.covering(r);
    update(shown);
}

void PicCanvas::takeNominalPixels(QPainter &painter)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (ratio < 1.0)
        painter.scale(ratio, ratio);
}

void PicCanvas::clearPicture()
{
    m_image.fill(Qt::white);
    m_sharp = QImage();
    update();
}

void PicCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    const qreal ratio = m_sharp.devicePixelRatio();
    // A sharp image of another ratio (the window moved to another screen) waits for the next
    // drawing; the plain picture stands in until then.
    if (!m_sharp.isNull() && ratio == sharpRatio()) {
        // One image pixel to a device pixel (below the bound): the widget's pixels times the
        // screen's ratio.
        const qreal perPixel = ratio / m_zoom.factor;
        painter.drawImage(QRectF(r), m_sharp,
                          QRectF(r.x() * perPixel, r.y() * perPixel, r.width() * perPixel, r.height() * perPixel));
        return;
    }
    if (m_zoom.factor == 1.0) {
        painter.drawImage(r, m_image, r);
        return;
    }
    const double z = m_zoom.factor;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(r), m_image, QRectF(r.x() / z, r.y() / z, r.width() / z, r.height() / z));
}

}  // namespace zkr
