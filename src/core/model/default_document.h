#pragma once

#include "core/model/diagram_document.h"

namespace zkr {

// A node as the operations create it: empty texts, a decimal probability.
DiagramNode newNode(int parent, bool dummy);

// The default diagram: a 500 x 500 pixel area (converted with the display's twips per pixel of
// each axis), two empty top-level branches each continued by two levels of dummy nodes, captions
// in bold Verdana 10, probabilities in italic Verdana 8, both shown, unbordered and black, and
// not mirrored.
DiagramDocument defaultDocument(double twipsPerPixelX, double twipsPerPixelY);

// Replaces `document` as a whole with the default diagram; nothing of the old one remains.
void emptyDSobject(DiagramDocument &document, double twipsPerPixelX, double twipsPerPixelY);

}  // namespace zkr
