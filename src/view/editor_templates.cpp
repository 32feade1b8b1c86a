/*
 * Puts a caption or probability editor control into its starting state by writing its published
 * properties by name, and gives the starting size of each kind in pixels. Both apply functions
 * first write the defaults the two kinds share and then the settings of their own kind, so either
 * can be run again on a control that was used before. Sizes are held in twips and converted at the
 * scale the caller passes.
 */
#include "view/editor_templates.h"

#include "core/render/label_measure.h"

#include "view/control_properties.h"
#include "core/model/diagram_document.h"
#include "core/render/qt_style.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace zkr {

namespace {

constexpr ColourRef kWhite = 0xFFFFFF;
constexpr ColourRef kSilver = 0xC0C0C0;

QFont templateFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // The size is fractional, so it needs the floating-point setter; setPointSize takes whole
    // points only.
    font.setPointSizeF(8.25);
    return font;
}

ColourRef windowTextColour()
{
    return toColourRef(QApplication::palette().color(QPalette::Active, QPalette::WindowText));
}

QSize twipsToPixels(double w, double h, TwipsPerPixel tpp)
{
    // Each axis has its own scale, which must not be zero, and rounds to the nearest pixel: at 15
    // twips per pixel 915 x 255 gives 61 x 17, at 12 it gives 76 x 21.
    return QSize(int(std::lround(w / tpp.x)), int(std::lround(h / tpp.y)));
}

// What a fresh element has before any template setting; set again on every load so that a
// reused element cannot keep what a handler changed on it.
void freshDefaults(QWidget *w)
{
    setControlProperty(w, "Locked", false);
    setControlProperty(w, "Enabled", true);
    setControlProperty(w, "PasswordChar", QString());
    setControlProperty(w, "ToolTipText", QString());
}

}  // namespace

void applyCaptionTemplate(QWidget *w)
{
    freshDefaults(w);
    setControlProperty(w, "Alignment", 0);
    setControlColour(w, "BackColor", kWhite);
    // The style numbers belong to the control class: dotted is 3 here but 2 for the probability
    // editor.
    setControlProperty(w, "BorderStyle", 3);  // dotted
    setControlColour(w, "BorderColor", kSilver);
    setControlProperty(w, "BorderWidth", 1);
    setControlProperty(w, "Font", templateFont());
    setControlColour(w, "ForeColor", windowTextColour());
    setControlProperty(w, "MaxLength", 25);
    setControlProperty(w, "ButtonWidth", int(LabelMeasure::kCaptionButtonTwips));
    setControlProperty(w, "InnerWidth", 855);
    setControlProperty(w, "SelLength", 0);
    setControlProperty(w, "SelStart", 0);
}

QSize captionTemplateSize(TwipsPerPixel tpp)
{
    return twipsToPixels(915, 255, tpp);
}

void applyProbabilityTemplate(QWidget *w)
{
    freshDefaults(w);
    setControlProperty(w, "Text", QString());
    setControlProperty(w, "Font", templateFont());
    // This control's text colour property is FontColor, where the caption editor's is ForeColor.
    setControlColour(w, "FontColor", windowTextColour());
    setControlProperty(w, "BorderStyle", 2);  // dotted
    setControlColour(w, "BorderColor", kSilver);
    // Room for the decimal of a fraction such as 1/8 or 1/64 (0.125, 0.015625).
    setControlProperty(w, "MaxLength", kProbabilityTextLimit);
    setControlProperty(w, "Alignment", 0);
    setControlProperty(w, "SelStart", 0);
    setControlProperty(w, "SelLength", 0);
}

QSize probabilityTemplateSize(TwipsPerPixel tpp)
{
    return twipsToPixels(855, 255, tpp);
}

}  // namespace zkr
