#pragma once

#include "view/editor_event.h"

#include <QObject>

namespace zkr::edit {

class CaptionEditing;
class EditContext;

// The edits of the picture that the pointer does, from the keyboard: the node menu, a child,
// the removal of a node, a new top-level branch and the diagram's size. The node commands act
// on the node whose caption or probability editor has the focus, or had it last.
class KeyboardEditing : public QObject {
    Q_OBJECT
public:
    KeyboardEditing(EditContext &context, CaptionEditing &captions, QObject *parent = nullptr);

    // The node menu of the current node, at its caption editor, as its "»" button opens it.
    void openNodeMenu();
    // Adds a child to the current node; its caption editor takes the focus.
    void addChild();
    // Removes the current node; the focus goes to its parent's caption (or the first
    // top-level one).
    void removeNode();
    // Adds a top-level branch, as the root's menu does; its caption editor takes the focus.
    void addTopLevelBranch();
    // Makes the diagram wider or narrower, taller or shorter by whole pixels, never smaller
    // than 50 x 50 pixels, and shows the new size on the status line.
    void resizeBy(int dxPixels, int dyPixels);
    // Marks the focused caption or probability as a gap of the worksheet, or takes the mark
    // away; the focus stays on the label.
    void toggleGap();

    // The node the commands act on: 0 when no caption or probability editor has had the focus
    // or its node is gone.
    int currentNode();

private:
    void remember(int index, bool caption, EditorEvent event);
    bool applyAndRedraw(bool changed, int focusNode);
    void focusProbability(int node);
    void noNodeChosen();

    EditContext &m_context;
    CaptionEditing &m_captions;
    int m_node = 0;
    bool m_onCaption = true;  // the last focused label of m_node is its caption
};

}  // namespace zkr::edit
