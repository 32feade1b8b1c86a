#include "app/outcomes/branch_marks.h"

#include "app/outcomes/outcome_tracker.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"
#include "view/label_slot.h"

#include <QHelpEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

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
    connect(&m_canvas, &DiagramCanvas::drawn, this, [this] {
        m_repaintDue = false;
        m_firstSlot.clear();  // the drawing loaded the labels anew
    });
}

// A negative parent stands for all groups; otherwise it names the one group that changed.
void BranchMarks::update(int parent)
{
    if (parent < 0)
        updateAll();
    else
        updateGroup(parent);
}

namespace {

unsigned char roleBit(LabelRole role)
{
    switch (role) {
    case LabelRole::Decimal:
        return 1;
    case LabelRole::Numerator:
        return 2;
    case LabelRole::Denominator:
        return 4;
    case LabelRole::Caption:
        break;
    }
    return 0;
}

// The probability labels a node of this kind shows.
unsigned char rolesOfKind(ProbabilityKind kind)
{
    return kind == ProbabilityKind::Fraction ? roleBit(LabelRole::Numerator) | roleBit(LabelRole::Denominator)
                                             : roleBit(LabelRole::Decimal);
}

}  // namespace

unsigned char BranchMarks::markedRoles(int node) const
{
    return node >= 0 && static_cast<std::size_t>(node) < m_roles.size() ? m_roles[static_cast<std::size_t>(node)] : 0;
}

bool BranchMarks::isMarked(int node, LabelRole role) const
{
    return (markedRoles(node) & roleBit(role)) != 0;
}

void BranchMarks::setMark(int node, int parent, unsigned char roles)
{
    const auto at = static_cast<std::size_t>(node);
    if (at >= m_roles.size()) {
        if (!roles)
            return;
        const std::size_t size = std::max(at + 1, static_cast<std::size_t>(m_tracker.document().nodeCount()) + 1);
        m_roles.resize(size, 0);
        m_groupOf.resize(size, -1);
    }
    m_markedCount += (roles != 0) - (m_roles[at] != 0);
    m_roles[at] = roles;
    m_groupOf[at] = roles ? parent : -1;
}

void BranchMarks::updateAll()
{
    // The same problems mark the same labels: each of their branches already holds its mark,
    // and no other node holds one, which is told without a look at the rest of the tree.
    const DiagramDocument &document = m_tracker.document();
    const std::vector<BranchGroupProblem> &problems = m_tracker.problems();
    auto rolesOf = [&document](int branch) -> unsigned char {
        return branch >= 1 && branch <= document.nodeCount() ? rolesOfKind(document.node(branch).kind) : 0;
    };
    // A group the computation before left as it was holds its marks already, when the marks
    // are of that computation; it is not looked into (a chain of wrong groups has thousands).
    const std::uint64_t computation = m_tracker.computations();
    const bool followed = m_markedFor && *m_markedFor + 1 == computation;
    m_markedFor = computation;
    int wanted = 0;
    bool same = true;
    for (std::size_t g = 0; g < problems.size() && same; ++g) {
        if (followed && m_tracker.problemCarried(g)) {
            wanted += static_cast<int>(problems[g].branches.size());
            continue;
        }
        for (const int branch : problems[g].branches) {
            const unsigned char roles = rolesOf(branch);
            if (!roles)
                continue;
            ++wanted;
            if (markedRoles(branch) != roles || m_groupOf[static_cast<std::size_t>(branch)] != problems[g].parent) {
                same = false;
                break;
            }
        }
    }
    if (same && wanted == m_markedCount)
        return;
    std::fill(m_roles.begin(), m_roles.end(), 0);
    std::fill(m_groupOf.begin(), m_groupOf.end(), -1);
    m_markedCount = 0;
    for (const BranchGroupProblem &group : problems) {
        for (const int branch : group.branches)
            setMark(branch, group.parent, rolesOf(branch));
    }
    repaintWhenNoRedraw();
}

QStringList BranchMarks::markedTags() const
{
    QStringList tags;
    for (std::size_t node = 0; node < m_roles.size(); ++node) {
        if (!m_roles[node])
            continue;
        const QString number = QString::number(node);
        for (const auto &[role, letter] : {std::pair(LabelRole::Numerator, 'T'), std::pair(LabelRole::Denominator, 'B'),
                                           std::pair(LabelRole::Decimal, 'M')}) {
            if (m_roles[node] & roleBit(role))
                tags << number + QLatin1Char(letter);
        }
    }
    return tags;
}

std::vector<int> BranchMarks::slotsOf(const std::vector<int> &nodes) const
{
    const ControlArray &editors = m_canvas.probText();
    std::vector<int> found;
    // While a drawing loads the labels they are looked through; between drawings they stay.
    if (m_canvas.isDrawing()) {
        // By a table of the nodes: a chain of wrong groups marks every node.
        std::vector<char> wanted;
        for (const int node : nodes) {
            if (node < 0)
                continue;
            if (static_cast<std::size_t>(node) >= wanted.size())
                wanted.resize(static_cast<std::size_t>(node) + 1, 0);
            wanted[static_cast<std::size_t>(node)] = 1;
        }
        for (int index = 1; index <= editors.upperBound(); ++index) {
            const int node = editors.slot(index).node;
            if (node >= 0 && static_cast<std::size_t>(node) < wanted.size() && wanted[static_cast<std::size_t>(node)])
                found.push_back(index);
        }
        return found;
    }
    // A drawing lists them anew, and so does a list that no longer fits (the labels were
    // cleared without a drawing).
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_firstSlot.empty() || attempt > 0) {
            int most = 0;
            for (int index = 1; index <= editors.upperBound(); ++index)
                most = std::max(most, editors.slot(index).node);
            m_firstSlot.assign(static_cast<std::size_t>(most) + 1, 0);
            m_nextSlot.assign(static_cast<std::size_t>(editors.upperBound()) + 1, 0);
            for (int index = editors.upperBound(); index >= 1; --index) {
                const int node = editors.slot(index).node;
                if (node <= 0)
                    continue;
                m_nextSlot[static_cast<std::size_t>(index)] = m_firstSlot[static_cast<std::size_t>(node)];
                m_firstSlot[static_cast<std::size_t>(node)] = index;
            }
        }
        found.clear();
        bool fits = m_nextSlot.size() == static_cast<std::size_t>(editors.upperBound()) + 1;
        for (std::size_t k = 0; k < nodes.size() && fits; ++k) {
            const int node = nodes[k];
            if (node <= 0 || static_cast<std::size_t>(node) >= m_firstSlot.size())
                continue;
            for (int index = m_firstSlot[static_cast<std::size_t>(node)]; index != 0 && fits;
                 index = m_nextSlot[static_cast<std::size_t>(index)]) {
                fits = editors.slot(index).node == node;
                found.push_back(index);
            }
        }
        if (fits)
            break;
    }
    std::sort(found.begin(), found.end());
    return found;
}

void BranchMarks::repaintWhenNoRedraw()
{
    // A change of the whole tree (a tree operation, undo, a kind typed) is mostly followed by a
    // redraw, which paints the marks anyway: painting every label now would be done twice.
    if (std::exchange(m_repaintDue, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(m_repaintDue, false))
            m_canvas.repaintDecorations();
    });
}

void BranchMarks::updateGroup(int parent)
{
    // One group changed: only its labels are marked or cleared, and only they are painted.
    std::vector<int> branches;
    const RealChildren &children = m_tracker.realChildren();
    for (int child = children.first(parent); child != 0; child = children.next(child))
        branches.push_back(child);
    const DiagramDocument &document = m_tracker.document();
    const bool off = m_tracker.problemOf(parent) != nullptr;
    bool changed = false;
    for (const int branch : branches) {
        if (branch < 1 || branch > document.nodeCount())
            continue;
        const unsigned char shown = rolesOfKind(document.node(branch).kind);
        // Only the labels its kind shows now are set or cleared.
        const unsigned char roles = off ? markedRoles(branch) | shown : markedRoles(branch) & ~shown;
        changed = changed || roles != markedRoles(branch);
        setMark(branch, parent, roles);
    }
    if (!changed || branches.empty())
        return;
    // Only the group's own labels are painted.
    const ControlArray &editors = m_canvas.probText();
    QRect area;
    for (const int index : slotsOf(branches)) {
        const LabelSlot &slot = editors.slot(index);
        if (slot.node >= 1 && slot.node <= document.nodeCount() && (rolesOfKind(document.node(slot.node).kind) & roleBit(slot.role)))
            area |= slot.rect.adjusted(-3, -3, 3, 3);
    }
    m_canvas.repaintDecorations(area);
}

QString BranchMarks::toolTipOf(const QString &tag) const
{
    LabelSlot slot;
    setSlotTag(slot, tag);
    return toolTipOf(slot.node, slot.role);
}

QString BranchMarks::toolTipOf(int node, LabelRole role) const
{
    if (!isMarked(node, role))
        return {};
    const BranchGroupProblem *group = m_tracker.problemOf(m_groupOf[static_cast<std::size_t>(node)]);
    return group ? groupDetails(m_tracker.document(), *group) : QString();
}

void BranchMarks::paint(QPainter &painter) const
{
    if (m_markedCount == 0)
        return;
    // A frame reaches 2 pixels past its label: one that stays 3 away from the painted area
    // changes none of its pixels.
    const std::optional<QRect> area =
        painter.hasClipping() ? std::optional(painter.clipBoundingRect().toAlignedRect()) : std::nullopt;
    const ControlArray &editors = m_canvas.probText();
    const std::vector<int> live = editors.liveIndexes();
    std::vector<QRect> labels;
    const auto take = [&](int index) {
        const LabelSlot &slot = editors.slot(index);
        if (!slot.visible || slot.node <= 0 || !isMarked(slot.node, slot.role))
            return;
        const QRect label = std::find(live.begin(), live.end(), index) != live.end() ? labelRect(index) : slot.rect;
        if (!area || area->intersects(label.adjusted(-3, -3, 3, 3)))
            labels.push_back(label);
    };
    // A few marks between drawings are found through the lists of each node's labels. Many
    // (on a chain of wrong groups every label is marked), or labels a drawing is loading, by
    // looking through every label once, in slot order.
    if (!m_canvas.isDrawing() && std::size_t(m_markedCount) * 8 < std::size_t(editors.upperBound())) {
        std::vector<int> marked;
        for (std::size_t node = 0; node < m_roles.size(); ++node) {
            if (m_roles[node])
                marked.push_back(static_cast<int>(node));
        }
        for (const int index : slotsOf(marked))
            take(index);
    } else {
        for (int index = 1; index <= editors.upperBound(); ++index)
            take(index);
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
    if (index <= 0 || !isMarked(editors.slot(index).node, editors.slot(index).role))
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
    if (!repeatsAreNoOps) {
        for (const QRect &label : labels)
            painter.drawRect(QRectF(label).adjusted(-1, -1, 1, 1));
        painter.restore();
        return;
    }
    // Each place once, in any order: labels near in the slot order mostly share their places,
    // and the rest are told apart by sorting.
    std::vector<QRect> places;
    places.reserve(labels.size());
    for (const QRect &label : labels) {
        // A fraction's two labels take turns in the slot order: the last few places are looked at.
        const auto recent = places.end() - std::ptrdiff_t(std::min<std::size_t>(places.size(), 4));
        if (std::find(recent, places.end(), label) == places.end())
            places.push_back(label);
    }
    const auto key = [](const QRect &r) { return std::tuple(r.top(), r.left(), r.bottom(), r.right()); };
    std::sort(places.begin(), places.end(), [&](const QRect &a, const QRect &b) { return key(a) < key(b); });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    for (const QRect &place : places)
        painter.drawRect(QRectF(place).adjusted(-1, -1, 1, 1));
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
    const QString text = index > 0 ? toolTipOf(editors.slot(index).node, editors.slot(index).role) : QString();
    if (text.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, editor);
    return true;
}

}  // namespace zkr
