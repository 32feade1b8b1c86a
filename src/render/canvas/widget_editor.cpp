#include "render/canvas/widget_editor.h"

#include "render/canvas/control_properties.h"
#include "render/qt_style.h"

#include <QWidget>

#include <cmath>

namespace zkr {

void WidgetEditor::setFont(const FontSpec &font)
{
    setControlProperty(m_w, "Font", toQFont(font));
}

void WidgetEditor::setForeColor(ColourRef colour)
{
    setControlColour(m_w, m_colour, colour);
}

void WidgetEditor::setBackColor(ColourRef colour)
{
    setControlColour(m_w, "BackColor", colour);
}

void WidgetEditor::setAlignment(int alignment)
{
    setControlProperty(m_w, "Alignment", alignment);
}

void WidgetEditor::setTag(const std::string &tag)
{
    setControlProperty(m_w, "Tag", QString::fromStdString(tag));
}

void WidgetEditor::setText(const std::string &text)
{
    setControlProperty(m_w, "Text", QString::fromStdString(text));
}

int WidgetEditor::maxLength() const
{
    return controlProperty(m_w, "MaxLength").toInt();
}

void WidgetEditor::setWidth(double width)
{
    const QSize size(int(std::lround(width / m_tpp.x)), m_w->height());
    if (size != m_w->size())
        m_w->resize(size);
}

double WidgetEditor::width() const
{
    return m_w->width() * m_tpp.x;
}

void WidgetEditor::setHeight(double height)
{
    const QSize size(m_w->width(), int(std::lround(height / m_tpp.y)));
    if (size != m_w->size())
        m_w->resize(size);
}

void WidgetEditor::setLeft(double left)
{
    m_w->move(int(std::lround(left / m_tpp.x)), m_w->y());
}

void WidgetEditor::setTop(double top)
{
    m_w->move(m_w->x(), int(std::lround(top / m_tpp.y)));
}

void WidgetEditor::setVisible(bool visible)
{
    m_w->setVisible(visible);
}

}  // namespace zkr
