#include "edit/edit_context.h"

#include "core/base/guarded.h"
#include "core/model/debug_snapshots.h"
#include "core/model/tree_queries.h"
#include "edit/editor_tags.h"
#include "core/model/tree_editor.h"
#include "view/control_array.h"
#include "view/control_properties.h"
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
    if (!m_services.document || !m_services.state || !m_services.canvas)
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
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (editors.indexOf(w) > 0)
            return w;
    }
    return nullptr;
}

DiagramNode *EditContext::node(int index)
{
    DiagramDocument &doc = document();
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
    return m_services.status ? m_services.status->codeText() : std::string();
}

void EditContext::setUndoPoint()
{
    if (m_services.setUndoPoint)
        m_services.setUndoPoint();
}

void EditContext::textEdited(int node, EditedText text)
{
    if (m_services.textEdited)
        m_services.textEdited(node, text);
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
    if (m_services.addNode)
        return m_services.addNode(index);
    ForwardedDebugSnapshots snapshots(*this);
    TreeEditor editor(document(), state().debugMode ? &snapshots : nullptr);
    return showOutcome(editor.addNode(index));
}

bool EditContext::removeNode(int index)
{
    if (m_services.removeNode)
        return m_services.removeNode(index);
    ForwardedDebugSnapshots snapshots(*this);
    TreeEditor editor(document(), state().debugMode ? &snapshots : nullptr);
    return showOutcome(editor.removeNode(index));
}

void EditContext::focusCaption(int node)
{
    if (node <= 0)
        return;
    guarded([&] {
        if (const SlotRef slot = canvas().slotOfTag(capText(), captionTag(node)))
            canvas().focusSlot(slot, Qt::OtherFocusReason);
    });
}

int lastChild(const DiagramDocument &document, int parent)
{
    const int count = children(document, parent, 0);
    return count > 0 ? children(document, parent, count) : 0;
}

bool EditContext::showOutcome(const TreeOutcome &outcome)
{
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

QString editorText(QWidget *editor)
{
    return editor ? controlProperty(editor, "Text").toString() : QString();
}

QString editorTag(QWidget *editor)
{
    return editor ? controlProperty(editor, "Tag").toString() : QString();
}

void focusEditor(QWidget *editor)
{
    if (!editor)
        return;
    QWidget *target = editor->focusProxy();
    if (!target)
        target = editor->findChild<QLineEdit *>();
    (target ? target : editor)->setFocus(Qt::OtherFocusReason);
}

}  // namespace zkr::edit
