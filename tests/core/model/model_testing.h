#pragma once

// Helpers shared by the model and geometry tests: a compact notation for node tables, the
// invariants of a table, and a rig that keeps what the tree operations return.

#include "core/model/debug_snapshots.h"
#include "core/model/diagram_document.h"
#include "core/model/tree_editor.h"

#include <string>
#include <string_view>
#include <vector>

namespace zkr::testing {

// A table written as its parents in order, a "d" after a dummy node's parent:
// "0 0 1d 2d 3d 4d" is the default diagram's table. Width and height 7500 twips (500 pixels at
// 15 twips per pixel) unless given.
DiagramDocument table(std::string_view parents, double width = 7500, double height = 7500);

// The table in the same notation, for readable failures.
std::string describe(const DiagramDocument &document);

// The first invariant of a shown table that `document` breaks, in words; empty when it keeps
// them all: not empty; level order; every node above the deepest level with a child; a dummy
// node an only child with only dummy descendants; at least 3 levels.
std::string invariantViolation(const DiagramDocument &document);

struct DebugPoint {
    std::string label;
    std::string table;  // the document's table when the snapshot was asked for
};

class RecordingSnapshots : public DebugSnapshots {
public:
    explicit RecordingSnapshots(const DiagramDocument &document) : m_document(document) {}
    std::vector<DebugPoint> points;

    void setDebugPoint(const std::string &label) override
    {
        points.push_back({label, describe(m_document)});
    }

private:
    const DiagramDocument &m_document;
};

// A document with everything a TreeEditor needs around it, keeping what the operations
// return as the editing layer acts on it: the unsaved mark, the notices and the refusals.
struct EditorRig {
    explicit EditorRig(DiagramDocument start = {}) : document(std::move(start)) {}
    EditorRig(const EditorRig &) = delete;

    DiagramDocument document;
    bool debugMode = false;  // the "-debug" switch: snapshots of every node added
    bool docSaved = true;
    std::vector<std::string> notices;
    std::vector<TreeRefusal> refusals;
    RecordingSnapshots snapshots{document};

    class Editor {
    public:
        explicit Editor(EditorRig &rig)
            : m_rig(rig), m_editor(rig.document, rig.debugMode ? &rig.snapshots : nullptr) {}
        TreeOutcome addNode(int index) { return keep(m_editor.addNode(index)); }
        TreeOutcome removeNode(int index) { return keep(m_editor.removeNode(index)); }
        TreeOutcome insertChild(int parent, bool asDummy) { return keep(m_editor.insertChild(parent, asDummy)); }
        TreeOutcome removeBranch(int index) { return keep(m_editor.removeBranch(index)); }
        TreeOutcome deleteNode(int index) { return keep(m_editor.deleteNode(index)); }
        TreeOutcome trimDummyLevels() { return keep(m_editor.trimDummyLevels()); }
        TreeOutcome growFrontier(const std::vector<int> &counts) { return keep(m_editor.growFrontier(counts)); }

    private:
        TreeOutcome keep(TreeOutcome outcome)
        {
            if (outcome.marksUnsaved)
                m_rig.docSaved = false;
            m_rig.notices.insert(m_rig.notices.end(), outcome.notices.begin(), outcome.notices.end());
            if (outcome.refusal)
                m_rig.refusals.push_back(*outcome.refusal);
            return outcome;
        }
        EditorRig &m_rig;
        TreeEditor m_editor;
    };

    Editor editor() { return Editor(*this); }
};

}  // namespace zkr::testing
