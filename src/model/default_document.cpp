/*
 * Builds the diagram that a new document starts from, with its size, two label styles and six
 * starting nodes. Resetting an existing document runs the same construction, so both come out
 * alike for the same display scale.
 */
#include "model/default_document.h"

namespace zkr {

namespace {

LabelStyle labelStyle(double size, bool bold, bool italic)
{
    LabelStyle style;
    style.font.face = "Verdana";
    style.font.size = size;
    style.font.bold = bold;
    style.font.weight = bold ? 700 : 400;
    style.font.italic = italic;
    return style;
}

DiagramNode defaultNode(int parent, bool dummy)
{
    DiagramNode node;
    node.parent = parent;
    node.dummy = dummy;
    return node;
}

}  // namespace

DiagramDocument defaultDocument(double twipsPerPixelX, double twipsPerPixelY)
{
    DiagramDocument document;
    // The size is kept in twips, so the pixel count is multiplied by the scale: at 15 twips per
    // pixel, 500 becomes 7500.
    document.width = 500 * twipsPerPixelX;
    document.height = 500 * twipsPerPixelY;
    document.captionStyle = labelStyle(10, true, false);
    document.probabilityStyle = labelStyle(8, false, true);
    // Parents are numbered from 1 in list order, and 0 means no parent: the fifth node has parent
    // 3, the third one. Reordering the list would break these links.
    document.nodes = {
        defaultNode(0, false), defaultNode(0, false),  // the two top-level branches
        defaultNode(1, true),  defaultNode(2, true),   // their dummy children
        defaultNode(3, true),  defaultNode(4, true),   // and grandchildren
    };
    document.invertHorizontally = false;
    return document;
}

void emptyDSobject(DiagramDocument &document, double twipsPerPixelX, double twipsPerPixelY)
{
    // Assigns into the caller's object, so references held to it stay valid.
    document = defaultDocument(twipsPerPixelX, twipsPerPixelY);
}

}  // namespace zkr
