/*
 * Builds the starting document: 500 by 500 pixels, stored in twips (7500 each way at 15 twips per
 * pixel), with its fonts and six nodes.
 */
#include "document/empty_document.h"

namespace zkr {

DiagramDocument emptyDocument(const TwipsPerPixel &twipsPerPixel)
{
    DiagramDocument doc;
    doc.width = 500 * twipsPerPixel.x;
    doc.height = 500 * twipsPerPixel.y;
    doc.captionStyle.font.face = "Verdana";
    doc.captionStyle.font.size = 10;
    doc.captionStyle.font.bold = true;
    doc.captionStyle.font.weight = 700;
    doc.probabilityStyle.font.face = "Verdana";
    doc.probabilityStyle.font.size = 8;
    doc.probabilityStyle.font.italic = true;
    // Parents in the order the nodes are added; the first two nodes are real and the other four
    // are dummies.
    const int parents[] = {0, 0, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        DiagramNode node;
        node.parent = parents[i];
        node.dummy = i >= 2;
        doc.nodes.push_back(node);
    }
    return doc;
}

}  // namespace zkr
