/*
 * Builds a list of blanking rules suited to the current tree, lets the user pick one by its
 * position, and writes the resulting gaps to the document in one call. The position is the only
 * link between the dialog and the rules, so the captions shown must keep the order of the choices.
 * The undo point, redraw and count follow only when the writer reports a change.
 */
#include "app/worksheet/blank_rules_command.h"

#include "core/model/tree_queries.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <algorithm>

namespace zkr {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("zkr::BlankRules", text);
}

// Nodes are numbered from 1, and depths is indexed by the same numbers. Dummy nodes are passed
// over, so a level holding nothing else at the bottom gets no entries in the list; without real
// nodes the result is 0.
int deepestRealLevel(const DiagramDocument &document)
{
    const std::vector<int> depths = depthsOf(allParents(document));
    int deepest = 0;
    for (int i = 1; i <= document.nodeCount(); ++i)
        if (!document.node(i).dummy)
            deepest = std::max(deepest, depths[std::size_t(i)]);
    return deepest;
}

}  // namespace

std::vector<BlankChoice> blankChoices(const DiagramDocument &document)
{
    using K = GapRule::Kind;
    const int levels = deepestRealLevel(document);
    // With two levels this makes nine choices, with none only the five that name no level.
    std::vector<BlankChoice> choices;
    choices.push_back({tr("All probabilities"), {{K::Probabilities}}});
    for (int level = 1; level <= levels; ++level)
        choices.push_back({tr("Probabilities of level %1").arg(level), {{K::Probabilities, level}}});
    choices.push_back({tr("The last branch of every group (the complements)"), {{K::Complements}}});
    choices.push_back({tr("All captions"), {{K::Captions}}});
    for (int level = 1; level <= levels; ++level)
        choices.push_back({tr("Captions of level %1").arg(level), {{K::Captions, level}}});
    choices.push_back({tr("All path products"), {{K::Products}}});
    // The one choice with blank set to false: its rules name probabilities, captions and products
    // together, and run passes the flag on so that their gaps are removed.
    choices.push_back({tr("No gaps: show every label again"), {{K::Probabilities}, {K::Captions}, {K::Products}}, false});
    return choices;
}

void BlankRulesCommand::run()
{
    const std::vector<BlankChoice> choices = blankChoices(m_services.writer.document());
    QStringList items;
    for (const BlankChoice &choice : choices)
        items << choice.caption;
    // Without a choose function the command ends as if cancelled; an index outside the list is
    // refused too.
    const std::optional<int> picked = m_services.choose ? m_services.choose(items) : std::nullopt;
    if (!picked || *picked < 0 || std::size_t(*picked) >= choices.size())
        return;
    const BlankChoice &choice = choices[std::size_t(*picked)];
    const std::vector<NodeGaps> changes = gapsAfterRules(m_services.writer.document(), choice.rules, choice.blank);
    // False means the document is as before, so no undo point is set and nothing is redrawn.
    if (!m_services.writer.setGaps(changes)) {
        m_services.status.statusHandler(StatusOk, tr("No label changed.").toStdString());
        return;
    }
    if (m_services.setUndoPoint)
        m_services.setUndoPoint();
    if (m_services.redraw)
        m_services.redraw();
    m_services.status.statusHandler(StatusOk, QCoreApplication::translate("zkr::BlankRules", "Gaps changed on %n node(s).", nullptr, int(changes.size())).toStdString());
}

std::optional<int> chooseBlankRule(QWidget *parent, const QStringList &items)
{
    bool ok = false;
    const QString item = QInputDialog::getItem(parent, tr("Blank"), tr("Leave blank in the worksheet:"), items, 0,
                                               false, &ok);
    if (!ok)
        return std::nullopt;
    // The dialog returns the text, not its position, and indexOf finds the first match, so the
    // captions must differ from one another.
    return int(items.indexOf(item));
}

}  // namespace zkr
