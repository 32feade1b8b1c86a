#include "view/slot_recorder.h"

#include "core/render/qt_style.h"
#include "view/control_array.h"

#include <algorithm>
#include <cmath>

namespace zkr {

namespace {

// Fonts kept at most: more than a redraw uses, few enough to look through.
constexpr std::size_t kMostFonts = 8;

}  // namespace

void SlotRecorder::setFont(const FontSpec &font)
{
    auto made = std::find_if(m_fonts.begin(), m_fonts.end(), [&font](const MadeFont &f) { return f.spec == font; });
    if (made == m_fonts.end()) {
        if (m_fonts.size() == kMostFonts)
            m_fonts.erase(m_fonts.begin());
        m_fonts.push_back({font, toQFont(font)});
        made = m_fonts.end() - 1;
    }
    m_array->slot(m_index).font = made->font;
}

void SlotRecorder::setForeColor(ColourRef colour)
{
    m_array->slot(m_index).foreColor = colour;
}

void SlotRecorder::setBackColor(ColourRef colour)
{
    m_array->slot(m_index).backColor = colour;
}

void SlotRecorder::setAlignment(int alignment)
{
    m_array->slot(m_index).alignment = alignment;
}

void SlotRecorder::setTag(const std::string &tag)
{
    setSlotTag(m_array->slot(m_index), QString::fromStdString(tag));
}

void SlotRecorder::setText(const std::string &text)
{
    m_array->slot(m_index).text = QString::fromStdString(text);
}

int SlotRecorder::maxLength() const
{
    return m_array->templateMaxLength();
}

void SlotRecorder::setWidth(double width)
{
    m_array->slot(m_index).rect.setWidth(std::max(0, int(std::lround(width / m_tpp.x))));
}

double SlotRecorder::width() const
{
    return m_array->slot(m_index).rect.width() * m_tpp.x;
}

void SlotRecorder::setHeight(double height)
{
    m_array->slot(m_index).rect.setHeight(std::max(0, int(std::lround(height / m_tpp.y))));
}

void SlotRecorder::setLeft(double left)
{
    m_array->slot(m_index).rect.moveLeft(int(std::lround(left / m_tpp.x)));
}

void SlotRecorder::setTop(double top)
{
    m_array->slot(m_index).rect.moveTop(int(std::lround(top / m_tpp.y)));
}

void SlotRecorder::setVisible(bool visible)
{
    m_array->slot(m_index).visible = visible;
}

}  // namespace zkr
