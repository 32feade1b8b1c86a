/*
 * Answers the style query for the password character with the mask given at construction and
 * leaves every other hint to the proxied style.
 */
#include "password_style.h"

namespace ControlKit {

PasswordStyle::PasswordStyle(QChar mask)
    : m_mask(mask)
{
}

int PasswordStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    if (hint == SH_LineEdit_PasswordCharacter)
        return m_mask.unicode();
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace ControlKit
