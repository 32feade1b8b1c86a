/*
 * Edits one document held by reference and turns what changed into a report for the registered
 * listeners. A setter compares first, writes second and reports last, so listeners read the
 * finished state and an edit without effect stays silent. The tree operations are handed to a
 * TreeEditor, whose outcome decides whether a report follows. Listeners are called synchronously,
 * before the edit returns to its caller.
 */
#include "core/model/document_writer.h"

#include <algorithm>
#include <utility>

namespace zkr {

int DocumentWriter::listen(Listener listener)
{
    // Numbers count up and are not handed out again, so an old number cannot take off a later
    // listener.
    const int id = m_nextId++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

void DocumentWriter::stopListening(int id)
{
    std::erase_if(m_listeners, [id](const Entry &entry) { return entry.id == id; });
}

void DocumentWriter::report(const DocumentChange &change)
{
    // A copy: a listener may add or remove listeners while it hears the change.
    const std::vector<Entry> listeners = m_listeners;
    // Looping over the copy means a listener taken off during this report still hears this change,
    // and one added now first hears the next.
    for (const Entry &entry : listeners)
        entry.listener(change);
}

void DocumentWriter::reportTexts(int node, ChangedText which)
{
    report({ChangeScope::Texts, {node}, which});
}

DiagramNode *DocumentWriter::node(int index)
{
    // Index 0, the implicit root, has no entry in the table and gives null like an index past the
    // end. The pointer goes stale once the table grows or shrinks.
    return index >= 1 && index <= m_document.nodeCount() ? &m_document.node(index) : nullptr;
}

bool DocumentWriter::setText(int index, std::string DiagramNode::*field, const std::string &text,
                             ChangedText which)
{
    DiagramNode *target = node(index);
    if (!target || target->*field == text)
        return false;
    target->*field = text;
    reportTexts(index, which);
    return true;
}

bool DocumentWriter::setCaption(int index, const std::string &caption)
{
    return setText(index, &DiagramNode::caption, caption, ChangedText::Caption);
}

bool DocumentWriter::setValue(int index, const std::string &value)
{
    return setText(index, &DiagramNode::value, value, ChangedText::Probability);
}

bool DocumentWriter::setDenominator(int index, const std::string &denominator)
{
    return setText(index, &DiagramNode::denominator, denominator, ChangedText::Probability);
}

bool DocumentWriter::setProbability(int index, const ProbabilityTexts &probability)
{
    DiagramNode *target = node(index);
    if (!target || (target->value == probability.value && target->denominator == probability.denominator
                    && target->kind == probability.kind))
        return false;
    // The three fields are written before the single report, so going from "0.25" to 1/4 never
    // shows listeners the new value with the old kind or denominator.
    target->value = probability.value;
    target->denominator = probability.denominator;
    target->kind = probability.kind;
    reportTexts(index, ChangedText::Probability);
    return true;
}

bool DocumentWriter::setGaps(int index, unsigned gaps)
{
    return setGaps(std::vector<NodeGaps>{{index, gaps}});
}

bool DocumentWriter::setGaps(const std::vector<NodeGaps> &changes)
{
    DocumentChange change{ChangeScope::Marks, {}};
    for (const NodeGaps &wanted : changes) {
        DiagramNode *target = node(wanted.node);
        // Masked before the comparison, so a request that differs just in unknown bits counts as
        // no change.
        const unsigned gaps = wanted.gaps & kAllGaps;
        if (!target || target->dummy || target->gaps == gaps)
            continue;
        // A node listed twice with different marks ends with the later ones and stands in the
        // report twice.
        target->gaps = gaps;
        change.nodes.push_back(wanted.node);
    }
    if (change.nodes.empty())
        return false;
    report(change);
    return true;
}

bool DocumentWriter::setSize(double width, double height)
{
    if (m_document.width == width && m_document.height == height)
        return false;
    m_document.width = width;
    m_document.height = height;
    report({ChangeScope::Layout});
    return true;
}

bool DocumentWriter::setMirrored(bool invertHorizontally)
{
    if (m_document.invertHorizontally == invertHorizontally)
        return false;
    m_document.invertHorizontally = invertHorizontally;
    report({ChangeScope::Layout});
    return true;
}

bool DocumentWriter::setLabelStyle(LabelStyle DiagramDocument::*style, const LabelStyle &value)
{
    if (m_document.*style == value)
        return false;
    m_document.*style = value;
    report({ChangeScope::Layout});
    return true;
}

bool DocumentWriter::setCaptionStyle(const LabelStyle &style)
{
    return setLabelStyle(&DiagramDocument::captionStyle, style);
}

bool DocumentWriter::setProbabilityStyle(const LabelStyle &style)
{
    return setLabelStyle(&DiagramDocument::probabilityStyle, style);
}

TreeOutcome DocumentWriter::addNode(int index, DebugSnapshots *snapshots)
{
    TreeOutcome outcome = TreeEditor(m_document, snapshots).addNode(index);
    if (outcome.changed)
        report({ChangeScope::Shape});
    return outcome;
}

TreeOutcome DocumentWriter::removeNode(int index, DebugSnapshots *snapshots)
{
    TreeOutcome outcome = TreeEditor(m_document, snapshots).removeNode(index);
    if (outcome.changed)
        report({ChangeScope::Shape});
    return outcome;
}

TreeOutcome DocumentWriter::graftBranches(const std::vector<Graft> &grafts)
{
    TreeOutcome outcome = TreeEditor(m_document).graftBranches(grafts);
    if (outcome.changed)
        report({ChangeScope::Shape});
    return outcome;
}

void DocumentWriter::replace(DiagramDocument document)
{
    // Assigned into the same object, so references to the document stay good, while pointers to
    // its former nodes do not. There is no comparison here: an equal document is reported too.
    m_document = std::move(document);
    report({ChangeScope::Everything});
}

}  // namespace zkr
