#include "view/pic_canvas.h"

#include <QPaintEvent>
#include <QPainter>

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

void PicCanvas::clearPicture()
{
    m_image.fill(Qt::white);
    update();
}

void PicCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

}  // namespace zkr
