/*
 * Saves the application's font in the initializer, before the body replaces it, so that the
 * destructor can restore it.
 */
#include "label_font_default.h"

#include "core/render/qt_style.h"

#include <QGuiApplication>

namespace zkr::zkrtool {

LabelFontDefault::LabelFontDefault(const DiagramDocument &doc) : m_before(QGuiApplication::font())
{
    QGuiApplication::setFont(toQFont(doc.captionStyle.font));
}

LabelFontDefault::~LabelFontDefault()
{
    QGuiApplication::setFont(m_before);
}

}  // namespace zkr::zkrtool
