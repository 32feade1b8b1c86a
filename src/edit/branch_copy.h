#pragma once

#include "core/model/branch.h"
#include "core/model/tree_editor.h"

#include <QString>

namespace zkr::edit {

class EditContext;

// Copy Branch, Paste Branch and Repeat Children on Siblings, from the node menus and the Edit
// menu. A copied branch goes on the clipboard as text (branch_text.h), so it can be pasted into
// a text editor, and text typed elsewhere in that form pastes as a branch. Each change is one
// undo point.
class BranchCopy {
public:
    explicit BranchCopy(EditContext &context) : m_context(context) {}

    // Keys of the node menus' items.
    static bool handles(const QString &key);
    // Runs the item with that key on node n (0 = the root); whether the document changed.
    bool run(const QString &key, int n);

    void copyBranch(int n);
    // Adds the clipboard's branch as the last children of node n (0 = the root).
    bool pasteBranch(int n);
    // Gives every sibling of node n a copy of n's children; refused while a sibling has some.
    bool repeatChildrenOnSiblings(int n);

private:
    // The branch on the clipboard: the one copied here while the clipboard still holds its
    // text (nothing of it lost), otherwise the clipboard's text read as a branch.
    Branch clipboardBranch();
    bool graft(const std::vector<Graft> &grafts);
    void tell(const QString &message);

    EditContext &m_context;
    Branch m_copied;
    QString m_copiedText;
};

}  // namespace zkr::edit
