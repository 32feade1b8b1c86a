#include "view/slot_recorder.h"

#include "core/render/qt_style.h"
#include "view/control_array.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zkr {

namespace {

// int(std::lround(v)), without the library call for the values a label's place takes.
int rounded(double v)
{
    if (!(std::abs(v) < 1e9))
        return int(std::lround(v));
    const long long whole = static_cast<long long>(v);  // towards zero
    const double rest = v - double(whole);             // exact at this size
    return int(whole + (rest >= 0.5 ? 1 : rest <= -0.5 ? -1 : 0));
}

}  // namespace

void SlotRecorder::setFont(const FontSpec &font)
{
    for (const auto &[spec, made] : m_fonts) {
        if (spec == font) {
            m_array->setSlotFont(m_index, made);
            return;
        }
    }
    if (m_fonts.size() >= 4)
        m_fonts.erase(m_fonts.begin());
    m_fonts.emplace_back(font, toQFont(font));
    m_array->setSlotFont(m_index, m_fonts.back().second);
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
    LabelSlot &s = m_array->slot(m_index);
    // A Tag of digits and a letter goes into the room the slot's Tag had in the last redraw.
    if (std::all_of(tag.begin(), tag.end(), [](char c) { return c > 0 && c < 0x7F; })) {
        s.tag.resize(0);
        s.tag.append(QLatin1String(tag.data(), qsizetype(tag.size())));
        readSlotTag(s);
        return;
    }
    setSlotTag(s, QString::fromStdString(tag));
}

void SlotRecorder::setNodeTag(int node, char letter)
{
    // The node and role the Tag reads as are known: they need no reading back.
    const bool known = letter == 'S' || letter == 'M' || letter == 'T' || letter == 'B';
    if (!known || node < 0 || node > 999999999) {
        InPlaceEditor::setNodeTag(node, letter);
        return;
    }
    char digits[12];
    char *const end = std::to_chars(digits, digits + sizeof digits, node).ptr;
    *end = letter;
    LabelSlot &s = m_array->slot(m_index);
    s.tag.resize(0);
    s.tag.append(QLatin1String(digits, end + 1 - digits));
    s.node = node;
    s.role = labelRoleOf(char16_t(letter));
}

void SlotRecorder::setText(const std::string &text)
{
    m_array->setSlotText(m_index, m_texts.of(text));
}

int SlotRecorder::maxLength() const
{
    return m_array->templateMaxLength();
}

void SlotRecorder::setWidth(double width)
{
    m_array->slot(m_index).rect.setWidth(std::max(0, rounded(width / m_tpp.x)));
}

double SlotRecorder::width() const
{
    return m_array->slot(m_index).rect.width() * m_tpp.x;
}

void SlotRecorder::setHeight(double height)
{
    m_array->slot(m_index).rect.setHeight(std::max(0, rounded(height / m_tpp.y)));
}

void SlotRecorder::setLeft(double left)
{
    m_array->slot(m_index).rect.moveLeft(rounded(left / m_tpp.x));
}

void SlotRecorder::setTop(double top)
{
    m_array->slot(m_index).rect.moveTop(rounded(top / m_tpp.y));
}

void SlotRecorder::setVisible(bool visible)
{
    m_array->slot(m_index).visible = visible;
}

}  // namespace zkr
