#include "border_shape.h"

#include "colour_ref.h"

#include <QPainter>

BorderShape::BorderShape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void BorderShape::changed()
{
    if (QWidget *host = parentWidget())
        host->update(geometry());
}

void BorderShape::setOutlineStyle(int style)
{
    m_style = style;
    changed();
}

void BorderShape::setOutlineColour(quint32 ref)
{
    m_colour = ref;
    changed();
}

void BorderShape::setOutlineWidth(int width)
{
    m_width = width;
    changed();
}

void BorderShape::paintOutline(QPainter &painter) const
{
    static const Qt::PenStyle penStyles[] = {Qt::NoPen,       Qt::SolidLine,   Qt::DashLine,
                                             Qt::DotLine,     Qt::DashDotLine, Qt::DashDotDotLine,
                                             Qt::SolidLine};
    if (m_style <= 0 || m_style > 6 || m_width <= 0 || width() <= 0 || height() <= 0)
        return;
    painter.save();
    painter.setClipRect(geometry(), Qt::IntersectClip);
    painter.translate(pos());
    QPen pen(ControlKit::colourFromRef(m_colour, palette()), m_width, penStyles[m_style],
             Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The outline runs along the outermost pixels; a wide line is centred on it (its outer half
    // falls outside the shape), except inside solid, which keeps the whole line inside.
    const double inset = m_style == 6 ? m_width / 2.0 : 0.5;
    painter.drawRect(QRectF(inset, inset, width() - 2 * inset, height() - 2 * inset));
    painter.restore();
}
