#pragma once

#include "view/editor_event.h"

#include <QImage>
#include <QObject>
#include <QString>

class QWidget;

namespace zkr::edit {

class EditContext;

// The caption editors (capText): typing stores the caption at once and refits the editor,
// leaving it after a change records an undo point, the pointer over an editor shows its "»"
// button, and the button opens the node menu.
class CaptionEditing : public QObject {
    Q_OBJECT
public:
    CaptionEditing(EditContext &context, QObject *parent = nullptr);

    // An event of the element with that index.
    void handle(int index, EditorEvent event);

    // Ends the edit of the caption editor that holds the focus as leaving it would, while the
    // focus stays: a changed text becomes an undo point and marks the document changed.
    void endEdit();

    // The node menu of the editor's node at the editor's top-right corner, and what is chosen
    // from it: what a click on the "»" button does.
    void openNodeMenu(QWidget *editor, int n);

private:
    // The node menu's "Leave Blank in Worksheet": all the node's labels become gaps, or none.
    void leaveBlank(int n, bool blank);
    void changed(QWidget *editor, int n);
    void lostFocus(QWidget *editor);
    // Sizes and places the editor of node n as a drawing would for that text.
    void fit(QWidget *editor, int n, const QString &text);

    EditContext &m_context;
    QString m_remembered;  // the text of the editor that last gained the focus
    QImage m_picTemp;      // measures texts as the canvas does
};

}  // namespace zkr::edit
