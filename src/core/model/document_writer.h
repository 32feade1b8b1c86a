#pragma once

// The one way to change a document. Every edit (a caption, a probability, a tree operation,
// the size, the mirror, the label styles, a whole new document for New, Open, undo and redo)
// goes through a DocumentWriter, which then tells its listeners what changed. Whatever is
// computed from the document (products, the outcome table, branch marks, path-end labels,
// accessible names) follows those reports instead of being kept in step by hand.

#include "core/model/debug_snapshots.h"
#include "core/model/diagram_document.h"
#include "core/model/gap_marks.h"
#include "core/model/tree_editor.h"

#include <functional>
#include <string>
#include <vector>

namespace zkr {

// What one change touched, from the narrowest to the widest.
enum class ChangeScope {
    Marks,       // the gap marks of `nodes`; no label's text, size or place changed
    Texts,       // the texts (and a probability's kind) of `nodes`; the tree's shape is the same
    Layout,      // the size, the mirror or a label style: every place may move, no text changed
    Shape,       // nodes came or went (a tree operation)
    Everything,  // the whole document was replaced
};

// Which texts of the nodes a Texts change touched.
enum class ChangedText { Caption, Probability };

struct DocumentChange {
    ChangeScope scope = ChangeScope::Everything;
    std::vector<int> nodes;  // Texts and Marks: the nodes whose texts or marks changed
    ChangedText text = ChangedText::Caption;  // Texts only

    // Whether a listener that follows single text changes can stay incremental.
    bool textsOnly() const { return scope == ChangeScope::Texts; }
};

// A probability as it is stored: value, denominator (fractions only) and kind.
struct ProbabilityTexts {
    std::string value;
    std::string denominator;
    ProbabilityKind kind = ProbabilityKind::Decimal;
};

class DocumentWriter {
public:
    using Listener = std::function<void(const DocumentChange &change)>;

    // The document must outlive the writer; nothing else changes it.
    explicit DocumentWriter(DiagramDocument &document) : m_document(document) {}
    DocumentWriter(const DocumentWriter &) = delete;
    DocumentWriter &operator=(const DocumentWriter &) = delete;

    const DiagramDocument &document() const { return m_document; }

    // Each listener hears every change after it is made, in the order they were added. The
    // number returned takes the listener off again.
    int listen(Listener listener);
    void stopListening(int id);

    // Each setter changes nothing and reports nothing when the node does not exist or already
    // holds the text; it returns whether it changed the document.
    bool setCaption(int node, const std::string &caption);
    // The numerator of a fraction, or the whole decimal.
    bool setValue(int node, const std::string &value);
    bool setDenominator(int node, const std::string &denominator);
    bool setProbability(int node, const ProbabilityTexts &probability);

    // The gap marks (GapMark bits) of nodes, all in one report; bits beyond kAllGaps, dummy
    // nodes and nodes that already hold their marks are left alone.
    bool setGaps(int node, unsigned gaps);
    bool setGaps(const std::vector<NodeGaps> &changes);

    // Width and height in twips.
    bool setSize(double width, double height);
    bool setMirrored(bool invertHorizontally);
    bool setCaptionStyle(const LabelStyle &style);
    bool setProbabilityStyle(const LabelStyle &style);

    // The tree operations of TreeEditor; a refused one reports nothing.
    [[nodiscard]] TreeOutcome addNode(int index, DebugSnapshots *snapshots = nullptr);
    [[nodiscard]] TreeOutcome removeNode(int index, DebugSnapshots *snapshots = nullptr);
    [[nodiscard]] TreeOutcome graftBranches(const std::vector<Graft> &grafts);

    // The whole document at once: New, Open, undo, redo, a generated tree.
    void replace(DiagramDocument document);

private:
    DiagramNode *node(int index);
    bool setText(int node, std::string DiagramNode::*field, const std::string &text, ChangedText which);
    bool setLabelStyle(LabelStyle DiagramDocument::*style, const LabelStyle &value);
    void report(const DocumentChange &change);
    void reportTexts(int node, ChangedText which);

    DiagramDocument &m_document;
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 1;
};

}  // namespace zkr
