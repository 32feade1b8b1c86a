#pragma once

#include "core/model/diagram_document.h"
#include "core/render/geometry.h"
#include "core/render/label_measure.h"
#include "core/render/paint_surface.h"
#include "core/render/path_ends.h"
#include "core/render/recent_texts.h"
#include "core/render/render_mode.h"
#include "core/render/sheet_version.h"

#include <QFont>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace zkr {

class CountLabels;
class EditorLoader;
class InPlaceEditor;
class LabelLayout;

struct RenderOptions {
    bool showDummies = false;  // debug: dummy nodes get guidelines and red branches
    bool showNodeIds = false;  // debug: nodes show their index instead of their caption
    bool guidelines = false;   // the "viewGuidelines" preference (edit view and preview only)
    PathEnds pathEnds = PathEnds::Off;  // the path probability after every real leaf
    // The expected number of cases out of this N below every real node and N at the root;
    // 0 for none.
    long long countsOutOf = 0;
    // The counts the tree holds as a frequency tree instead (the counts-typing mode).
    bool frequencyCounts = false;
    bool countsShown() const { return countsOutOf > 0 || frequencyCounts; }
    SheetOptions sheet;  // print view: the version of an exercise drawn
};

// Paints one document on a surface in a render mode: everything of a redraw after the canvas
// has been cleared. In edit view the labels become editors loaded from an EditorLoader; in
// print view they are painted. The drawing keeps its exact order and the pen and fill settings
// that one step leaves for the next, so the picture is the same on every device.
//
// positions holds nodeX and nodeY of every node, index 0 being the root (nodePositions). A document whose
// parent links leave the table or run in a circle ends the render with a RenderFailure.
// The counts are computed from the options unless they are given (kept for the same document and
// options, as a renewal of some labels has them).
class DiagramRenderer {
public:
    DiagramRenderer(PaintSurface &surface, const DiagramDocument &document,
                    const std::vector<NodePoint> &positions, RenderOptions options,
                    EditorLoader *editors, const PathEndLabels *ends = nullptr,
                    const CountLabels *counts = nullptr);
    ~DiagramRenderer();

    // Frame, grip and guidelines (not in print view), then the tree and the root dot (not in
    // the resize preview).
    void draw(RenderMode mode);

    // The branch into a node, its probability (at its place of the label layout) and the
    // node; then its parent when the node is the first of its siblings, and so on up.
    void lineDraw(int index, double x, double y, RenderMode mode);
    void drawProbability(int index, double x, double y, RenderMode mode);
    void placeProbability(const char *kind, const std::string &text, double x, double y,
                          int index, RenderMode mode);
    void drawNode(int index, double x, double y, RenderMode mode, bool showIds);
    void placeCaption(const std::string &text, double x, double y, int index, RenderMode mode);
    // The path probability after a real leaf, right of its caption (left of it when the tree
    // is mirrored), in the probability style; painted in both views, never an editor.
    void drawPathEnd(int index, double x, double y, RenderMode mode);
    // From now on the box of every path end drawn is kept in boxes, by node index (twips),
    // so that a later change can paint over exactly that place.
    void recordPathEnds(std::vector<LabelBox> *boxes) { m_pathEndBoxes = boxes; }
    // The count below a real node (N below the root) when the options show counts, in the
    // probability style on a white ground; in the edit view a count that is not whole or is
    // off is framed in the colour of the branch-sum marks. Painted in both views, never an
    // editor.
    void drawCount(int index, double x, double y, RenderMode mode);
    // From now on the box of every count drawn is kept in boxes, by node index (twips).
    void recordCounts(std::vector<LabelBox> *boxes) { m_countBoxes = boxes; }
    // The counts being drawn (none unless the options show them).
    const CountLabels &counts() const { return *m_counts; }

private:
    // A new editor from the loader in the label style's font and colour, white and centred,
    // with the Tag of node index and the label's letter; null when the load failed.
    InPlaceEditor *loadEditor(InPlaceEditor &(EditorLoader::*load)(), const LabelStyle &style,
                              int index, char letter);
    void drawFrame(RenderMode mode);
    void drawGuidelines();
    void drawTree(RenderMode mode);
    int checkedParent(int index) const;
    // What the print view draws of a label of node index: the label, a blank for the student,
    // or nothing (the empty tree).
    enum class Shown { Label, Gap, Nothing };
    Shown shown(int index, unsigned gap, RenderMode mode) const;
    // The blank of a gap over the label's box: outlined, or a dotted line along its foot.
    void drawGap(double left, double top, double width, double height);
    // The edit view's sign that a label is a gap: a dotted frame just round its editor.
    void markGap(double left, double top, double width, double height);
    const NodePoint &position(int index) const;

    PaintSurface &m_surface;
    const DiagramDocument &m_doc;
    const std::vector<NodePoint> &m_positions;
    RenderOptions m_options;
    EditorLoader *m_editors;
    const PathEndLabels *m_ends;
    std::vector<LabelBox> *m_pathEndBoxes = nullptr;
    LabelMeasure m_measure;
    RecentTexts m_texts;  // the labels' texts
    std::unique_ptr<CountLabels> m_ownCounts;  // unless they were given
    const CountLabels *m_counts;
    std::vector<LabelBox> *m_countBoxes = nullptr;
    std::unique_ptr<LabelLayout> m_layout;  // of the tree being drawn
    std::vector<int> m_depth;       // depth of every node, 0 for the root
    std::vector<int> m_firstChild;  // first child of every node, 0 for none
};

}  // namespace zkr
