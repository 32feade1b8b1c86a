#pragma once

// The tree operations transcribed literally, one step at a time and recursively, with the
// structural queries reading `parent` as it stands: the oracle that the one-pass operations are
// compared with. For small tables only (every step scans the table). Reading outside the table,
// or a walk or recursion that runs away, throws LiteralTree::Undefined: the transcription has
// no answer there.

#include "core/model/diagram_document.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zkr::testing {

class LiteralTree {
public:
    struct Undefined : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit LiteralTree(DiagramDocument &document, bool debugMode = false)
        : m_document(document), m_debugMode(debugMode)
    {
    }

    bool docSaved = true;
    std::vector<std::string> messages;
    std::vector<std::pair<std::string, std::string>> debugPoints;  // label, table
    // addNode on a childless node compared each node of its level with the node's index as it
    // was, after an insertion had moved the node.
    bool comparedMovedIndex = false;
    // removeBranch went on with a node index after a trim of its recursion had deleted or moved
    // the node (told apart by the captions, which the caller makes unique).
    bool usedStaleIndex = false;

    int depthOf(int index);
    int children(int parent, int k);
    int siblings(int index, int k);
    int nodesAtDepth(int depth, int k);
    int levelSize(int depth) { return nodesAtDepth(depth, 0); }
    int levelPosition(int index);
    int deepestLevel() { return depthOf(count()); }

    void addNode(int index);
    void removeNode(int index);
    void insertChild(int parent, bool asDummy);
    void removeBranch(int index);
    void deleteNode(int index);
    void trimDummyLevels();

private:
    int count() const { return m_document.nodeCount(); }
    DiagramNode &node(int index);
    void enter();

    DiagramDocument &m_document;
    bool m_debugMode;
    long m_steps = 0;
    int m_lowestInsert = 0;  // the lowest insert position since it was reset
};

}  // namespace zkr::testing
