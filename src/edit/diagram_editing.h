#pragma once

#include "edit/edit_services.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zkr::edit {

class BranchCopy;
class CanvasInteraction;
class CaptionEditing;
class EditContext;
class KeyboardEditing;
class ProbabilityEditing;
class ProbabilityGrowth;
class RelayoutAfterEdit;

// Editing in the picture: the pointer on the canvas and the handlers of the caption and
// probability editors, installed on the canvas and its editor arrays when made. The main window
// makes one after its canvas and keeps it for as long as the canvas lives.
class DiagramEditing : public QObject {
    Q_OBJECT
public:
    explicit DiagramEditing(EditServices services, QObject *parent = nullptr);
    ~DiagramEditing() override;

    // Ends the edit in the focused caption or probability editor as leaving it would, and
    // keeps the focus there. Every command that saves, prompts, moves in the history or
    // redraws calls it first, so what was typed is never lost or merged into another step.
    void endCurrentEdit();

    // A branch command of the node menu (BranchCopy) on the current node of the keyboard edits.
    void branchCommand(const QString &key);

    // "Fit Size to Labels" (fitSizeToLabels of size_fitting.h).
    void fitSizeToLabels();

    BranchCopy &branchCopy() { return *m_branches; }
    CanvasInteraction &canvasInteraction() { return *m_canvas; }
    CaptionEditing &captionEditing() { return *m_captions; }
    KeyboardEditing &keyboardEditing() { return *m_keyboard; }
    ProbabilityEditing &probabilityEditing() { return *m_probabilities; }

private:
    void filterEditorInput();

    std::unique_ptr<EditContext> m_context;
    std::unique_ptr<CanvasInteraction> m_canvas;
    std::unique_ptr<CaptionEditing> m_captions;
    std::unique_ptr<ProbabilityEditing> m_probabilities;
    std::unique_ptr<ProbabilityGrowth> m_growth;
    std::unique_ptr<RelayoutAfterEdit> m_relayout;
    std::unique_ptr<KeyboardEditing> m_keyboard;
    std::unique_ptr<BranchCopy> m_branches;
};

}  // namespace zkr::edit
