#pragma once

#include "core/render/render_mode.h"
#include "core/model/document_writer.h"
#include "core/model/tree_editor.h"
#include "edit/edit_services.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace zkr {
class ControlArray;
class PicCanvas;
}

namespace zkr::edit {

// The services as the handlers use them: each call is one guarded step of a handler, so a
// missing or failing service only skips that step.
class EditContext {
public:
    explicit EditContext(EditServices services);

    EditServices &services() { return m_services; }
    const DiagramDocument &document() const { return m_services.writer->document(); }
    DocumentWriter &writer() { return *m_services.writer; }
    AppState &state() { return *m_services.state; }
    DiagramCanvas &canvas() { return *m_services.canvas; }
    PicCanvas *picCanvas() const;
    // Nominal: sizes, steps and fitting. Screen: the pointer, menus and editor places, at
    // the edit view's zoom.
    TwipsPerPixel twipsPerPixel() const;
    TwipsPerPixel screenTwipsPerPixel() const;
    ControlArray &capText();
    ControlArray &probText();

    // The element of editors that holds the keyboard focus, or nullptr when none does.
    static QWidget *focusedElement(ControlArray &editors);

    // The node with that index, or nullptr when the table has none (a tag that names no node).
    const DiagramNode *node(int index) const;

    void diagDraw(RenderMode mode);
    void status(std::int32_t code, const std::string &message);
    std::string statusCode() const;
    void setUndoPoint();
    void setDebugPoint(const std::string &label);
    // Marks the document unsaved, through its owner.
    void markChanged();
    // The model's tree operations; the refusal and the notices they return are shown here.
    // With "Grow to Fit" on, a change is followed by growToFit.
    bool addNode(int index);
    bool removeNode(int index);
    // Gives the keyboard focus to node's caption editor, as a new node gets it; nothing for
    // the root or a node without one.
    void focusCaption(int node);

    // Adds the branches (the branch commands), as the other tree operations do.
    bool graftBranches(const std::vector<Graft> &grafts);

    // The node menus' items that another handler owns (the branch commands): it runs the item
    // with that key on the node (0 = the root) and answers whether the key was its own.
    using MenuCommand = std::function<bool(const QString &key, int node)>;
    void setMenuCommand(MenuCommand command) { m_menuCommand = std::move(command); }
    bool runMenuCommand(const QString &key, int node) { return m_menuCommand && m_menuCommand(key, node); }

private:
    bool treeOperation(int index, const std::function<bool(int)> &service,
                       TreeOutcome (DocumentWriter::*operation)(int, DebugSnapshots *));
    bool grownToFit(bool changed);
    bool showOutcome(const TreeOutcome &outcome);

    EditServices m_services;
    MenuCommand m_menuCommand;
};

// The last child of parent in table order, a new node after addNode; 0 when it has none.
int lastChild(const DiagramDocument &document, int parent);
// Gives the keyboard focus to the editor's text box.
void focusEditor(QWidget *editor);

}  // namespace zkr::edit
