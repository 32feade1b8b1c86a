#include "view/label_slot.h"

namespace zkr {

QString captionTag(int node)
{
    return QString::number(node) + QLatin1Char('S');
}

void setSlotTag(LabelSlot &slot, const QString &tag)
{
    slot.tag = tag;
    qsizetype digits = 0;
    while (digits < tag.size() && tag[digits].isDigit())
        ++digits;
    slot.node = QStringView(tag).left(digits).toInt();
    const QChar letter = tag.isEmpty() ? QChar() : tag.back();
    slot.role = letter == QLatin1Char('M')   ? LabelRole::Decimal
                : letter == QLatin1Char('T') ? LabelRole::Numerator
                : letter == QLatin1Char('B') ? LabelRole::Denominator
                                             : LabelRole::Caption;
}

}  // namespace zkr
