#pragma once

#include "app/counts/counts_options.h"
#include "core/model/document_writer.h"
#include "core/model/exact_value.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QLineEdit>

namespace zkr {

class CountTips;
class DiagramCanvas;
class OutcomeExport;
class OutcomeTableModel;

struct CountPartsServices {
    DocumentWriter &writer;
    SettingsStore &settings;
    MenuItemStates &menu;
    DiagramCanvas &canvas;
    std::function<CommonDialogs *()> dialogs;
    std::function<std::optional<long long>(long long current)> askN;
    std::function<void()> redraw;
    std::function<void(const std::string &message)> status;
    // Records the current document as the newest undo snapshot.
    std::function<void()> setUndoPoint;
    OutcomeTableModel *outcomes = nullptr;
    OutcomeExport *outcomeExport = nullptr;
};

// Everything of the counts in the window: the View commands, the drawing and the outcome table
// told what to show, the tooltips of marked counts, and in the Type Counts mode a box over a
// count pressed on the canvas (or opened with F2 on a label, the root's with F2 elsewhere on the
// canvas), in which the count is typed; Enter writes it through the document's writer as one
// undo point, Escape leaves it, Tab and Shift+Tab write it and go on to the next or previous
// count in the tree's reading order.
class CountParts : public QObject {
    Q_OBJECT
public:
    CountParts(CountPartsServices services, QObject *parent = nullptr);
    ~CountParts() override;

    CountsOptions &options() { return *m_options; }
    CountTips &tips() { return *m_tips; }
    // The number of cases the tables multiply by: N, or a frequency tree's root count.
    std::optional<ExactValue> cases() const;

    // Opens the box for the count of node (0: the root); false when counts are not being
    // typed or the node shows none. The box is the one live at the moment (nullptr otherwise).
    bool editCount(int node);
    QLineEdit *countEditor() const { return m_editor; }
    // Writes the box's text as the count of its node and closes the box.
    void commitCount();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(CountsShown shown);
    void updateTable();
    void closeEditor();
    // The node of the label that has the keyboard focus; 0 (the root) when none has it.
    int focusedNode() const;
    // The root, then the nodes in the order their captions are read.
    std::vector<int> countOrder() const;
    void moveToCount(int step);

    CountPartsServices m_services;
    CountsShown m_shown;
    std::unique_ptr<CountsOptions> m_options;
    CountTips *m_tips = nullptr;
    QPointer<QLineEdit> m_editor;
    int m_editedNode = -1;
    int m_listening = 0;
};

}  // namespace zkr
