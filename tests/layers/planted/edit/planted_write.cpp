// A handler that writes a node's caption itself: check_node_writes.cmake must refuse it.
#include "core/model/diagram_document.h"

void plantedWrite(zkr::DiagramDocument &doc)
{
    doc.node(1).caption = "typed";
}
