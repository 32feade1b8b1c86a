/*
 * Builds the starting diagram out of newNode and labelStyle. Nodes name their parents by 1-based
 * position in the table, so the order of the list is what links them.
 */
#include "core/model/default_document.h"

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

}  // namespace

DiagramNode newNode(int parent, bool dummy)
{
    DiagramNode node;
    node.parent = parent;
    node.dummy = dummy;
    return node;
}

DiagramDocument defaultDocument(double twipsPerPixelX, double twipsPerPixelY)
{
    DiagramDocument document;
    // The document stores its size in twips: at 15 twips per pixel, 500 pixels become 7500.
    document.width = 500 * twipsPerPixelX;
    document.height = 500 * twipsPerPixelY;
    document.captionStyle = labelStyle(10, true, false);
    document.probabilityStyle = labelStyle(8, false, true);
    // Entry n is node n, so the parents given here form two chains, 1-3-5 and 2-4-6. Inserting an
    // entry shifts the numbers after it.
    document.nodes = {
        newNode(0, false), newNode(0, false),  // the two top-level branches
        newNode(1, true),  newNode(2, true),   // their dummy children
        newNode(3, true),  newNode(4, true),   // and grandchildren
    };
    document.invertHorizontally = false;
    return document;
}

void emptyDSobject(DiagramDocument &document, double twipsPerPixelX, double twipsPerPixelY)
{
    document = defaultDocument(twipsPerPixelX, twipsPerPixelY);
}

}  // namespace zkr
