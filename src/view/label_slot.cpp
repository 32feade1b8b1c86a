#include "view/label_slot.h"

namespace zkr {

QString captionTag(int node)
{
    return QString::number(node) + QLatin1Char('S');
}

void setSlotTag(LabelSlot &slot, QString tag)
{
    slot.tag = std::move(tag);
    readSlotTag(slot);
}

void readSlotTag(LabelSlot &slot)
{
    const QString &text = slot.tag;
    qsizetype digits = 0;
    bool plain = true;  // a few ASCII digits, read at once; anything else as QString reads them
    int node = 0;
    while (digits < text.size() && text[digits].isDigit()) {
        const char16_t c = text[digits].unicode();
        plain = plain && c <= u'9' && digits < 9;
        if (plain)
            node = node * 10 + (c - u'0');
        ++digits;
    }
    slot.node = plain ? node : QStringView(text).left(digits).toInt();
    slot.role = labelRoleOf(text.isEmpty() ? u'\0' : text.back().unicode());
}

LabelRole labelRoleOf(char16_t letter)
{
    return letter == u'M'   ? LabelRole::Decimal
           : letter == u'T' ? LabelRole::Numerator
           : letter == u'B' ? LabelRole::Denominator
                            : LabelRole::Caption;
}

}  // namespace zkr
