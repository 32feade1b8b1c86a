#pragma once

#include "core/render/in_place_editor.h"
#include "core/model/twips_per_pixel.h"
#include "core/render/recent_texts.h"
#include "view/control_array.h"
#include "view/label_slot.h"

#include <QFont>
#include <QString>

#include <array>
#include <string>
#include <vector>

namespace zkr {

// The renderer's settings on one newly loaded label slot: properties go into the slot, the
// placement into its rectangle in whole pixels, rounded as a control's geometry is.
class SlotRecorder : public InPlaceEditor {
public:
    explicit SlotRecorder(TwipsPerPixel tpp) : m_tpp(tpp) {}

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
    void setNodeTag(int node, char letter) override;
    void setText(const std::string &text) override;
    int maxLength() const override;
    void setWidth(double width) override;
    double width() const override;
    void setHeight(double height) override;
    void setLeft(double left) override;
    void setTop(double top) override;
    void setVisible(bool visible) override;
    void setLook(const FontSpec &font, ColourRef foreColour, ColourRef backColour, int alignment, int node,
                 char letter) override;
    void setSize(double width, double height) override;
    void setPlace(double centreX, double top) override;
    void show(const std::string &text) override;

private:
    LabelSlot &bound() const { return m_array->slot(m_index); }
    // The QFont of a font (a slot's takes no copy when it has it already).
    const QFont &fontOf(const FontSpec &font);
    // false where the Tag is not one of digits and a known letter.
    static bool writeNodeTag(LabelSlot &slot, int node, char letter);

    TwipsPerPixel m_tpp;
    ControlArray *m_array = nullptr;
    int m_index = 0;
    // Every label of a redraw gets one of two fonts (captions, probabilities): each made once.
    std::vector<std::pair<FontSpec, QFont>> m_fonts;
    RecentTexts m_texts;
};

}  // namespace zkr
