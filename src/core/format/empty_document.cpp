/*
 * Builds the default diagram by having emptyDSobject fill a new document, using both
 * twips-per-pixel factors.
 */
#include "core/format/empty_document.h"

#include "core/model/default_document.h"

namespace zkr {

DiagramDocument emptyDocument(const TwipsPerPixel &twipsPerPixel)
{
    DiagramDocument doc;
    emptyDSobject(doc, twipsPerPixel.x, twipsPerPixel.y);
    return doc;
}

}  // namespace zkr
