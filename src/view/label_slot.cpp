/*
 * Keeps a label's Tag either as characters inside the object or as an owned heap string whose
 * address lies in the same bytes, and reads the node and role out of it. The m_long flag alone
 * tells which form the bytes hold, so it is tested before they are used and the owned string is
 * released before they are overwritten.
 */
#include "view/label_slot.h"

#include <algorithm>
#include <cstring>

namespace zkr {

SlotTag::SlotTag(const SlotTag &other) : SlotTag()
{
    *this = other;
}

SlotTag::SlotTag(SlotTag &&other) noexcept : SlotTag()
{
    *this = std::move(other);
}

SlotTag &SlotTag::operator=(const SlotTag &other)
{
    if (this == &other)
        return *this;
    // Goes through the QString assignment, which gives this Tag a string of its own; copying the
    // bytes would leave two owners of one address.
    if (other.m_long)
        return *this = *other.longText();
    dropLong();
    std::memcpy(m_chars, other.m_chars, kInline);
    m_size = other.m_size;
    return *this;
}

SlotTag &SlotTag::operator=(SlotTag &&other) noexcept
{
    if (this == &other)
        return *this;
    dropLong();
    std::memcpy(m_chars, other.m_chars, kInline);
    m_size = other.m_size;
    m_long = other.m_long;
    // The address went over with the bytes, so the source gives up its claim and its destructor
    // deletes nothing.
    other.m_long = false;
    other.m_size = 0;
    return *this;
}

SlotTag &SlotTag::operator=(const QString &text)
{
    // Fourteen characters below 0x100 still fit inside; a fifteenth, or a single one such as
    // U+20AC, takes the heap form.
    const bool latin1 = std::size_t(text.size()) <= kInline
                        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (!latin1) {
        if (m_long) {
            *longText() = text;
        } else {
            setLongText(new QString(text));
            m_long = true;
        }
        return *this;
    }
    dropLong();
    for (qsizetype i = 0; i < text.size(); ++i)
        m_chars[i] = char(text[i].unicode());
    m_size = std::uint8_t(text.size());
    return *this;
}

void SlotTag::setLatin1(std::string_view chars)
{
    if (chars.size() > kInline) {
        *this = QString::fromLatin1(chars.data(), qsizetype(chars.size()));
        return;
    }
    dropLong();
    std::memcpy(m_chars, chars.data(), chars.size());
    m_size = std::uint8_t(chars.size());
}

void SlotTag::dropLong() noexcept
{
    if (m_long) {
        delete longText();
        m_long = false;
        // Storing a long text leaves m_size as it was, so the old count is cleared here before it
        // could describe leftover address bytes.
        m_size = 0;
    }
}

QString SlotTag::toString() const
{
    if (m_long)
        return *longText();
    return m_size == 0 ? QString() : QString::fromLatin1(m_chars, m_size);
}

std::string SlotTag::toStdString() const
{
    return toString().toStdString();
}

bool operator==(const SlotTag &a, QStringView b)
{
    if (a.m_long)
        return QStringView(*a.longText()) == b;
    return QLatin1StringView(a.m_chars, a.m_size) == b;
}

bool operator==(const SlotTag &a, const SlotTag &b)
{
    if (a.m_long)
        return b == QStringView(*a.longText());
    return b == QLatin1StringView(a.m_chars, a.m_size);
}

const SlotExtra::List &SlotExtra::list() const
{
    // One shared empty list, so that a reference can be returned even when nothing was ever set.
    static const List none;
    return m_list ? *m_list : none;
}

QString captionTag(int node)
{
    return QString::number(node) + QLatin1Char('S');
}

void setSlotTag(LabelSlot &slot, QString tag)
{
    slot.tag = tag;
    // Node and role are copies derived from the Tag, so they must be read again whenever it
    // changes.
    readSlotTag(slot);
}

void readSlotTag(LabelSlot &slot)
{
    const SlotTag &text = slot.tag;
    qsizetype digits = 0;
    bool plain = true;  // a few ASCII digits, read at once; anything else as QString reads them
    int node = 0;
    while (digits < text.size() && text.at(digits).isDigit()) {
        const char16_t c = text.at(digits).unicode();
        // Nine digits at most stay below the int limit (999999999), and isDigit also accepts
        // digits of other scripts, which lie above '9'. Once plain is false it stays so, while the
        // loop goes on counting digits.
        plain = plain && c <= u'9' && digits < 9;
        if (plain)
            node = node * 10 + (c - u'0');
        ++digits;
    }
    // "12S" gives node 12 straight from the loop; "2147483648S" has ten digits and goes to toInt,
    // which returns 0 on overflow. A Tag with no leading digit gives 0.
    slot.node = plain ? node : QStringView(text.toString()).left(digits).toInt();
    slot.role = labelRoleOf(text.back().unicode());
}

LabelRole labelRoleOf(char16_t letter)
{
    // Any letter but these three counts as a caption, including the null character an empty Tag
    // gives.
    return letter == u'M'   ? LabelRole::Decimal
           : letter == u'T' ? LabelRole::Numerator
           : letter == u'B' ? LabelRole::Denominator
                            : LabelRole::Caption;
}

}  // namespace zkr
