#include "app/outcomes/branch_marks.h"

#include "app/outcomes/outcome_tracker.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"

#include <QHelpEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSet>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace zkr {

namespace {
const QColor kMarkColour(215, 0, 0);
}

BranchMarks::BranchMarks(OutcomeTracker &tracker, DiagramCanvas &canvas, QObject *parent)
    : QObject(parent), m_tracker(tracker), m_canvas(canvas)
{
    connect(&m_tracker, &OutcomeTracker::problemsChanged, this, &BranchMarks::update);
    // The tooltip is asked of the live editor over a label; editors are reused from label to
    // label, so it is looked up by the label the editor stands for at that moment.
    ControlArray &editors = m_canvas.probText();
    connect(&editors, &ControlArray::editorCreated, this,
            [this](QWidget *editor) { editor->installEventFilter(this); });
    for (int index : editors.liveIndexes()) {
        if (QWidget *editor = editors.element(index))
            editor->installEventFilter(this);
    }
    m_canvas.addDecorations([this](QPainter &painter) { paint(painter); });
}

void BranchMarks::update(int parent)
{
    if (parent < 0)
        updateAll();
    else
        updateGroup(parent);
}

void BranchMarks::insertGroup(QHash<QString, int> &marked, int parent, const std::vector<int> &branches) const
{
    const DiagramDocument &document = m_tracker.document();
    for (int branch : branches) {
        if (branch < 1 || branch > document.nodeCount())
            continue;
        const QString number = QString::number(branch);
        if (document.node(branch).kind == ProbabilityKind::Fraction) {
            marked.insert(number + QLatin1Char('T'), parent);
            marked.insert(number + QLatin1Char('B'), parent);
        } else {
            marked.insert(number + QLatin1Char('M'), parent);
        }
    }
}

void BranchMarks::updateAll()
{
    QHash<QString, int> marked;
    for (const BranchGroupProblem &group : m_tracker.problems())
        insertGroup(marked, group.parent, group.branches);
    if (marked == m_marked)
        return;
    m_marked = std::move(marked);
    m_canvas.repaintDecorations();
}

void BranchMarks::updateGroup(int parent)
{
    // One group changed: only its labels are marked or cleared, and only they are painted.
    std::vector<int> branches;
    const RealChildren &children = m_tracker.realChildren();
    for (int child = children.first(parent); child != 0; child = children.next(child))
        branches.push_back(child);
    QHash<QString, int> before;
    insertGroup(before, parent, branches);
    const bool off = m_tracker.problemOf(parent) != nullptr;
    bool changed = false;
    for (auto at = before.cbegin(); at != before.cend(); ++at) {
        const bool marked = m_marked.contains(at.key());
        if (marked == off)
            continue;
        changed = true;
        if (off)
            m_marked.insert(at.key(), parent);
        else
            m_marked.remove(at.key());
    }
    if (!changed)
        return;
    const ControlArray &editors = m_canvas.probText();
    QRect area;
    for (auto at = before.cbegin(); at != before.cend(); ++at) {
        const int index = editors.slotOfTag(at.key());
        if (index > 0)
            area |= editors.slot(index).rect.adjusted(-3, -3, 3, 3);
    }
    m_canvas.repaintDecorations(area);
}

QString BranchMarks::toolTipOf(const QString &tag) const
{
    const auto at = m_marked.constFind(tag);
    if (at == m_marked.cend())
        return {};
    const BranchGroupProblem *group = m_tracker.problemOf(at.value());
    return group ? groupDetails(m_tracker.document(), *group) : QString();
}

void BranchMarks::paint(QPainter &painter) const
{
    if (m_marked.isEmpty())
        return;
    std::vector<QRect> labels;
    const ControlArray &editors = m_canvas.probText();
    for (int index = 1; index <= editors.upperBound(); ++index) {
        const LabelSlot &slot = editors.slot(index);
        if (slot.visible && m_marked.contains(slot.tag))
            labels.push_back(labelRect(index));
    }
    paintMarkFrames(painter, labels);
}

QRect BranchMarks::labelRect(int index) const
{
    const ControlArray &editors = m_canvas.probText();
    const LabelSlot &slot = editors.slot(index);
    const QWidget *live = editors.element(index);
    const ViewZoom zoom = m_canvas.zoom();
    // A live editor just placed on its slot stands for the slot's own rectangle, which the
    // round trip through the zoom could move by a pixel.
    if (!live || live->geometry() == zoom.toScreen(slot.rect))
        return slot.rect;
    return zoom.toNominal(live->geometry());
}

void BranchMarks::followResize(QWidget *editor, const QSize &before)
{
    const ControlArray &editors = m_canvas.probText();
    const int index = editors.indexOf(editor);
    if (index <= 0 || !m_marked.contains(editors.slot(index).tag))
        return;
    // The editor stays centred: an editor that shrank leaves a frame as wide as it was.
    const double factor = m_canvas.zoom().factor;
    const int spread = int(std::ceil(std::max(0, before.width() - editor->width()) / factor / 2)) + 3;
    m_canvas.repaintDecorations(labelRect(index).united(editors.slot(index).rect).adjusted(-spread, -3, spread, 3));
}

void paintMarkFrames(QPainter &painter, const std::vector<QRect> &labels)
{
    painter.save();
    painter.setPen(QPen(kMarkColour, 2));
    painter.setBrush(Qt::NoBrush);
    // Unsmoothed in one opaque colour, a frame drawn again changes no pixel, whatever came
    // between: the labels of a crowded tree often share their places.
    const bool repeatsAreNoOps = !painter.testRenderHint(QPainter::Antialiasing) && painter.opacity() == 1.0
                                 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    QSet<QRect> drawn;
    for (const QRect &label : labels) {
        if (repeatsAreNoOps) {
            const qsizetype before = drawn.size();
            drawn.insert(label);
            if (drawn.size() == before)
                continue;
        }
        painter.drawRect(QRectF(label).adjusted(-1, -1, 1, 1));
    }
    painter.restore();
}

bool BranchMarks::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::Resize && editor && editor->isVisible()) {
        followResize(editor, static_cast<QResizeEvent *>(event)->oldSize());
        return false;
    }
    if (event->type() != QEvent::ToolTip)
        return false;
    const ControlArray &editors = m_canvas.probText();
    const int index = editor ? editors.indexOf(editor) : 0;
    const QString text = index > 0 ? toolTipOf(editors.slot(index).tag) : QString();
    if (text.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, editor);
    return true;
}

}  // namespace zkr
