/*
 * Gives the editing helpers one way to reach the document, the canvas and the application's
 * services. Tree changes share a path: the operation runs, its outcome is shown to the user, and a
 * successful change may enlarge the diagram before the result returns to the caller. The caller
 * then records the undo point and redraws, as neither happens here.
 */
#include "edit/edit_context.h"

#include "core/base/guarded.h"
#include "core/model/debug_snapshots.h"
#include "edit/size_fitting.h"
#include "core/model/tree_queries.h"
#include "view/label_slot.h"
#include "view/control_array.h"
#include "view/label_editor.h"
#include "view/diagram_canvas.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>

namespace zkr::edit {

namespace {

// The tree operations write their "AddAt." snapshots through this.
class ForwardedDebugSnapshots : public DebugSnapshots {
public:
    explicit ForwardedDebugSnapshots(EditContext &context) : m_context(context) {}
    void setDebugPoint(const std::string &label) override { m_context.setDebugPoint(label); }

private:
    EditContext &m_context;
};

}  // namespace

EditContext::EditContext(EditServices services) : m_services(std::move(services))
{
    // These three are used without further checks, so they are required here. The status line,
    // dialogs, problem reports and callbacks may be absent and are tested at each use.
    if (!m_services.writer || !m_services.state || !m_services.canvas)
        throw std::invalid_argument("Editing needs a document, the application state and a canvas");
}

PicCanvas *EditContext::picCanvas() const
{
    return m_services.canvas->picCanvas();
}

TwipsPerPixel EditContext::twipsPerPixel() const
{
    return m_services.canvas->twipsPerPixel();
}

TwipsPerPixel EditContext::screenTwipsPerPixel() const
{
    return m_services.canvas->screenTwipsPerPixel();
}

ControlArray &EditContext::capText()
{
    return m_services.canvas->capText();
}

ControlArray &EditContext::probText()
{
    return m_services.canvas->probText();
}

QWidget *EditContext::focusedElement(ControlArray &editors)
{
    // The keyboard focus is often on a line edit inside the editor, so the search climbs through
    // the parents until one belongs to the array. Index 0, the template, does not count.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (editors.indexOf(w) > 0)
            return w;
    }
    return nullptr;
}

const DiagramNode *EditContext::node(int index) const
{
    const DiagramDocument &doc = document();
    // Nodes are numbered from 1. The root, 0, and numbers past the count give null, which callers
    // test for; otherwise the pointer leads into the document itself.
    return index >= 1 && index <= doc.nodeCount() ? &doc.node(index) : nullptr;
}

void EditContext::diagDraw(RenderMode mode)
{
    m_services.canvas->diagDraw(mode);
}

void EditContext::status(std::int32_t code, const std::string &message)
{
    if (m_services.status)
        m_services.status->statusHandler(code, message);
}

std::string EditContext::statusCode() const
{
    // Without a status line the code is empty, so comparisons with "SEL" fail and nothing is
    // cleared.
    return m_services.status ? m_services.status->codeText() : std::string();
}

void EditContext::setUndoPoint()
{
    if (m_services.setUndoPoint)
        m_services.setUndoPoint();
}

void EditContext::setDebugPoint(const std::string &label)
{
    if (m_services.setDebugPoint)
        m_services.setDebugPoint(label);
}

void EditContext::markChanged()
{
    if (m_services.markChanged)
        m_services.markChanged();
}

bool EditContext::addNode(int index)
{
    return treeOperation(index, m_services.addNode, &DocumentWriter::addNode);
}

bool EditContext::removeNode(int index)
{
    return treeOperation(index, m_services.removeNode, &DocumentWriter::removeNode);
}

// Common path of adding and removing. A service, when supplied, replaces the writer's operation
// entirely, and its result is used without going through showOutcome.
bool EditContext::treeOperation(int index, const std::function<bool(int)> &service,
                                TreeOutcome (DocumentWriter::*operation)(int, DebugSnapshots *))
{
    bool changed = false;
    if (service) {
        changed = service(index);
    } else {
        ForwardedDebugSnapshots snapshots(*this);
        // Snapshots are passed only in debug mode; the forwarding object lives just for this call.
        changed = showOutcome((writer().*operation)(index, state().debugMode ? &snapshots : nullptr));
    }
    return grownToFit(changed);
}

bool EditContext::graftBranches(const std::vector<Graft> &grafts)
{
    return grownToFit(showOutcome(writer().graftBranches(grafts)));
}

// The service only answers whether growing is wanted; the free function does the growing. The
// result passes through unaltered, so an enlarged diagram does not affect what the caller learns
// about the change.
bool EditContext::grownToFit(bool changed)
{
    // Before the caller's undo point, so that the growth is part of the same step.
    if (changed && m_services.growToFit && m_services.growToFit())
        growToFit(*this);
    return changed;
}

void EditContext::focusCaption(int node)
{
    // lastChild returns 0 when there is no child, and then the focus stays where it is.
    if (node <= 0)
        return;
    guarded([&] {
        // Looks for the caption's slot rather than its editor, since a caption may be only
        // painted. If no slot has the tag, nothing happens.
        if (const SlotRef slot = canvas().slotOfTag(capText(), captionTag(node)))
            canvas().focusSlot(slot, Qt::OtherFocusReason);
    });
}

int lastChild(const DiagramDocument &document, int parent)
{
    // The last argument selects what children returns: 0 asks for the number of children, k for
    // the k-th child. With three children the second call asks for child 3.
    const int count = children(document, parent, 0);
    return count > 0 ? children(document, parent, count) : 0;
}

bool EditContext::showOutcome(const TreeOutcome &outcome)
{
    // Handled apart from the result, since the outcome carries its own flag for unsaved changes.
    // Notices follow in their order, and a refusal is reported last.
    if (outcome.marksUnsaved)
        markChanged();
    for (const std::string &notice : outcome.notices) {
        if (m_services.dialogs)
            m_services.dialogs->messageBox({notice, "Zelkora", MessageIcon::None, MessageButtons::Ok});
    }
    if (outcome.refusal && m_services.problems) {
        const TreeRefusal &refusal = *outcome.refusal;
        m_services.problems->reportError(ProblemKind::Foreseen, refusal.number, refusal.description,
                                         refusal.source);
    }
    return outcome.changed;
}

void focusEditor(QWidget *editor)
{
    if (!editor)
        return;
    // Prefers the widget the editor names as its focus proxy, then a line edit inside it, and
    // takes the editor itself only when it has neither.
    QWidget *target = editor->focusProxy();
    if (!target)
        target = editor->findChild<QLineEdit *>();
    (target ? target : editor)->setFocus(Qt::OtherFocusReason);
}

}  // namespace zkr::edit
