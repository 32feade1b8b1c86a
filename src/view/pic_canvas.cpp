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
    if (!m_sharp.isNull() && ratio == devicePixelRatioF()) {
        painter.drawImage(QPointF(r.topLeft()), m_sharp,
                          QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
        return;
    }
    painter.drawImage(r, m_image, r);
}

}  // namespace zkr
