/*
 * Fills the key by which labels are compared, noting addresses and list positions instead of
 * copying text or fonts.
 */
#include "view/slot_look.h"

namespace zkr {

SlotLook slotLookOf(const ControlArray *array, const LabelSlot &slot, const std::vector<QFont> &fonts)
{
    SlotLook look{array, slot.text.constData(), slot.text.size(), slot.rect.size(), slot.foreColor, slot.backColor,
                  slot.alignment};
    // isCopyOf tests shared data, so an equal font made separately is not found.
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i].isCopyOf(slot.font)) {
            look.font = int(i);
            break;
        }
    look.known = look.font >= 0 && slot.extra.empty();
    return look;
}

}  // namespace zkr
