/*
 * Turns the renderer's calls into writes on the slot last given to bind, dividing twips by the
 * twips per pixel to get whole pixels. bind must come first, because the setters reach the slot
 * through the stored array and index. Made fonts and recent texts stay in the recorder across
 * bindings, so labels bound in turn can share them. The size has to be set before setPlace, which
 * centres by the width already stored.
 */
#include "view/slot_recorder.h"

#include "core/render/qt_style.h"
#include "view/control_array.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace zkr {

namespace {

// int(std::lround(v)), without the library call for the values a label's place takes.
int rounded(double v)
{
    // Written as a negation so that NaN also takes the library call; below 1e9 the whole part fits
    // an int.
    if (!(std::abs(v) < 1e9))
        return int(std::lround(v));
    const long long whole = static_cast<long long>(v);  // towards zero
    const double rest = v - double(whole);             // exact at this size
    // Halves go away from zero: 2.5 gives 2 + 1 = 3, and -2.5 gives -2 - 1 = -3.
    return int(whole) + int(rest >= 0.5) - int(rest <= -0.5);  // no branch: halves come as often as not
}

}  // namespace

// The reference points into m_fonts, so it holds only until a later call adds or drops a font.
const QFont &SlotRecorder::fontOf(const FontSpec &font)
{
    for (const auto &[spec, made] : m_fonts) {
        if (spec == font)
            return made;
    }
    // The font made first goes, however recently it was used.
    if (m_fonts.size() >= 4)
        m_fonts.erase(m_fonts.begin());
    m_fonts.emplace_back(font, toQFont(font));
    return m_fonts.back().second;
}

void SlotRecorder::setFont(const FontSpec &font)
{
    m_array->setSlotFont(m_index, fontOf(font));
}

void SlotRecorder::setForeColor(ColourRef colour)
{
    bound().foreColor = colour;
}

void SlotRecorder::setBackColor(ColourRef colour)
{
    bound().backColor = colour;
}

void SlotRecorder::setAlignment(int alignment)
{
    bound().alignment = std::int8_t(alignment);
}

void SlotRecorder::setTag(const std::string &tag)
{
    LabelSlot &s = bound();
    // A Tag of digits and a letter is kept in the slot.
    if (std::all_of(tag.begin(), tag.end(), [](char c) { return c > 0 && c < 0x7F; })) {
        // An empty Tag comes here too, as all_of holds for no characters.
        s.tag.setLatin1(tag);
        readSlotTag(s);
        return;
    }
    setSlotTag(s, QString::fromStdString(tag));
}

bool SlotRecorder::writeNodeTag(LabelSlot &s, int node, char letter)
{
    // The node and role the Tag reads as are known: they need no reading back.
    const bool known = letter == 'S' || letter == 'M' || letter == 'T' || letter == 'B';
    if (!known || node < 0 || node > 999999999)
        return false;
    // At most nine digits and the letter: ten of the twelve bytes, so to_chars cannot run out of
    // room.
    char digits[12];
    char *const end = std::to_chars(digits, digits + sizeof digits, node).ptr;
    *end = letter;
    s.tag.setLatin1(std::string_view(digits, std::size_t(end + 1 - digits)));
    s.node = node;
    s.role = labelRoleOf(char16_t(letter));
    return true;
}

void SlotRecorder::setNodeTag(int node, char letter)
{
    // A refused Tag leaves the slot as it was.
    if (!writeNodeTag(bound(), node, letter))
        InPlaceEditor::setNodeTag(node, letter);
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
    bound().rect.setWidth(std::max(0, rounded(width / m_tpp.x)));
}

double SlotRecorder::width() const
{
    // Gives the width as rounded, not as set: at 15 twips per pixel, 100 is kept as 7 pixels and
    // read back as 105.
    return bound().rect.width() * m_tpp.x;
}

void SlotRecorder::setHeight(double height)
{
    bound().rect.setHeight(std::max(0, rounded(height / m_tpp.y)));
}

void SlotRecorder::setLeft(double left)
{
    // moveLeft keeps the width, where QRect::setLeft would change it.
    bound().rect.moveLeft(rounded(left / m_tpp.x));
}

void SlotRecorder::setTop(double top)
{
    bound().rect.moveTop(rounded(top / m_tpp.y));
}

void SlotRecorder::setVisible(bool visible)
{
    bound().visible = visible;
}

void SlotRecorder::setLook(const FontSpec &font, ColourRef foreColour, ColourRef backColour, int alignment, int node,
                           char letter)
{
    m_array->setSlotFont(m_index, fontOf(font));
    LabelSlot &s = bound();
    s.foreColor = foreColour;
    s.backColor = backColour;
    s.alignment = std::int8_t(alignment);
    if (!writeNodeTag(s, node, letter))
        InPlaceEditor::setNodeTag(node, letter);
}

void SlotRecorder::setSize(double width, double height)
{
    QRect &rect = bound().rect;
    rect.setWidth(std::max(0, rounded(width / m_tpp.x)));
    rect.setHeight(std::max(0, rounded(height / m_tpp.y)));
}

void SlotRecorder::setPlace(double centreX, double top)
{
    QRect &rect = bound().rect;
    // With 15 twips per pixel, a width of 7 pixels and a centre at 300, the left edge is (300 -
    // 52.5) / 15 = 16.5, rounded to 17.
    rect.moveLeft(rounded((centreX - rect.width() * m_tpp.x / 2) / m_tpp.x));
    rect.moveTop(rounded(top / m_tpp.y));
}

void SlotRecorder::show(const std::string &text)
{
    m_array->setSlotText(m_index, m_texts.of(text));
    bound().visible = true;
}

}  // namespace zkr
