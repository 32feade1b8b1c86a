#pragma once

#include <QChar>
#include <QProxyStyle>

namespace ControlKit {

// Masks a text box's characters with a chosen character instead of the style's own.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(QChar mask);

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;

private:
    QChar m_mask;
};

}  // namespace ControlKit
