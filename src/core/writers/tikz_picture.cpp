#include "core/writers/tikz_picture.h"

#include "core/model/gap_marks.h"
#include "core/render/geometry.h"
#include "core/render/label_layout.h"
#include "core/render/label_measure.h"
#include "core/render/paint_surface.h"
#include "core/render/qt_style.h"
#include "core/writers/tex_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zkr {

namespace {

constexpr double kTwipsPerUnit = 15;   // one unit: a pixel at 96 dots per inch
constexpr double kBpPerUnit = 0.75;    // 72 / 96
constexpr double kDotRadius = 40 / kTwipsPerUnit;

// A length or coordinate in units, with at most two decimals: "12.5", "300".
std::string number(double value)
{
    if (!std::isfinite(value))
        value = 0;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (ec != std::errc())
        return "0";
    std::string text(buffer, end);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string bp(double units)
{
    return number(units * kBpPerUnit) + "bp";
}

std::string point(double xTwips, double yTwips)
{
    return "(" + number(xTwips / kTwipsPerUnit) + "," + number(yTwips / kTwipsPerUnit) + ")";
}

bool containsNoCase(const std::string &text, const char *word)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

// The family of the host document that stands for a face: typewriter for fixed-pitch faces,
// roman for the serif ones, sans serif for the rest (Verdana, Arial, Tahoma, MS Sans Serif...).
const char *familyOf(const std::string &face)
{
    for (const char *mono : {"mono", "courier", "consol", "typewriter", "fixed", "terminal"})
        if (containsNoCase(face, mono))
            return "\\ttfamily";
    if (containsNoCase(face, "sans"))
        return "\\sffamily";
    for (const char *serif : {"serif", "times", "roman", "georgia", "garamond", "palatino", "antiqua",
                              "cambria", "bodoni", "baskerville", "century schoolbook", "charter"})
        if (containsNoCase(face, serif))
            return "\\rmfamily";
    return "\\sffamily";
}

std::string colourOf(ColourRef colour)
{
    const QColor c = toQColor(colour);
    return "{rgb,255:red," + std::to_string(c.red()) + ";green," + std::to_string(c.green()) + ";blue," +
           std::to_string(c.blue()) + "}";
}

// What the renderer measures of a label font on a 96-dot-per-inch picture, in units.
struct FontHeights {
    int height = 0;
    int ascent = 0;
};

FontHeights measured(const FontSpec &font)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);  // 96 dots per inch
    device.setDotsPerMeterY(3780);
    const QFontMetrics metrics(toQFont(font), &device);
    return {metrics.height(), metrics.ascent()};
}

// The TikZ options of a label style: font, colour and the box the program blanks behind it.
std::string fontOptions(const LabelStyle &style)
{
    const double size = style.font.size > 0 ? style.font.size : 8.0;
    std::string font = "\\fontsize{" + number(size) + "bp}{" + number(size * 1.2) + "bp}\\selectfont" +
                       familyOf(style.font.face);
    if (style.font.bold)
        font += "\\bfseries";
    if (style.font.italic)
        font += "\\itshape";
    std::string options = "font=" + font;
    if ((style.colour & 0xFFFFFF) != 0)
        options += ", text=" + colourOf(style.colour);
    return options;
}

std::string labelText(const LabelStyle &style, const std::string &text)
{
    const std::string tex = texText(text);
    return style.font.underline ? "\\underline{" + tex + "}" : tex;
}

class TikzWriter {
public:
    TikzWriter(const DiagramDocument &doc, const RenderOptions &options, std::optional<QRectF> bounds)
        : m_doc(doc), m_sheet(options.sheet), m_bounds(bounds.value_or(QRectF(0, 0, doc.width, doc.height))),
          m_ends(doc, options.pathEnds, TwipsPerPixel{kTwipsPerUnit, kTwipsPerUnit}),
          m_showEnds(options.pathEnds != PathEnds::Off), m_counts(doc, options),
          m_positions(nodePositions(doc, m_ends.room())),
          m_captionFont(measured(doc.captionStyle.font)), m_probabilityFont(measured(doc.probabilityStyle.font))
    {
        placeProbabilities(options);
    }

    std::string picture()
    {
        m_out.reserve(std::size_t(m_doc.nodeCount()) * 160 + 1024);
        openPicture();
        branches();
        dots();
        const bool empty = m_sheet.version == SheetVersion::EmptyTree;
        if (!m_doc.probabilityStyle.hidden && !empty)
            probabilities();
        if (!m_doc.captionStyle.hidden && !(empty && !m_sheet.emptyTreeCaptions))
            captions();
        if (m_showEnds && !empty)
            pathEnds();
        if (!empty)
            counts();
        m_out += "\\end{tikzpicture}\n";
        return std::move(m_out);
    }

private:
    bool drawn(int index) const
    {
        const int parent = m_doc.node(index).parent;
        return !m_doc.node(index).dummy && parent >= 0 && parent <= m_doc.nodeCount();
    }
    const NodePoint &at(int index) const { return m_positions[std::size_t(index)]; }

    bool captionsShown() const
    {
        return !m_doc.captionStyle.hidden &&
               (m_sheet.version != SheetVersion::EmptyTree || m_sheet.emptyTreeCaptions);
    }

    // A label node; in a worksheet a marked one keeps its room with nothing in it, outlined or
    // with a dotted line along its foot. name is " (n)" or empty.
    void labelNode(int index, unsigned gap, const std::string &style, std::string name, const std::string &where,
                   const std::string &content)
    {
        const bool blank = m_sheet.version == SheetVersion::Worksheet && (m_doc.node(index).gaps & gap) != 0;
        if (!blank) {
            m_out += "\\node[" + style + "]" + name + " at " + where + " {" + content + "};\n";
            return;
        }
        const bool box = m_sheet.gapStyle == GapStyle::Box;
        if (!box && name.empty())
            name = " (gap" + std::to_string(++m_gaps) + ")";
        m_out += "\\node[" + style + (box ? ", draw=black, line width=" + bp(1) : std::string()) + "]" + name +
                 " at " + where + " {\\phantom{" + content + "}};\n";
        if (!box) {
            const std::string node = name.substr(2, name.size() - 3);
            m_out += "\\draw[dotted, line width=" + bp(1) + "] (" + node + ".south west) -- (" + node + ".south east);\n";
        }
    }

    void openPicture()
    {
        const LabelStyle &caption = m_doc.captionStyle;
        const LabelStyle &probability = m_doc.probabilityStyle;
        // The label boxes take the heights of the program's fonts, so that they blank the same
        // stretch of the branches and sit where the program puts them.
        auto box = [](const FontHeights &f) {
            return ", text height=" + bp(f.ascent) + ", text depth=" + bp(f.height - f.ascent);
        };
        m_out += "\\begin{tikzpicture}[x=" + bp(1) + ", y=-" + bp(1) + ",\n";
        m_out += "  branch/.style={draw, line width=" + bp(1) + "},\n";
        m_out += "  caption/.style={" + fontOptions(caption) + box(m_captionFont) + ", fill=white, " +
                 (caption.bordered ? "draw, line width=" + bp(1) + ", inner sep=" + bp(3) : std::string("inner sep=0pt")) +
                 "},\n";
        m_out += "  probability/.style={" + fontOptions(probability) + ", inner xsep=" + bp(2) + ", inner ysep=" +
                 bp(1) + (probability.bordered ? std::string() : ", fill=white") + "},\n";
        m_out += "  decimal/.style={probability" + box(m_probabilityFont) + "},\n";
        m_out += "  ring/.style={draw, fill=white, line width=" + bp(1) + "}";
        if (m_showEnds)
            m_out += ",\n  pathend/.style={" + fontOptions(probability) + box(m_probabilityFont) + ", fill=white, inner xsep=" +
                     bp(1) + ", inner ysep=0pt}";
        if (m_counts.shown())
            m_out += ",\n  count/.style={" + fontOptions(probability) + box(m_probabilityFont) + ", fill=white, inner xsep=" +
                     bp(1) + ", inner ysep=0pt, anchor=north}";
        m_out += "]\n";
        m_out += "\\useasboundingbox " + point(m_bounds.left(), m_bounds.top()) + " rectangle " +
                 point(m_bounds.right(), m_bounds.bottom()) + ";\n";
    }

    void branches()
    {
        for (int i = 1; i <= m_doc.nodeCount(); ++i) {
            if (!drawn(i))
                continue;
            const NodePoint &a = at(i), &b = at(m_doc.node(i).parent);
            m_out += "\\draw[branch] " + point(b.x, b.y) + " -- " + point(a.x, a.y) + ";\n";
        }
    }

    // The root's dot, and the dots that no caption covers.
    void dots()
    {
        const std::string radius = " circle (" + number(kDotRadius) + ");\n";
        m_out += "\\fill " + point(at(0).x, at(0).y) + radius;
        for (int i = 1; i <= m_doc.nodeCount(); ++i) {
            if (drawn(i) && (!captionsShown() || m_doc.node(i).caption.empty()))
                m_out += "\\fill " + point(at(i).x, at(i).y) + radius;
        }
    }

    void probabilities()
    {
        const LabelStyle &style = m_doc.probabilityStyle;
        auto shown = [](const std::string &text) { return text == "0" ? std::string() : text; };
        for (int i = 1; i <= m_doc.nodeCount(); ++i) {
            if (!drawn(i))
                continue;
            const DiagramNode &node = m_doc.node(i);
            const NodePoint &centre = m_centres[std::size_t(i)];
            const std::string mid = point(centre.x, centre.y);
            const std::string top = shown(node.value);
            if (node.kind == ProbabilityKind::Fraction) {
                const std::string bottom = shown(node.denominator);
                if (top.empty() && bottom.empty())
                    continue;
                ring(mid, !top.empty());
                auto part = [&](const std::string &text) {
                    // An empty part keeps its room, so the bar stays on the label's place.
                    return text.empty() ? std::string("\\phantom{\\mbox{0}}") : "\\mbox{" + labelText(style, text) + "}";
                };
                labelNode(i, GapProbability, "probability", "", mid,
                          "$\\displaystyle\\frac{" + part(top) + "}{" + part(bottom) + "}$");
            } else if (!top.empty()) {
                ring(mid, true);
                labelNode(i, GapProbability, "decimal", "", mid, labelText(style, top));
            }
        }
    }

    // A bordered probability stands in a white circle round its place.
    void ring(const std::string &mid, bool drawnHere)
    {
        if (m_doc.probabilityStyle.bordered && drawnHere)
            m_out += "\\draw[ring] " + mid + " circle (" + number(m_probabilityFont.height + 3) + ");\n";
    }

    void captions()
    {
        for (int i = 1; i <= m_doc.nodeCount(); ++i) {
            const DiagramNode &node = m_doc.node(i);
            if (!drawn(i) || node.caption.empty())
                continue;
            // Named when a path end follows, which stands beyond the caption as TeX sets it.
            const std::string name = m_showEnds ? " (n" + std::to_string(i) + ")" : std::string();
            labelNode(i, GapCaption, "caption", name, point(at(i).x, at(i).y), labelText(m_doc.captionStyle, node.caption));
        }
    }

    // Each real leaf's path probability beside its caption (its dot when there is none), on the
    // side away from the root.
    void pathEnds()
    {
        const bool left = m_doc.invertHorizontally;
        const std::string gap = bp(PathEndLabels::kGapPixels);
        for (int i = 1; i <= m_doc.nodeCount(); ++i) {
            const QString text = m_ends.text(i);
            if (text.isEmpty() || !drawn(i))
                continue;
            std::string where;
            if (captionsShown() && !m_doc.node(i).caption.empty()) {
                where = "([xshift=" + std::string(left ? "-" : "") + gap + "]n" + std::to_string(i) +
                        (left ? ".west)" : ".east)");
            } else {
                const double shift = (kDotRadius + PathEndLabels::kGapPixels) * kTwipsPerUnit;
                where = point(at(i).x + (left ? -shift : shift), at(i).y);
            }
            labelNode(i, GapProduct, std::string("pathend, anchor=") + (left ? "east" : "west"), "", where,
                      labelText(m_doc.probabilityStyle, text.toStdString()));
        }
    }

    // Each count where the program draws it: below the caption, or below the dot.
    void counts()
    {
        for (std::size_t i = 0; i < m_countTops.size(); ++i) {
            const QString text = m_counts.text(int(i));
            if (text.isEmpty() || (i > 0 && !drawn(int(i))))
                continue;
            m_out += "\\node[count] at " + point(m_countTops[i].x, m_countTops[i].y) + " {" +
                     labelText(m_doc.probabilityStyle, text.toStdString()) + "};\n";
        }
    }

    // Where the program puts each probability label: the middle of its branch, or slid along it
    // away from a label it would hide; measured as the renderer measures, on a 96-dpi picture.
    void placeProbabilities(const RenderOptions &options)
    {
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(3780);  // 96 dots per inch
        device.setDotsPerMeterY(3780);
        QPainter painter(&device);
        SurfaceState state;
        PaintSurface surface(painter, state, TwipsPerPixel{kTwipsPerUnit, kTwipsPerUnit});
        LabelMeasure measure(surface, m_doc);
        // The positions with the room the path ends take, as the picture has them.
        const LabelLayout layout(measure, m_doc, m_positions, options, nullptr, &m_counts);
        for (int i = 0; m_counts.shown() && i <= m_doc.nodeCount(); ++i) {
            const LabelBox box = measure.count(m_counts.text(i), countUnderCaption(m_doc, i, options), at(i).x, at(i).y);
            m_countTops.push_back({(box.left + box.right) / 2, box.top});
        }
        m_centres.resize(std::size_t(m_doc.nodeCount()) + 1);
        for (int i = 1; i <= m_doc.nodeCount(); ++i)
            if (drawn(i))
                m_centres[std::size_t(i)] = layout.probabilityCentre(i);
    }

    const DiagramDocument &m_doc;
    SheetOptions m_sheet;
    int m_gaps = 0;  // dotted gaps named so far
    QRectF m_bounds;  // in twips
    PathEndLabels m_ends;
    bool m_showEnds;
    CountLabels m_counts;
    std::vector<NodePoint> m_countTops;  // the top middle of every count, by node
    std::vector<NodePoint> m_positions;
    std::vector<NodePoint> m_centres;  // of the probability labels, by node
    FontHeights m_captionFont;
    FontHeights m_probabilityFont;
    std::string m_out;
};

}  // namespace

std::string tikzPicture(const DiagramDocument &document, PathEnds ends, std::optional<QRectF> bounds)
{
    RenderOptions options;
    options.pathEnds = ends;
    return tikzPicture(document, options, bounds);
}

std::string tikzPicture(const DiagramDocument &document, const RenderOptions &options, std::optional<QRectF> bounds)
{
    return TikzWriter(document, options, bounds).picture();
}

namespace {
std::string titleComment(const std::string &name)
{
    const std::string title = texText(name);  // ASCII without line breaks: safe in a comment
    return "% " + (title.empty() ? std::string("Tree diagram") : title) + "\n";
}

RenderOptions showingEnds(PathEnds ends)
{
    RenderOptions options;
    options.pathEnds = ends;
    return options;
}
}  // namespace

std::string tikzDocument(const DiagramDocument &document, const std::string &name, PathEnds ends,
                         std::optional<QRectF> bounds)
{
    return tikzDocument(document, name, showingEnds(ends), bounds);
}

std::string tikzDocument(const DiagramDocument &document, const std::string &name, const RenderOptions &options,
                         std::optional<QRectF> bounds)
{
    const QRectF page = bounds.value_or(QRectF(0, 0, document.width, document.height));
    const std::string width = bp(page.width() / kTwipsPerUnit);
    const std::string height = bp(page.height() / kTwipsPerUnit);
    std::string tex = titleComment(name);
    tex += "% A tree diagram drawn by Zelkora. Compile it with pdflatex; the tikzpicture alone can\n"
           "% go into any LaTeX document that loads the tikz package.\n";
    tex += "\\documentclass{article}\n"
           "\\usepackage{fix-cm}\n"  // every font size, not only the ten of the old fonts
           "\\usepackage{tikz}\n"
           "\\pagestyle{empty}\n";
    // One page of the diagram's size with the picture in its top-left corner.
    tex += "\\setlength{\\paperwidth}{" + width + "}\\setlength{\\paperheight}{" + height + "}\n";
    tex += "\\setlength{\\pdfpagewidth}{\\paperwidth}\\setlength{\\pdfpageheight}{\\paperheight}\n";
    tex += "\\setlength{\\textwidth}{\\paperwidth}\\setlength{\\textheight}{\\paperheight}\n"
           "\\setlength{\\hoffset}{-1in}\\setlength{\\voffset}{-1in}\n"
           "\\setlength{\\oddsidemargin}{0pt}\\setlength{\\evensidemargin}{0pt}\n"
           "\\setlength{\\topmargin}{0pt}\\setlength{\\headheight}{0pt}\\setlength{\\headsep}{0pt}\n"
           "\\setlength{\\parindent}{0pt}\\setlength{\\topskip}{0pt}\n";
    tex += "\\begin{document}\n";
    tex += tikzPicture(document, options, bounds);
    tex += "\\end{document}\n";
    return tex;
}

std::string tikzInputFile(const DiagramDocument &document, const std::string &name, PathEnds ends,
                          std::optional<QRectF> bounds)
{
    return tikzInputFile(document, name, showingEnds(ends), bounds);
}

std::string tikzInputFile(const DiagramDocument &document, const std::string &name, const RenderOptions &options,
                          std::optional<QRectF> bounds)
{
    return titleComment(name) +
           "% A tree diagram drawn by Zelkora, for \\input into a LaTeX document that loads the tikz\n"
           "% package (and fix-cm for label sizes other than the standard ones).\n" +
           tikzPicture(document, options, bounds);
}

}  // namespace zkr
