/*
 * Builds the editing helpers around one shared EditContext and connects them to the canvas and its
 * editor arrays. Menu commands chosen in a helper go through the context back to BranchCopy, while
 * calls from outside either reach a helper through its accessor or use the few commands here.
 */
#include "edit/diagram_editing.h"

#include "edit/branch_copy.h"
#include "edit/canvas_interaction.h"
#include "edit/caption_editing.h"
#include "edit/edit_context.h"
#include "edit/editor_text_filter.h"
#include "edit/keyboard_editing.h"
#include "edit/probability_editing.h"
#include "edit/probability_growth.h"
#include "edit/relayout_after_edit.h"
#include "edit/size_fitting.h"
#include "view/canvas_accessibility.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"

#include <QCoreApplication>

namespace zkr::edit {

DiagramEditing::DiagramEditing(EditServices services, QObject *parent)
    : QObject(parent), m_context(std::make_unique<EditContext>(std::move(services)))
{
    m_canvas = std::make_unique<CanvasInteraction>(*m_context);
    m_captions = std::make_unique<CaptionEditing>(*m_context);
    m_probabilities = std::make_unique<ProbabilityEditing>(*m_context);
    m_growth = std::make_unique<ProbabilityGrowth>(*m_context);
    m_relayout = std::make_unique<RelayoutAfterEdit>(*m_context);
    // The keyboard edits hold a reference to the caption editing, which therefore has to exist
    // first.
    m_keyboard = std::make_unique<KeyboardEditing>(*m_context, *m_captions);
    m_branches = std::make_unique<BranchCopy>(*m_context);
    m_context->setMenuCommand([this](const QString &key, int node) {
        // The result says whether the key was a branch command, not whether the document changed:
        // a refused paste still returns true, so the caller does not go on to treat the key as its
        // own.
        if (!BranchCopy::handles(key))
            return false;
        m_branches->run(key, node);
        return true;
    });
    installCanvasAccessibility(m_context->canvas(), [this] { m_keyboard->addTopLevelBranch(); });
    filterEditorInput();
    // Live editor controls are made as they are first needed.
    for (ControlArray *editors : {&m_context->capText(), &m_context->probText()})
        connect(editors, &ControlArray::editorCreated, this,
                [](QWidget *editor) { installEditorTextFilter(editor); });
}

// Defined here, where the helpers' types are complete; the header only declares them, and
// unique_ptr needs the full type to delete its object.
DiagramEditing::~DiagramEditing() = default;

void DiagramEditing::endCurrentEdit()
{
    m_captions->endEdit();
    m_probabilities->endEdit();
}

void DiagramEditing::filterEditorInput()
{
    // Covers the editors that exist already, index 0 included.
    for (ControlArray *editors : {&m_context->capText(), &m_context->probText()})
        for (int i = 0; i <= editors->upperBound(); ++i)
            installEditorTextFilter(editors->element(i));
}

void DiagramEditing::branchCommand(const QString &key)
{
    // Here 0 means that no caption is current, but run would take it as the root, so it must not
    // be passed on.
    const int n = m_keyboard->currentNode();
    if (n == 0) {
        m_context->status(StatusOk, QCoreApplication::translate("zkr::KeyboardEditing",
                                                                "Choose a caption first: press Tab to reach one.")
                                        .toStdString());
        return;
    }
    m_branches->run(key, n);
}

void DiagramEditing::fitSizeToLabels()
{
    // The qualified name picks the free function; unqualified, the name would find this member,
    // which takes no argument.
    edit::fitSizeToLabels(*m_context);
}

}  // namespace zkr::edit
