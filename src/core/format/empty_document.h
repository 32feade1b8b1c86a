#pragma once

#include "core/model/twips_per_pixel.h"
#include "core/model/diagram_document.h"

namespace zkr {

// The default diagram (emptyDSobject) that New starts from and that every file is read into.
DiagramDocument emptyDocument(const TwipsPerPixel &twipsPerPixel);

}  // namespace zkr
