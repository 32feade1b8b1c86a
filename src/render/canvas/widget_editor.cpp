/*
 * Forwards each setting of an in-place editor to one element of a control array. The element is
 * the one last passed to bind, which has to come before any other call because m_array starts out
 * null. Sizes and positions arrive in twips and are rounded to pixels, so width() gives a multiple
 * of m_tpp.x.
 */
#include "render/canvas/widget_editor.h"

#include "render/canvas/control_array.h"
#include "core/render/qt_style.h"

#include <cmath>

namespace zkr {

void WidgetEditor::setFont(const FontSpec &font)
{
    // The flag is needed because a first font equal to a default FontSpec would otherwise pass as
    // already converted.
    if (!m_fontMade || !(font == m_fontSpec)) {
        m_font = toQFont(font);
        m_fontSpec = font;
        m_fontMade = true;
    }
    m_array->setProperty(m_index, "Font", m_font);
}

void WidgetEditor::setForeColor(ColourRef colour)
{
    m_array->setColour(m_index, m_colour, colour);
}

void WidgetEditor::setBackColor(ColourRef colour)
{
    m_array->setColour(m_index, "BackColor", colour);
}

void WidgetEditor::setAlignment(int alignment)
{
    m_array->setProperty(m_index, "Alignment", alignment);
}

void WidgetEditor::setTag(const std::string &tag)
{
    m_array->setProperty(m_index, "Tag", QString::fromStdString(tag));
}

void WidgetEditor::setText(const std::string &text)
{
    m_array->setText(m_index, QString::fromStdString(text));
}

int WidgetEditor::maxLength() const
{
    return m_array->property(m_index, "MaxLength").toInt();
}

void WidgetEditor::setWidth(double width)
{
    // At 15 twips per pixel, 1000 twips become 67 pixels, which is 1005 twips again.
    m_array->setWidth(m_index, int(std::lround(width / m_tpp.x)));
}

double WidgetEditor::width() const
{
    return m_array->width(m_index) * m_tpp.x;
}

void WidgetEditor::setHeight(double height)
{
    m_array->setHeight(m_index, int(std::lround(height / m_tpp.y)));
}

void WidgetEditor::setLeft(double left)
{
    m_array->setLeft(m_index, int(std::lround(left / m_tpp.x)));
}

void WidgetEditor::setTop(double top)
{
    m_array->setTop(m_index, int(std::lround(top / m_tpp.y)));
}

void WidgetEditor::setVisible(bool visible)
{
    m_array->setVisible(m_index, visible);
}

}  // namespace zkr
