#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;
class QRect;

namespace zkr {

class DiagramCanvas;
class OutcomeTracker;
enum class LabelRole : std::uint8_t;

// Marks the probability labels of every group of branches that does not add up: a red frame
// round each of the group's labels in the edit view (never in the print view or any output),
// and a tooltip on them that says what is wrong ("Branches from Disease add up to 9/10, not
// 1"). The marks follow the tracker, so they come and go with every edit, undo and redo, and
// a frame follows its editor as it grows with the text typed into it.
class BranchMarks : public QObject {
    Q_OBJECT
public:
    BranchMarks(OutcomeTracker &tracker, DiagramCanvas &canvas, QObject *parent = nullptr);

    // The tooltip of a probability label by its Tag ("3M", "5T"); empty when it is not marked.
    QString toolTipOf(const QString &tag) const;
    // The Tags of the marked labels, in node order.
    QStringList markedTags() const;

    // The decoration: a frame round each marked label that the edit view shows.
    void paint(QPainter &painter) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update(int parent);
    void updateAll();
    void repaintWhenNoRedraw();
    // Which probability labels of the node are marked (a set of role bits), 0 for none.
    unsigned char markedRoles(int node) const;
    bool isMarked(int node, LabelRole role) const;
    QString toolTipOf(int node, LabelRole role) const;
    // Marks the node's labels of the given roles as of the group of parent; no roles clears it.
    void setMark(int node, int parent, unsigned char roles);
    // The probability labels (slot indices) of the nodes, in slot order.
    std::vector<int> slotsOf(const std::vector<int> &nodes) const;
    void updateGroup(int parent);
    // Where the label of a probability slot stands now (nominal pixels): its live editor's place
    // while that editor has grown or shrunk with its text, else the slot's.
    QRect labelRect(int index) const;
    void followResize(QWidget *editor, const QSize &before);

    OutcomeTracker &m_tracker;
    DiagramCanvas &m_canvas;
    // By node index, the parent of the group its labels are marked for, or -1; what is wrong
    // is told from the tracker when asked, so a typed caption changes nothing here.
    std::vector<int> m_groupOf;
    // By node index, which of its probability labels are marked: the ones its kind showed when
    // the mark was set.
    std::vector<unsigned char> m_roles;
    int m_markedCount = 0;  // nodes with a mark
    // The tracker's computation whose groups the marks are of (kept in step by each group's
    // change since), or none yet.
    std::optional<std::uint64_t> m_markedFor;
    // The probability labels of every node as lists threaded by slot index, found once after
    // each drawing; empty until asked for.
    mutable std::vector<int> m_firstSlot;
    mutable std::vector<int> m_nextSlot;
    // Marks changed for the whole tree and are painted by the next redraw, or on their own when
    // none comes before the window is idle.
    bool m_repaintDue = false;
};

// Draws the mark's frame round each of the label rectangles, with the painter as it is; a
// rectangle met again is skipped where that leaves the same pixels.
void paintMarkFrames(QPainter &painter, const std::vector<QRect> &labels);

}  // namespace zkr
