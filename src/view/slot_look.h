#pragma once

#include "view/label_slot.h"

#include <QFont>
#include <QSize>

#include <cstddef>
#include <vector>

namespace zkr {

// What a label's picture depends on, read from its slot by identity rather than by value: the
// text's characters by where they are kept (a drawing shares one copy of each text among its
// labels) and the font by its place in a short list of fonts. Two slots with the same look here
// have the same picture; slots that differ here may still share one. Comparing two looks reads
// neither slot.
struct SlotLook {
    const ControlArray *array = nullptr;
    const void *text = nullptr;
    qsizetype textSize = 0;
    QSize size;
    ColourRef fore = 0;
    ColourRef back = 0;
    int alignment = 0;
    int font = -1;
    // Whether the look stands for the picture: false for a slot with extra properties or a font
    // not in the list, whose picture is to be looked up by value.
    bool known = false;
    bool operator==(const SlotLook &) const = default;
};

SlotLook slotLookOf(const ControlArray *array, const LabelSlot &slot, const std::vector<QFont> &fonts);

}  // namespace zkr
