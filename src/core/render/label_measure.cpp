/*
 * Turns label texts and node places into rectangles in twips, for the editors and for what is
 * painted. Every width or height comes from the surface, which measures in the font last set on
 * it, so each measurement depends on the setFont() call before it. Text heights and the widths of
 * empty probability editors are measured once, and the widths of the last few texts are kept; the
 * fonts and the surface's scale must therefore stay the same while the object lives. The larger
 * boxes are unions of the smaller ones.
 */
#include "core/render/label_measure.h"

#include "core/render/path_ends.h"
#include "core/render/qt_style.h"

#include <algorithm>
#include <cmath>

namespace zkr {

QString shownProbability(const std::string &text)
{
    // Compares the text, not its value: "0.0" is still shown.
    return text == "0" ? QString() : QString::fromStdString(text);
}

QString captionEditorSample(const QString &text)
{
    return text + (text.isEmpty() ? QStringLiteral("MM") : QStringLiteral("M"));
}

// Holds references, so the surface and the document must outlive it. The fonts are copied here,
// while the border and mirroring flags are read at each call.
LabelMeasure::LabelMeasure(PaintSurface &surface, const DiagramDocument &document)
    : m_surface(surface), m_doc(document), m_captionFont(toQFont(document.captionStyle.font)),
      m_probabilityFont(toQFont(document.probabilityStyle.font))
{
}

double LabelMeasure::wholePixelsX(double twips) const
{
    // At 15 twips a pixel, 100 twips are 6.67 pixels, which round to 7 and give 105.
    const double tpp = m_surface.twipsPerPixel().x;
    return std::round(twips / tpp) * tpp;
}

CaptionBoxes LabelMeasure::caption(const QString &text, double x, double y)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    if (m_captionHeight < 0) {
        m_surface.setFont(m_captionFont);
        m_captionHeight = m_surface.textHeight();
    }
    const double h = m_captionHeight;
    // On a hit the surface's font is left alone, so callers can't count on the caption font being
    // set afterwards.
    const RecentWidths::Widths *widths = m_captions.find(text);
    if (!widths) {
        m_surface.setFont(m_captionFont);
        const double editor = wholePixelsX(m_surface.textWidth(captionEditorSample(text)));
        widths = &m_captions.keep(text, {text.isEmpty() ? 0 : m_surface.textWidth(text), editor, 0});
    }
    CaptionBoxes boxes;
    const double editorWidth = widths->editor;
    // Only the text's height is centred on y; the 3 extra pixels hang below. With h = 200, 15
    // twips a pixel and y = 1000 the editor runs from 900 to 1145.
    boxes.editor = {x - editorWidth / 2, y - h / 2, x + editorWidth / 2, y - h / 2 + h + 3 * tpp.y};
    if (!text.isEmpty()) {
        const double w = widths->text;
        const double cx = x - w / 2, cy = y - h / 2;
        const double m = m_doc.captionStyle.bordered ? 3 * tpp.x : 0;  // the border's margin
        boxes.painted = {cx - m, cy - m, cx + w + m, cy + h + m};
    }
    return boxes;
}

double LabelMeasure::probabilityTextHeight()
{
    if (m_probabilityHeight < 0) {
        m_surface.setFont(m_probabilityFont);
        m_probabilityHeight = m_surface.textHeight();
    }
    return m_probabilityHeight;
}

double LabelMeasure::probabilityEditorWidth(char letter, double zeroWidth, double textWidth, double pixel)
{
    const int chars = letter == 'M' ? kProbabilityChars : kFractionPartChars;
    // In pixels with a "0" 7 wide, an empty decimal editor takes 28 + 3 = 31, and a text 40 wide
    // takes 42 + 3 = 45.
    return std::max(zeroWidth * chars, textWidth + 2 * pixel) + 3 * pixel;
}

double LabelMeasure::probabilityEditorWidth(char letter)
{
    if (m_editorWidth < 0) {
        m_surface.setFont(m_probabilityFont);
        m_zeroWidth = m_surface.textWidth(QStringLiteral("0"));
        const double pixel = m_surface.twipsPerPixel().x;
        m_editorWidth = wholePixelsX(probabilityEditorWidth('M', m_zeroWidth, 0, pixel));
        m_fractionEditorWidth = wholePixelsX(probabilityEditorWidth('T', m_zeroWidth, 0, pixel));
    }
    return letter == 'M' ? m_editorWidth : m_fractionEditorWidth;
}

// The reference points into a small ring of entries that later texts overwrite, so read it before
// measuring others.
const LabelMeasure::RecentWidths::Widths &LabelMeasure::probabilityWidths(const QString &text)
{
    if (const RecentWidths::Widths *known = m_probabilities.find(text))
        return *known;
    probabilityEditorWidth();  // measures the "0"s
    // Needed even after the call above, which leaves the font alone once its widths are known.
    m_surface.setFont(m_probabilityFont);
    const double w = m_surface.textWidth(text);
    const double pixel = m_surface.twipsPerPixel().x;
    return m_probabilities.keep(text, {w, wholePixelsX(probabilityEditorWidth('M', m_zeroWidth, w, pixel)),
                                       wholePixelsX(probabilityEditorWidth('T', m_zeroWidth, w, pixel))});
}

LabelBox LabelMeasure::probabilityEditor(char letter, const QString &text, double x, double y)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    const double h = probabilityTextHeight();
    double editorWidth = probabilityEditorWidth(letter);
    if (!text.isEmpty()) {
        const RecentWidths::Widths &widths = probabilityWidths(text);
        editorWidth = letter == 'M' ? widths.editor : widths.fractionEditor;
    }
    // The numerator's box ends one pixel below y and the denominator's starts at y, so they share
    // the fraction bar's row. With h = 200, 15 twips a pixel and y = 1000 they span 770 to 1015
    // and 1000 to 1245.
    const double cy = letter == 'T' ? y - h - 2 * tpp.y : letter == 'B' ? y : y - h / 2;
    return {x - editorWidth / 2, cy, x + editorWidth / 2, cy + h + 3 * tpp.y};
}

ProbabilityBoxes LabelMeasure::probabilityPart(char letter, const QString &text, double x, double y)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    const LabelBox editor = probabilityEditor(letter, text, x, y);
    ProbabilityBoxes boxes;
    (letter == 'T' ? boxes.top : letter == 'B' ? boxes.bottom : boxes.mid) = editor;
    if (text.isEmpty())
        return boxes;
    const double h = probabilityTextHeight();
    const double w = probabilityWidths(text).text;
    const double cx = x - w / 2, cy = editor.top;
    boxes.painted = {cx, cy, cx + w, cy + h};
    if (!m_doc.probabilityStyle.bordered) {
        // The blanking box reaches 2 pixels past the text left, right and below, but not above.
        boxes.painted = boxes.painted.united({cx - 2 * tpp.x, cy, cx + w + 2 * tpp.x, cy + h + 2 * tpp.y});
    } else if (letter != 'B') {
        // The ring round the label, its radius measured on the horizontal axis.
        const double r = h + 3 * tpp.y;
        // Same number of pixels on both axes: at 15 by 12 twips a pixel, r = 240 is 16 pixels, so
        // ry = 192.
        const double ry = r / tpp.x * tpp.y;
        boxes.painted = boxes.painted.united({x - r, y - ry, x + r, y + ry});
    }
    // Each part adds the bar at its own text's width; uniting both parts covers the wider one.
    if (letter != 'M')
        boxes.painted = boxes.painted.united({cx, y, cx + w, y + tpp.y});  // the fraction bar
    return boxes;
}

ProbabilityBoxes LabelMeasure::probability(const DiagramNode &node, double x, double y)
{
    if (node.kind != ProbabilityKind::Fraction)
        return probabilityPart('M', shownProbability(node.value), x, y);
    // The numerator's result becomes the whole label: it takes over the denominator's editor and
    // painted area, and mid stays empty.
    ProbabilityBoxes top = probabilityPart('T', shownProbability(node.value), x, y);
    const ProbabilityBoxes bottom = probabilityPart('B', shownProbability(node.denominator), x, y);
    top.bottom = bottom.bottom;
    top.painted = top.painted.united(bottom.painted);
    return top;
}

// A null caption means the dot alone is in the way; an empty one still has an editor to clear in
// the edit view.
LabelBox LabelMeasure::pathEnd(const QString &text, const QString *caption, bool editView, double x, double y)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    double half = kDotRadius;  // beyond the dot where no caption shows
    if (caption) {
        m_surface.setFont(m_captionFont);
        if (editView)
            half = m_surface.textWidth(captionEditorSample(*caption)) / 2;
        else if (!caption->isEmpty())
            half = m_surface.textWidth(*caption) / 2;
    }
    m_surface.setFont(m_probabilityFont);
    const double w = m_surface.textWidth(text);
    const double h = m_surface.textHeight();
    const double gap = PathEndLabels::kGapPixels * tpp.x;
    // The menu button stands right of the editor: a label on that side starts beyond it.
    const double button = caption && editView && !m_doc.invertHorizontally ? kCaptionButtonTwips : 0;
    // half reaches from the node's centre to the edge to clear. The box returned adds a pixel on
    // each side, so it begins one pixel inside the gap.
    const double left = m_doc.invertHorizontally ? x - half - gap - w : x + half + button + gap;
    return {left - tpp.x, y - h / 2, left + w + tpp.x, y + h / 2};
}

LabelBox LabelMeasure::pathEndArea(const QString &text, const QString *caption, double x, double y)
{
    return pathEnd(text, caption, true, x, y).united(pathEnd(text, caption, false, x, y));
}

LabelBox LabelMeasure::count(const QString &text, bool captioned, double x, double y)
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    // The editor's bottom depends on the font's height alone, so an empty text serves for any
    // caption. This must precede setFont() below, as caption() may switch the font.
    const double top = captioned ? caption(QString(), x, y).editor.bottom : dot(x, y).bottom + tpp.y;
    m_surface.setFont(m_probabilityFont);
    const double w = m_surface.textWidth(text);
    return {x - w / 2 - tpp.x, top, x + w / 2 + tpp.x, top + m_surface.textHeight()};
}

LabelBox LabelMeasure::dot(double x, double y) const
{
    const TwipsPerPixel tpp = m_surface.twipsPerPixel();
    // The radius is in horizontal twips: at 20 by 10 twips a pixel it is 2 pixels, so ry = 20.
    const double ry = kDotRadius / tpp.x * tpp.y;
    return {x - kDotRadius, y - ry, x + kDotRadius, y + ry};
}

}  // namespace zkr
