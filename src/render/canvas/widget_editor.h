#pragma once

#include "core/render/in_place_editor.h"
#include "core/model/twips_per_pixel.h"

#include <QFont>

namespace zkr {

class ControlArray;

// An in-place editor over one loaded element of a control array: properties go to the
// control by their published names, placement to the widget's geometry in whole pixels.
class WidgetEditor : public InPlaceEditor {
public:
    // colourProperty names the text colour: "ForeColor" (Ovalin) or "FontColor" (Edgeline).
    WidgetEditor(const char *colourProperty, TwipsPerPixel tpp) : m_colour(colourProperty), m_tpp(tpp) {}

    void bind(ControlArray &array, int index)
    {
        m_array = &array;
        m_index = index;
    }

    void setFont(const FontSpec &font) override;
    void setForeColor(ColourRef colour) override;
    void setBackColor(ColourRef colour) override;
    void setAlignment(int alignment) override;
    void setTag(const std::string &tag) override;
    void setText(const std::string &text) override;
    int maxLength() const override;
    void setWidth(double width) override;
    double width() const override;
    void setHeight(double height) override;
    void setLeft(double left) override;
    void setTop(double top) override;
    void setVisible(bool visible) override;

private:
    const char *m_colour;
    TwipsPerPixel m_tpp;
    ControlArray *m_array = nullptr;
    int m_index = 0;
    // Every editor of a redraw gets the same font: made once.
    FontSpec m_fontSpec;
    QFont m_font;
    bool m_fontMade = false;
};

}  // namespace zkr
