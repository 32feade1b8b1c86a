#pragma once

#include "view/editor_event.h"
#include "view/label_slot.h"

#include <QObject>
#include <QString>

class QWidget;

namespace zkr::edit {

class EditContext;

// The probability editors (probText): typing stores the text at once; "/" turns a decimal into
// a fraction and "." or "," (the decimal separators) a fraction into a decimal, redrawing at
// once and handing the focus (and on the way to a decimal the caret) to the editor the new form
// shows; leaving an editor that shows a value records an undo point.
class ProbabilityEditing : public QObject {
    Q_OBJECT
public:
    ProbabilityEditing(EditContext &context, QObject *parent = nullptr);

    void handle(int index, EditorEvent event);

    // Ends the edit of the probability editor that holds the focus as leaving it would, while
    // the focus stays: a changed text becomes an undo point and marks the document changed.
    void endEdit();

    // The shown editor of node n in that role; nullptr when there is none.
    QWidget *findProbEditor(int n, LabelRole role);

private:
    void changed(QWidget *editor, int n, LabelRole role);
    void lostFocus();

    EditContext &m_context;
    // Text was stored since the edit last ended. A change of form moves the focus to a new
    // editor within the same edit, so this is kept across the editors of one node.
    bool m_changed = false;
};

}  // namespace zkr::edit
