/*
 * Carries out three branch commands chosen by key: copying a branch to the clipboard, pasting one
 * under a node, and repeating a node's children on its siblings. A copy is kept both as a Branch
 * and as the text put on the clipboard, and a paste compares the two texts to choose between the
 * kept Branch and parsing. Paste and repeat both end in graft, which applies the change, records
 * the undo point and redraws.
 */
#include "edit/branch_copy.h"

#include "core/base/guarded.h"
#include "core/model/branch_text.h"
#include "core/model/tree_queries.h"
#include "edit/edit_context.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace zkr::edit {

namespace {

const QString kCopyBranch = QStringLiteral("CopyBranch");
const QString kPasteBranch = QStringLiteral("PasteBranch");
const QString kRepeatChildren = QStringLiteral("RepeatChildren");

// Whether a node (not the root) has real children.
bool hasRealChildren(const DiagramDocument &document, int n)
{
    // Index 0 asks for the number of children, 1 and up for the child itself. A single dummy child
    // counts as none, so such a node can still receive a graft.
    const int count = children(document, n, 0);
    return count > 1 || (count == 1 && !document.node(children(document, n, 1)).dummy);
}

}  // namespace

bool BranchCopy::handles(const QString &key)
{
    return key == kCopyBranch || key == kPasteBranch || key == kRepeatChildren;
}

// Returns true only when the document was changed, so a copy gives false even when it succeeds. An
// unknown key also gives false.
bool BranchCopy::run(const QString &key, int n)
{
    if (key == kCopyBranch) {
        copyBranch(n);
        return false;
    }
    if (key == kPasteBranch)
        return pasteBranch(n);
    if (key == kRepeatChildren)
        return repeatChildrenOnSiblings(n);
    return false;
}

void BranchCopy::copyBranch(int n)
{
    // The qualifier is needed: inside the class, plain copyBranch would find this method.
    Branch branch = zkr::copyBranch(m_context.document(), n);
    if (branch.empty())
        return;
    // The text and the Branch are set together, because clipboardBranch takes a matching text as
    // proof that m_copied is what the clipboard holds. The text is made before the move empties
    // branch.
    m_copiedText = QString::fromStdString(branchText(branch));
    m_copied = std::move(branch);
    guarded([&] { QGuiApplication::clipboard()->setText(m_copiedText); });
    const int count = int(m_copied.size());
    const QString message =
        count == 1 ? QCoreApplication::translate("zkr::BranchCopy", "Branch copied: one node.")
                   : QCoreApplication::translate("zkr::BranchCopy", "Branch copied: %1 nodes.").arg(count);
    guarded([&] { m_context.status(StatusOk, message.toStdString()); });
}

// Gives the branch to paste, or an empty one after telling the user why there is none, so callers
// need no message of their own.
Branch BranchCopy::clipboardBranch()
{
    QString text;
    guarded([&] { text = QGuiApplication::clipboard()->text(); });
    // Our own copy is returned without a trip through the parser. The empty check matters before
    // the first copy: an empty clipboard would otherwise match the empty m_copiedText and return
    // without the message below.
    if (!m_copiedText.isEmpty() && text == m_copiedText)
        return m_copied;
    const BranchTextRead read = readBranchText(text.toStdString());
    if (!read.error.empty()) {
        tell(QCoreApplication::translate("zkr::BranchCopy",
                                         "The clipboard's text is not a branch: the indentation of line %1 "
                                         "matches none of the lines above it.")
                 .arg(read.errorLine));
        return {};
    }
    if (read.branch.empty())
        tell(QCoreApplication::translate("zkr::BranchCopy",
                                         "The clipboard holds no branch. Copy one with Copy Branch, or copy "
                                         "lines of text: one a node, indented by its depth, each a caption, a "
                                         "tab and a probability."));
    return read.branch;
}

bool BranchCopy::pasteBranch(int n)
{
    Branch branch = clipboardBranch();
    if (branch.empty())
        return false;
    return graft({{n, std::move(branch)}});
}

// Gathers one graft per sibling first and applies them together at the end, so a refusal halfway
// through the loop leaves the document untouched.
bool BranchCopy::repeatChildrenOnSiblings(int n)
{
    const DiagramDocument &document = m_context.document();
    Branch kids = copyChildren(document, n);
    if (n <= 0 || kids.empty()) {
        tell(QCoreApplication::translate("zkr::BranchCopy", "The node has no children to repeat."));
        return false;
    }
    std::vector<Graft> grafts;
    const int count = siblings(document, n, 0);
    // Siblings are numbered from 1 and include n itself, which is skipped. With siblings 4, 5 and
    // 6 and n = 5, the list gets grafts for 4 and 6.
    for (int k = 1; k <= count; ++k) {
        const int sibling = siblings(document, n, k);
        if (sibling == n)
            continue;
        if (hasRealChildren(document, sibling)) {
            tell(QCoreApplication::translate("zkr::BranchCopy",
                                             "Repeat Children on Siblings changes nothing: a sibling of this node "
                                             "already has children. Remove them first, or copy the branch and "
                                             "paste it where it is needed."));
            return false;
        }
        // Each graft gets its own copy of kids, which is needed again for the next sibling.
        grafts.push_back({sibling, kids});
    }
    if (grafts.empty()) {
        tell(QCoreApplication::translate("zkr::BranchCopy",
                                         "The node has no siblings to repeat its children on."));
        return false;
    }
    return graft(grafts);
}

bool BranchCopy::graft(const std::vector<Graft> &grafts)
{
    // Starts false, so a call that ends without assigning it is treated as a refusal, with no undo
    // point and no redraw.
    bool changed = false;
    guarded([&] { changed = m_context.graftBranches(grafts); });
    // A refused graft (a full table) has changed nothing and has said why.
    if (!changed)
        return false;
    // Set once, after the whole list is grafted, so that repeating on several siblings is a single
    // undo step.
    guarded([&] { m_context.setUndoPoint(); });
    guarded([&] { m_context.diagDraw(RenderMode::EditView); });
    return true;
}

void BranchCopy::tell(const QString &message)
{
    guarded([&] {
        // Without a dialog service the message is dropped; the callers' results do not depend on
        // it being shown.
        if (CommonDialogs *dialogs = m_context.services().dialogs)
            dialogs->messageBox({message.toStdString(), "Zelkora", MessageIcon::Information, MessageButtons::Ok});
    });
}

}  // namespace zkr::edit
