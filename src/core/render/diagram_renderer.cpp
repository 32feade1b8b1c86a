/*
 * Paints a probability tree on a PaintSurface: frame and guidelines first, then branches with
 * their labels, and the root dot last. drawTree builds the label layout and calls lineDraw for the
 * nodes of the deepest level; lineDraw then climbs from first child to parent, so shallower nodes
 * are reached through their children. The edit view hands captions and probabilities to editors
 * from the EditorLoader, while the print view measures and paints them. Path ends and counts are
 * painted in both views. Colour, font, fill and dotting live in the surface and carry over from
 * one step to the next, so reordering calls can change the picture.
 */
#include "core/render/diagram_renderer.h"

#include "core/base/guarded.h"
#include "core/model/gap_marks.h"
#include "core/model/tree_queries.h"
#include "core/render/count_labels.h"
#include "core/render/in_place_editor.h"
#include "core/render/label_layout.h"
#include "core/render/qt_style.h"
#include "core/render/render_failure.h"

#include <algorithm>
#include <cstring>

namespace zkr {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLightGrey(192, 192, 192);  // frame of the resize preview
const QColor kPaleGrey(225, 225, 225);   // guidelines through nodes
const QColor kRootGrey(194, 194, 194);   // guidelines through the root
const QColor kRed(255, 0, 0);            // dummy branches (debug display)
const QColor kGapMark(230, 120, 0);      // frame of a gap in the edit view
const QColor kOffCount(215, 0, 0);       // a count that is not whole or is off
// White has the same value whichever end of the number holds red, so the byte order of a ColourRef
// does not matter here.
constexpr ColourRef kWhiteRef = 0xFFFFFF;
constexpr double kDotRadius = LabelMeasure::kDotRadius;  // twips, not scaled by the display
constexpr int kCentred = 2;

// Files a box under its node's index, and does nothing when no recording was asked for. The vector
// grows on demand: a first box for node 5 makes six entries, with 0 to 4 default boxes until those
// nodes are drawn. It is not cleared here, so boxes of an earlier drawing stay until overwritten.
void keepBox(std::vector<LabelBox> *boxes, int index, const LabelBox &box)
{
    if (!boxes)
        return;
    if (boxes->size() <= std::size_t(index))
        boxes->resize(std::size_t(index) + 1);
    (*boxes)[std::size_t(index)] = box;
}

// The text of a probability label as shownProbability has it, in UTF-8: ASCII comes back as it
// went, so only other texts are converted there and back.
const std::string &shownText(const std::string &text, std::string &converted)
{
    // Static, because a reference to it is returned and must outlive the call.
    static const std::string none;
    if (text == "0")
        return none;
    // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
    // pass as ASCII. The result may refer to text itself, so text has to live as long as the
    // result is used.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return text;
    // The caller owns the buffer, so the returned text holds until the same buffer is passed in
    // again.
    converted = shownProbability(text).toStdString();
    return converted;
}

}  // namespace

// The surface, document and positions are kept by reference and must outlive the renderer. Members
// are initialised in the order of their declaration, so m_ownCounts has to stay declared before
// m_counts, which takes its pointer from it when no counts are given.
DiagramRenderer::DiagramRenderer(PaintSurface &surface, const DiagramDocument &document,
                                 const std::vector<NodePoint> &positions, RenderOptions options,
                                 EditorLoader *editors, const PathEndLabels *ends, const CountLabels *counts)
    : m_surface(surface), m_doc(document), m_positions(positions), m_options(options),
      m_editors(editors), m_ends(ends), m_measure(surface, document),
      m_ownCounts(counts ? nullptr : std::make_unique<CountLabels>(document, options)),
      m_counts(counts ? counts : m_ownCounts.get())
{
    const int n = document.nodeCount();
    // Depths as the layout reads the parents: a later parent is followed too.
    m_depth = depthsOf(allParents(document));
    // 0 can stand for no child because the root is never entered as a child.
    m_firstChild.assign(std::size_t(n) + 1, 0);
    // Going upwards makes the lowest index the first child: with nodes 1 and 2 under the root and
    // 3 and 4 under node 1, entry 0 becomes 1 and entry 1 becomes 3. A parent outside the table is
    // passed over here and raises its failure in checkedParent during the drawing.
    for (int i = 1; i <= n; ++i) {
        const int p = document.node(i).parent;
        if (p >= 0 && p <= n && m_firstChild[p] == 0)
            m_firstChild[p] = i;
    }
}

// Defined here, where CountLabels and LabelLayout are complete types; the header only declares
// them, and a unique_ptr cannot delete an incomplete type.
DiagramRenderer::~DiagramRenderer() = default;

const NodePoint &DiagramRenderer::position(int index) const
{
    // A table of positions shorter than the node table ends in a RenderFailure instead of a read
    // past its end.
    if (index < 0 || std::size_t(index) >= m_positions.size())
        throw RenderFailure(9, "Subscript out of range", "frmMain.lineDraw");
    return m_positions[std::size_t(index)];
}

int DiagramRenderer::checkedParent(int index) const
{
    // The root, 0, is a valid parent. A node that names itself also passes, and is stopped by the
    // step count in lineDraw.
    const int p = m_doc.node(index).parent;
    if (p < 0 || p > m_doc.nodeCount())
        throw RenderFailure(9, "Subscript out of range", "frmMain.lineDraw");
    return p;
}

void DiagramRenderer::draw(RenderMode mode)
{
    // The frame comes before the tree so that branches and the white grounds of labels lie over
    // the guidelines.
    if (mode != RenderMode::PrintView)
        drawFrame(mode);
    if (mode != RenderMode::ResizePreview)
        drawTree(mode);
}

// Decides by sheet version what becomes of one label; gap is the flag of the label's kind.
// Versions matter in the print view alone, so the edit view gets the label itself, even for a gap.
DiagramRenderer::Shown DiagramRenderer::shown(int index, unsigned gap, RenderMode mode) const
{
    const SheetOptions &sheet = m_options.sheet;
    if (mode != RenderMode::PrintView || index <= 0 || sheet.version == SheetVersion::Key)
        return Shown::Label;
    // The empty tree keeps at most its captions: a probability or a path end gets Nothing whatever
    // its gap flags say.
    if (sheet.version == SheetVersion::EmptyTree)
        return gap == GapCaption && sheet.emptyTreeCaptions ? Shown::Label : Shown::Nothing;
    return (m_doc.node(index).gaps & gap) != 0 ? Shown::Gap : Shown::Label;
}

void DiagramRenderer::drawGap(double left, double top, double width, double height)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    // The white ground wipes what lies under the blank, such as the branch running through a
    // probability.
    m_surface.solidBox(left, top, width, height, kWhite);
    if (m_options.sheet.gapStyle == GapStyle::Box) {
        // With the fill off the outline leaves the ground as it is. The fill is left on
        // afterwards, whatever it was before.
        m_surface.setFillSolid(false);
        m_surface.box(left, top, width, height, kBlack);
        m_surface.setFillSolid(true);
        return;
    }
    const bool dotted = m_surface.state().dotted;
    m_surface.setDotted(true);
    // The line runs one pixel above the lower edge, so it stays inside the box: at 15 twips a
    // pixel, a box 300 high from 0 has its line at 285.
    m_surface.line(left, top + height - tpp.y, left + width, top + height - tpp.y, kBlack);
    m_surface.setDotted(dotted);
}

void DiagramRenderer::markGap(double left, double top, double width, double height)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    // The whole state is copied and put back, so the mark leaves no trace in the settings that
    // later steps rely on.
    const SurfaceState before = m_surface.state();
    m_surface.setFillSolid(false);
    m_surface.setDotted(true);
    // Two pixels beyond the label on each side: at 15 twips a pixel, a 600 by 300 label at 100,
    // 100 gets a 660 by 360 frame at 70, 70.
    m_surface.box(left - 2 * tpp.x, top - 2 * tpp.y, width + 4 * tpp.x, height + 4 * tpp.y, kGapMark);
    m_surface.state() = before;
}

void DiagramRenderer::drawFrame(RenderMode mode)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    m_surface.setFillColor(kWhite);
    m_surface.setForeColor(mode == RenderMode::ResizePreview ? kLightGrey : kBlack);
    m_surface.setDotted(true);
    m_surface.box(0, 0, m_doc.width, m_doc.height, m_surface.state().foreColor);
    m_surface.setDotted(false);
    m_surface.setForeColor(kBlack);
    // The grip is six pixels square and centred on the lower right corner, so half of it reaches
    // past the document's width and height. Dotting is switched off first to give it a solid
    // outline.
    m_surface.box(m_doc.width - 3 * tpp.x, m_doc.height - 3 * tpp.y, 6 * tpp.x, 6 * tpp.y, kBlack);
    m_surface.setFillColor(kBlack);
    if (m_options.guidelines)
        drawGuidelines();
}

void DiagramRenderer::drawGuidelines()
{
    m_surface.setForeColor(kPaleGrey);
    for (int i = 1; i <= m_doc.nodeCount(); ++i) {
        if (m_doc.node(i).dummy && !m_options.showDummies)
            continue;
        const NodePoint &p = position(i);
        m_surface.line(p.x, 0, p.x, m_doc.height);
        m_surface.line(0, p.y, m_doc.width, p.y);
    }
    // The root's darker lines come last so that they win where a node shares its row or column, as
    // an only child in line with the root does.
    m_surface.setForeColor(kRootGrey);
    const NodePoint &root = position(0);
    m_surface.line(root.x, 0, root.x, m_doc.height);
    m_surface.line(0, root.y, m_doc.width, root.y);
    m_surface.setForeColor(kBlack);
}

void DiagramRenderer::drawTree(RenderMode mode)
{
    // Must exist before the first lineDraw, which asks it for the centre of each probability.
    m_layout = std::make_unique<LabelLayout>(m_measure, m_doc, m_positions, m_options, m_ends, m_counts);
    const int n = m_doc.nodeCount();
    if (n > 0) {
        // From every node of the deepest level: the last nodes of a table in level order, but a
        // hand-edited table may hold them anywhere.
        const int deepest = *std::max_element(m_depth.begin(), m_depth.end());
        // With nodes 1 and 2 under the root, 3 and 4 under 1, and 5 and 6 under 2, the starts are
        // 6, 5, 4 and 3. Node 5 also brings in its parent 2, and node 3 brings in 1.
        for (int i = n; i >= 1; --i) {
            if (m_depth[std::size_t(i)] != deepest) {
                checkedParent(i);  // a link out of the table ends the drawing wherever it stands
                continue;
            }
            const NodePoint &p = position(i);
            lineDraw(i, p.x, p.y, mode);
        }
    }
    // Labels may have left a white fill, and the root dot needs a solid black one.
    m_surface.setFillColor(kBlack);
    m_surface.setFillSolid(true);
    const NodePoint &root = position(0);
    // The mode makes no difference to the root: drawNode paints its dot in either view and returns
    // before any caption. Coming after the branches, the dot covers their ends.
    drawNode(0, root.x, root.y, RenderMode::EditView, false);
    if (m_counts->shown())
        drawCount(0, root.x, root.y, mode);
}

void DiagramRenderer::lineDraw(int index, double x, double y, RenderMode mode)
{
    // Each node draws its parent after itself when it is the parent's first child; walked as
    // a loop so that a deep chain cannot exhaust the stack. A walk longer than the table means
    // the parent links run in a circle.
    for (int steps = 0; index > 0 && mode != RenderMode::ResizePreview; ++steps) {
        // A sound chain has at most as many steps as there are nodes. With three nodes, a circle
        // is stopped when steps reaches 4.
        if (steps > m_doc.nodeCount())
            throw RenderFailure(28, "Out of stack space", "frmMain.lineDraw");
        const DiagramNode &node = m_doc.node(index);
        const int parent = checkedParent(index);
        const NodePoint &p = position(parent);
        if (!node.dummy) {
            m_surface.setForeColor(kBlack);
            m_surface.line(x, y, p.x, p.y);
            // Without a layout, when lineDraw is called before any tree was drawn, the probability
            // goes to the middle of the branch: between x 1000 and 2000 that is 1500.
            const NodePoint centre = m_layout ? m_layout->probabilityCentre(index)
                                              : NodePoint{(x + p.x) / 2, (y + p.y) / 2};
            drawProbability(index, centre.x, centre.y, mode);
            // The node follows its branch, so that the dot or the caption's ground covers the end
            // of the line.
            drawNode(index, x, y, mode, m_options.showNodeIds);
            if (m_ends)
                drawPathEnd(index, x, y, mode);
            if (m_counts->shown())
                drawCount(index, x, y, mode);
        } else if (m_options.showDummies) {
            m_surface.line(x, y, p.x, p.y, kRed);
            if (m_options.showNodeIds)
                drawNode(index, x, y, mode, true);
        }
        // Leaving the climb to the first child keeps a parent from being painted once per child.
        // Since drawTree counts down, the first child is the last of its siblings on the deepest
        // level, and the parent is painted over the ends of all their branches.
        if (m_firstChild[std::size_t(parent)] != index)
            return;
        index = parent;
        x = p.x;
        y = p.y;
    }
}

void DiagramRenderer::drawProbability(int index, double x, double y, RenderMode mode)
{
    if (m_doc.probabilityStyle.hidden || shown(index, GapProbability, mode) == Shown::Nothing)
        return;
    const DiagramNode &node = m_doc.node(index);
    std::string converted;
    if (node.kind == ProbabilityKind::Fraction) {
        // Both parts get the same centre, and the letter in the kind sets them above or below it.
        // They can share the buffer because the first is finished before the second is converted.
        placeProbability("Prob-Top", shownText(node.value, converted), x, y, index, mode);
        placeProbability("Prob-Bot", shownText(node.denominator, converted), x, y, index, mode);
    } else {
        placeProbability("Prob-Mid", shownText(node.value, converted), x, y, index, mode);
    }
}

void DiagramRenderer::placeProbability(const char *kind, const std::string &text, double x,
                                       double y, int index, RenderMode mode)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    const LabelStyle &style = m_doc.probabilityStyle;
    const QString &label = m_texts.of(text);  // until the next text is asked for
    // The sixth character tells the parts apart: "Prob-Top" gives T, "Prob-Bot" gives B. A shorter
    // kind counts as M, a label without a fraction line.
    const char letter = strnlen(kind, 6) >= 6 ? kind[5] : 'M';
    LabelBox editorBox;
    guarded([&] { editorBox = m_measure.probabilityEditor(letter, label, x, y); });

    if (mode == RenderMode::EditView) {
        if (!m_editors)
            return;
        InPlaceEditor *editor = loadEditor(&EditorLoader::loadProbabilityEditor, style, index, letter);
        if (!editor)
            return;  // every later step works on the editor that could not be loaded
        guarded([&] { editor->setSize(editorBox.width(), editorBox.height()); });
        guarded([&] { editor->setPlace(x, editorBox.top); });
        guarded([&] {
            editor->show(text);
            // x is the label's centre, so the frame's left edge is half the editor's width before
            // it. The width is the one the editor reports after taking its text.
            if (hasGap(m_doc.node(index), GapProbability))
                markGap(x - editor->width() / 2, editorBox.top, editor->width(), editorBox.height());
        });
    } else if (mode == RenderMode::PrintView) {
        double w = 0, h = 0;
        guarded([&] {
            // The font has to be set before measuring, since width and height are those of the
            // surface's current font.
            m_surface.setFont(m_measure.probabilityFont());
            w = m_surface.textWidth(label);
            h = m_surface.textHeight();
        });
        // The top is taken from the editor's box, so the printed text starts at the height where
        // the edit view puts its editor.
        const double cx = x - w / 2, cy = editorBox.top;
        if (shown(index, GapProbability, mode) == Shown::Gap) {
            guarded([&] {
                if (!label.isEmpty())
                    drawGap(cx - 2 * tpp.x, cy, w + 4 * tpp.x, h + 2 * tpp.y);
                // A fraction keeps its line when its numbers are blanked, so the student sees that
                // a fraction is wanted.
                if (letter == 'T' || letter == 'B')
                    m_surface.line(cx, y, cx + w, y);
            });
            return;
        }
        guarded([&] {
            if (label.isEmpty())
                return;
            if (!style.bordered) {
                m_surface.solidBox(cx - 2 * tpp.x, cy, w + 4 * tpp.x, h + 2 * tpp.y, kWhite);
            } else if (letter != 'B') {
                // One circle encloses a whole fraction and is drawn with its top part. Another for
                // the bottom part would paint its white fill over the top text already there.
                m_surface.setFillColor(kWhite);
                m_surface.setFillSolid(true);
                m_surface.circle(x, y, h + 3 * tpp.y, kBlack);
            }
        });
        guarded([&] {
            // Each part draws the line at its own width about the same centre, so the wider of the
            // two sets the visible length.
            if (letter == 'T' || letter == 'B')
                m_surface.line(cx, y, cx + w, y);
        });
        guarded([&] {
            m_surface.setFont(m_measure.probabilityFont());
            m_surface.setForeColor(toQColor(style.colour));
            m_surface.printText(label, cx, cy);
        });
    }
}

void DiagramRenderer::drawNode(int index, double x, double y, RenderMode mode, bool showIds)
{
    // The index replaces both dot and caption, and is the one label a dummy node can get.
    if (showIds) {
        placeCaption(std::to_string(index), x, y, index, mode);
        return;
    }
    // In print the dot goes under the caption, whose white ground hides it; a node with a hidden
    // or empty caption remains visible as a dot.
    if (index == 0 || mode == RenderMode::PrintView) {
        const NodePoint &p = position(index);
        m_surface.circle(p.x, p.y, kDotRadius, kBlack);
    }
    if (index <= 0)
        return;
    if (!m_doc.captionStyle.hidden && !m_doc.node(index).dummy && shown(index, GapCaption, mode) != Shown::Nothing)
        placeCaption(m_doc.node(index).caption, x, y, index, mode);
}

InPlaceEditor *DiagramRenderer::loadEditor(InPlaceEditor &(EditorLoader::*load)(), const LabelStyle &style,
                                           int index, char letter)
{
    InPlaceEditor *editor = nullptr;
    guarded([&] {
        InPlaceEditor &e = (m_editors->*load)();
        // Noted before the look is set, so the result is null only when the load itself failed.
        // The callers check that m_editors is not null before coming here.
        editor = &e;
        e.setLook(style.font, style.colour, kWhiteRef, kCentred, index, letter);
    });
    return editor;
}

void DiagramRenderer::placeCaption(const std::string &text, double x, double y, int index, RenderMode mode)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    const LabelStyle &style = m_doc.captionStyle;
    const QString &label = m_texts.of(text);  // until the next text is asked for

    if (mode == RenderMode::EditView) {
        if (!m_editors)
            return;
        InPlaceEditor *editor = loadEditor(&EditorLoader::loadCaptionEditor, style, index, 'S');
        if (!editor)
            return;
        LabelBox box;
        guarded([&] {
            box = m_measure.caption(label, x, y).editor;
            editor->setSize(box.width(), box.height());
            editor->setPlace(x, box.top);
        });
        guarded([&] {
            editor->show(text);
            if (index > 0 && hasGap(m_doc.node(index), GapCaption))
                markGap(x - editor->width() / 2, box.top, editor->width(), box.height());
        });
    } else if (mode == RenderMode::PrintView) {
        double w = 0, h = 0;
        guarded([&] {
            m_surface.setFont(m_measure.captionFont());
            m_surface.setForeColor(toQColor(style.colour));
        });
        guarded([&] {
            w = m_surface.textWidth(label);
            h = m_surface.textHeight();
        });
        const double cx = x - w / 2, cy = y - h / 2;
        if (shown(index, GapCaption, mode) == Shown::Gap) {
            guarded([&] {
                if (label.isEmpty())
                    return;
                // The same three pixels as around a bordered caption, so the blank takes the room
                // of the label it replaces: at 15 twips a pixel, a text 400 by 200 gives 490 by
                // 290.
                const double m = style.bordered ? 3 * tpp.x : 0;
                drawGap(cx - m, cy - m, w + 2 * m, h + 2 * m);
            });
            return;
        }
        guarded([&] {
            // Returning before the box is painted leaves the node's dot in sight.
            if (label.isEmpty())
                return;
            m_surface.setFillSolid(true);
            m_surface.setFillColor(kWhite);
            if (style.bordered) {
                const double m = 3 * tpp.x;
                m_surface.box(cx - m, cy - m, w + 2 * m, h + 2 * m, kBlack);
            } else {
                m_surface.box(cx, cy, w, h, kWhite);
            }
        });
        guarded([&] { m_surface.printText(label, cx, cy); });
    }
}

void DiagramRenderer::drawPathEnd(int index, double x, double y, RenderMode mode)
{
    const QString text = m_ends->text(index);
    const Shown version = shown(index, GapProduct, mode);
    if (text.isEmpty() || version == Shown::Nothing)
        return;
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    guarded([&] {
        // Beyond the caption as each view shows it: the editor's box, or the painted text.
        QString caption;
        // With captions hidden or replaced by indices there is no caption to clear, and the box is
        // measured without one.
        const bool captioned = !m_doc.captionStyle.hidden && !m_options.showNodeIds;
        if (captioned)
            caption = QString::fromStdString(m_doc.node(index).caption);
        const LabelBox box = m_measure.pathEnd(text, captioned ? &caption : nullptr,
                                               mode == RenderMode::EditView, x, y);
        m_surface.solidBox(box.left, box.top, box.width(), box.height(), kWhite);
        // Recorded before the gap is handled, so a blank's place can be painted over later too.
        keepBox(m_pathEndBoxes, index, box);
        if (version == Shown::Gap) {
            drawGap(box.left, box.top, box.width(), box.height());
            return;
        }
        if (mode == RenderMode::EditView && hasGap(m_doc.node(index), GapProduct))
            markGap(box.left, box.top, box.width(), box.height());
        const QColor before = m_surface.state().foreColor;
        m_surface.setFont(m_measure.probabilityFont());
        m_surface.setForeColor(toQColor(m_doc.probabilityStyle.colour));
        m_surface.printText(text, box.left + tpp.x, box.top);
        m_surface.setForeColor(before);
    });
}

void DiagramRenderer::drawCount(int index, double x, double y, RenderMode mode)
{
    // The empty tree gives away no numbers, not even the counts derived from them.
    if (mode == RenderMode::PrintView && m_options.sheet.version == SheetVersion::EmptyTree)
        return;
    const QString text = m_counts->text(index);
    if (text.isEmpty())
        return;
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    guarded([&] {
        // Whether a caption shows decides how the count is placed below the node, so the same
        // options must be used here as for the layout.
        const LabelBox box = m_measure.count(text, countUnderCaption(m_doc, index, m_options), x, y);
        keepBox(m_countBoxes, index, box);
        // The edit view marks a count that wants attention as it marks branches that do not add
        // up; the pictures keep only the text's own mark.
        const bool marked = mode == RenderMode::EditView && m_counts->flagged(index);
        m_surface.solidBox(box.left, box.top, box.width(), box.height(), kWhite);
        if (marked) {
            // The right and lower lines lie one pixel inside the box: with edges at 100 and 400
            // and 15 twips a pixel, the right line is at 385. Painting over the recorded box then
            // removes the frame as well.
            const double r = box.right - tpp.x, b = box.bottom - tpp.y;
            m_surface.line(box.left, box.top, r, box.top, kOffCount);
            m_surface.line(r, box.top, r, b, kOffCount);
            m_surface.line(r, b, box.left, b, kOffCount);
            m_surface.line(box.left, b, box.left, box.top, kOffCount);
        }
        const QColor before = m_surface.state().foreColor;
        m_surface.setFont(m_measure.probabilityFont());
        m_surface.setForeColor(marked ? kOffCount : toQColor(m_doc.probabilityStyle.colour));
        m_surface.printText(text, box.left + tpp.x, box.top);
        m_surface.setForeColor(before);
    });
}

}  // namespace zkr
