#pragma once

#include "core/model/diagram_document.h"
#include "view/label_slot.h"

#include <vector>

namespace zkr {

// The labels of the edit view in the order the tree is read: depth first from the top branch
// down, each branch's probability (numerator, denominator or decimal) before its caption, then
// the branches below it. `drawn` holds the slots in the order the renderer placed them; a
// slot whose Tag names no node of the tree keeps its drawn order after the others.
std::vector<SlotRef> readingOrder(const DiagramDocument &document, const std::vector<SlotRef> &drawn);

}  // namespace zkr
