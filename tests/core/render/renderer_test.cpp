// Pixel tests of the painter-level renderer: what edit view, print view and the resize
// preview paint, and which editors the edit view asks for.
#include "diagrams.h"
#include "recording_editors.h"

#include "core/format/diagram_reader.h"
#include "core/format/empty_document.h"
#include "core/model/probability.h"
#include "core/model/tree_queries.h"
#include "core/render/diagram_renderer.h"
#include "core/render/geometry.h"
#include "core/render/in_place_editor.h"
#include "core/render/print_image.h"
#include "core/render/qt_style.h"
#include "core/render/render_failure.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>

namespace zkr {
namespace {

using test::coinToss;
using test::RecordedEditor;
using test::RecordingLoader;
using test::defaultDiagram;
using test::setFraction;
using test::singleBranch;

// Pixels read from a Format_RGB32 image come back with full alpha, so these constants carry 0xFF
// in the top byte and can be compared for exact equality.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Constructing one renders the document once, and the tests then read the result from its members.
// The image is larger than the 500 x 500 pixels of the default diagram, so pixels beyond the frame
// and the grip can be read as well. Each instance has a SurfaceState of its own, so nothing left
// by one render can reach the next.
struct Painted {
    QImage image{1200, 1200, QImage::Format_RGB32};
    RecordingLoader editors;
    SurfaceState state;

    Painted(const DiagramDocument &doc, RenderMode mode, RenderOptions options = {})
    {
        // 3780 dots per metre is 96 dots per inch (3780 * 0.0254 = 96.01), which makes a pixel 15
        // twips (1440 / 96). Point-sized fonts scale with this setting, so it must match the one
        // in metrics() or the expected text widths no longer fit.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        // The painter is local to the constructor, so it has finished with the image before a test
        // reads a pixel.
        QPainter painter(&image);
        paintDiagram(painter, doc, mode, options, TwipsPerPixel{}, state, &editors);
    }
    QRgb at(int x, int y) const { return image.pixel(x, y); }
};

// Measures a font at the resolution the pictures are painted with. The one-pixel probe only
// supplies that resolution; without it the metrics would follow the screen of the machine running
// the tests.
QFontMetrics metrics(const FontSpec &font)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3780);
    probe.setDotsPerMeterY(3780);
    return QFontMetrics(toQFont(font), &probe);
}

// Scans row by row and stops at the first match. QRect's bottom and right are inclusive, so
// QRect(499, 100, 1, 4) covers rows 100 to 103. An empty area gives false, which an EXPECT_FALSE
// cannot tell from an area without a match.
template <typename Match>
bool anyPixelWhere(const QImage &image, QRect area, Match match)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(image.pixel(x, y)))
                return true;
    return false;
}

bool anyPixelOf(const QImage &image, QRect area, QRgb colour)
{
    return anyPixelWhere(image, area, [colour](QRgb c) { return c == colour; });
}

// Smoothed strokes that cross the pixel grid (slanted branches, rings) cover their pixels in
// part: they show as dark shades rather than pure black.
bool dark(QRgb c)
{
    // qGray weighs the channels, so pure red comes out at 87 and counts as dark too, not only
    // black and grey.
    return qGray(c) < 128;
}

bool anyDarkPixel(const QImage &image, QRect area)
{
    return anyPixelWhere(image, area, dark);
}

// Text is smoothed, so its pixels are shades of the label colour.
bool reddish(QRgb c)
{
    // White fails on its green and blue, black on its red, so neither the background nor a branch
    // line can pass for label text.
    return qRed(c) > 200 && qGreen(c) < 160 && qBlue(c) < 160;
}

TEST(EditView, DefaultDocumentHasDottedFrameGripRootAndTwoEmptyBranches)
{
    const Painted p(defaultDiagram(), RenderMode::EditView);
    // The dotted frame covers pixels 0 to 499: black and white alternate along each edge.
    int marks = 0;
    for (int x = 0; x < 500; ++x)
        marks += p.at(x, 0) == kBlack ? 1 : 0;
    // 500 alternating pixels hold 250 black ones; the tolerance allows for how the pattern starts
    // and ends.
    EXPECT_NEAR(marks, 250, 3);
    // The count alone would also accept 250 solid pixels followed by a gap; two neighbours that
    // differ rule that out.
    EXPECT_NE(p.at(10, 0), p.at(11, 0));
    // Four pixels in a row are searched because the test does not fix at which pixel the dots
    // start on this edge.
    EXPECT_TRUE(anyPixelOf(p.image, QRect(499, 100, 1, 4), kBlack));
    EXPECT_TRUE(anyPixelOf(p.image, QRect(100, 499, 4, 1), kBlack));
    EXPECT_FALSE(anyPixelOf(p.image, QRect(500, 0, 1, 490), kBlack)) << "nothing right of the frame";
    // The grip: 6 x 6 pixels from (497, 497), black outline, white inside.
    EXPECT_EQ(p.at(497, 497), kBlack);
    // The far corner of the grip is 497 + 6 - 1 = 502, so 503 below must be white again.
    EXPECT_EQ(p.at(502, 502), kBlack);
    EXPECT_EQ(p.at(502, 497), kBlack);
    EXPECT_EQ(p.at(499, 499), kWhite);
    EXPECT_EQ(p.at(503, 503), kWhite);
    // Root dot at the left margin (20 px) and mid-height (250 px).
    EXPECT_EQ(p.at(20, 250), kBlack);
    // Branches from the root to nodes 1 (160, 125) and 2 (160, 375); no node dots in edit view.
    EXPECT_TRUE(anyDarkPixel(p.image, QRect(90, 186, 1, 4)));
    EXPECT_TRUE(anyDarkPixel(p.image, QRect(90, 310, 1, 4)));
    EXPECT_EQ(p.at(162, 125), kWhite);
    // Nothing towards the dummy columns.
    EXPECT_FALSE(anyDarkPixel(p.image, QRect(200, 20, 280, 460)));

    // ASSERT rather than EXPECT, because the lines below index these lists and would read past the
    // end if an editor were missing.
    ASSERT_EQ(p.editors.captions.size(), 2u);
    ASSERT_EQ(p.editors.probabilities.size(), 2u);
    EXPECT_EQ(p.editors.captions[0].tag, "2S") << "the walk runs bottom-up from the last node";
    EXPECT_EQ(p.editors.captions[1].tag, "1S");
    EXPECT_EQ(p.editors.probabilities[0].tag, "2M");
    EXPECT_EQ(p.editors.probabilities[1].tag, "1M");
    for (const auto &e : p.editors.captions) {
        EXPECT_EQ(e.text, "");
        EXPECT_TRUE(e.visible);
        EXPECT_EQ(e.alignment, 2);
        EXPECT_EQ(e.back, 0xFFFFFFu);
    }
}

// A caption's editor is its text and an "M" wide; an empty one two "M"s, to stay easy to click.
TEST(EditView, CaptionEditorIsTextPlusMWideAndCentredOnItsNode)
{
    DiagramDocument doc = defaultDiagram();
    doc.node(1).caption = "Heads";
    // The lowest byte is red in these colours: 0x0000FF paints red, whereas QRgb would read it as
    // blue.
    doc.captionStyle.colour = 0x0000FF;
    const Painted p(doc, RenderMode::EditView);
    // Node 1 sits at index 1 because the walk loads node 2's editor first; the tag check guards
    // the index.
    const RecordedEditor &e = p.editors.captions[1];
    ASSERT_EQ(e.tag, "1S");
    const QFontMetrics fm = metrics(doc.captionStyle.font);
    // Font metrics are whole pixels and editor sizes are twips, hence the factor 15. Both sides
    // are whole numbers, so exact comparison of doubles holds.
    EXPECT_EQ(e.w, fm.horizontalAdvance("HeadsM") * 15.0);
    ASSERT_EQ(p.editors.captions[0].tag, "2S");
    EXPECT_EQ(p.editors.captions[0].w, fm.horizontalAdvance("MM") * 15.0) << "the empty caption";
    EXPECT_EQ(e.h, fm.height() * 15.0 + 45);
    EXPECT_EQ(e.left, 2400 - e.w / 2);
    // Only the font height is halved, not the 45 twips (3 pixels) added to e.h. With a font 16
    // pixels high, h is 285 and top is 1875 - 120 = 1755, so the text is centred on the node and
    // the extra falls below it.
    EXPECT_EQ(e.top, 1875 - fm.height() * 15.0 / 2);
    EXPECT_EQ(e.text, "Heads");
    EXPECT_EQ(e.fore, 0x0000FFu);
    EXPECT_EQ(e.font, doc.captionStyle.font);
}

TEST(EditView, DecimalEditorIsFourZerosWideCentredOnTheMidpoint)
{
    DiagramDocument doc = defaultDiagram();
    doc.node(1).value = "0.25";
    const Painted p(doc, RenderMode::EditView);
    const RecordedEditor &e = p.editors.probabilities[1];
    ASSERT_EQ(e.tag, "1M");
    const QFontMetrics fm = metrics(doc.probabilityStyle.font);
    // Node 1 is at (2400, 1875) twips and the root at (300, 3750), so the midpoint is (1350,
    // 2812.5).
    const double midX = (2400 + 300) / 2.0, midY = (1875 + 3750) / 2.0;
    EXPECT_EQ(e.w, fm.horizontalAdvance("0") * 4 * 15.0 + 45);
    EXPECT_EQ(e.h, fm.height() * 15.0 + 45);
    EXPECT_EQ(e.left, midX - e.w / 2);
    EXPECT_EQ(e.top, midY - fm.height() * 15.0 / 2);
    EXPECT_EQ(e.text, "0.25");
}

TEST(EditView, FractionGetsNumeratorAboveAndDenominatorAtTheMidpoint)
{
    DiagramDocument doc = defaultDiagram();
    setFraction(doc.node(1), "0", "3");
    const Painted p(doc, RenderMode::EditView);
    // One editor for node 2 and two for node 1: the fraction replaces the single "1M" editor with
    // "1T" and "1B", which follow node 2's in the list.
    ASSERT_EQ(p.editors.probabilities.size(), 3u);
    const RecordedEditor &top = p.editors.probabilities[1], &bottom = p.editors.probabilities[2];
    EXPECT_EQ(top.tag, "1T");
    EXPECT_EQ(bottom.tag, "1B");
    const double h = metrics(doc.probabilityStyle.font).height() * 15.0;
    const double midY = (1875 + 3750) / 2.0;
    // The numerator ends 30 twips, or two pixels, above the midpoint, while the denominator starts
    // right on it.
    EXPECT_EQ(top.top, midY - h - 30);
    EXPECT_EQ(bottom.top, midY);
    EXPECT_EQ(top.text, "") << "a numerator 0 shows as an empty editor";
    EXPECT_EQ(bottom.text, "3");
}

TEST(EditView, HiddenLabelsLoadNoEditorsButNodeIdsStillShow)
{
    DiagramDocument doc = defaultDiagram();
    doc.captionStyle.hidden = true;
    doc.probabilityStyle.hidden = true;
    {
        const Painted p(doc, RenderMode::EditView);
        EXPECT_TRUE(p.editors.captions.empty());
        EXPECT_TRUE(p.editors.probabilities.empty());
        EXPECT_TRUE(anyDarkPixel(p.image, QRect(90, 186, 1, 4))) << "branch lines stay";
    }
    // The three options are, in order, dummies, node ids and guidelines. Ids travel through the
    // caption editors, so these load even though the captions are hidden.
    const Painted ids(doc, RenderMode::EditView, RenderOptions{false, true, false});
    ASSERT_EQ(ids.editors.captions.size(), 2u);
    EXPECT_EQ(ids.editors.captions[0].text, "2");
    EXPECT_EQ(ids.editors.captions[1].text, "1");
    EXPECT_EQ(ids.editors.captions[1].tag, "1S");
    const Painted all(doc, RenderMode::EditView, RenderOptions{true, true, false});
    // Nodes 1 and 2 plus the four dummies, 3 to 6.
    EXPECT_EQ(all.editors.captions.size(), 6u) << "with -dummies the dummies show their ids too";
}

TEST(EditView, GuidelinesRunThroughRealNodesAndDarkerThroughTheRoot)
{
    const QRgb pale = qRgb(225, 225, 225), rootGrey = qRgb(194, 194, 194);
    const Painted p(defaultDiagram(), RenderMode::EditView, RenderOptions{false, false, true});
    // The sample points keep clear of branches and crossings, so each shows a single guideline.
    // Columns are 140 pixels apart: depth 1 at 160, the dummy columns at 300 and 440.
    EXPECT_EQ(p.at(160, 60), pale) << "vertical line through depth 1";
    EXPECT_EQ(p.at(450, 125), pale) << "horizontal line through node 1";
    EXPECT_EQ(p.at(300, 60), kWhite) << "no line through the dummy column";
    EXPECT_EQ(p.at(20, 420), rootGrey);
    EXPECT_EQ(p.at(450, 250), rootGrey);

    const Painted dummies(defaultDiagram(), RenderMode::EditView, RenderOptions{true, false, true});
    EXPECT_EQ(dummies.at(300, 60), pale);
    EXPECT_EQ(dummies.at(440, 60), pale);
}

TEST(ResizePreview, DrawsOnlyALightGreyFrameGripAndGuidelines)
{
    const Painted p(coinToss(), RenderMode::ResizePreview);
    EXPECT_TRUE(anyPixelOf(p.image, QRect(0, 0, 3, 1), qRgb(192, 192, 192)));
    EXPECT_EQ(p.at(502, 502), kBlack);
    EXPECT_EQ(p.at(20, 250), kWhite) << "no root dot";
    EXPECT_TRUE(p.editors.captions.empty());
    // The area runs from 10 to 489 and so leaves out the frame and the black outline of the grip,
    // which starts at 497.
    EXPECT_FALSE(anyPixelOf(p.image, QRect(10, 10, 480, 480), kBlack));
}

TEST(PrintView, DefaultDocumentShowsDotsAndBranchesOnly)
{
    const Painted p(defaultDiagram(), RenderMode::PrintView);
    EXPECT_EQ(p.at(0, 0), kWhite);
    // This pixel and the next one belong to the grip in edit view; here they must stay blank.
    EXPECT_EQ(p.at(499, 499), kWhite);
    EXPECT_EQ(p.at(502, 502), kWhite);
    EXPECT_EQ(p.at(20, 250), kBlack);
    EXPECT_EQ(p.at(160, 125), kBlack) << "an empty caption leaves the node dot visible";
    EXPECT_EQ(p.at(160, 375), kBlack);
    EXPECT_TRUE(p.editors.captions.empty());
    EXPECT_TRUE(p.editors.probabilities.empty());
}

TEST(PrintView, NodeDotTakesTheFillThePreviousStepLeft)
{
    // Node 2 is drawn before node 1. A caption on node 2 leaves a white fill, so node 1's dot
    // is white inside its black ring; without it the dot is black.
    DiagramDocument doc = defaultDiagram();
    EXPECT_EQ(Painted(doc, RenderMode::PrintView).at(160, 125), kBlack);
    doc.node(2).caption = "Tails";
    // A fresh Painted starts with a fresh SurfaceState, so the white fill can only come from node
    // 2 within this same render.
    const Painted p(doc, RenderMode::PrintView);
    EXPECT_EQ(p.at(160, 125), kWhite);
    EXPECT_TRUE(anyDarkPixel(p.image, QRect(156, 121, 9, 9)));
}

TEST(PrintView, BorderedCaptionBoxIsThreePixelsWiderOnEverySide)
{
    DiagramDocument doc = singleBranch();
    doc.node(1).caption = "Heads";
    doc.captionStyle.bordered = true;
    const Painted p(doc, RenderMode::PrintView);
    const QFontMetrics fm = metrics(doc.captionStyle.font);
    const int w = fm.horizontalAdvance("Heads"), h = fm.height();
    // The top left pixel of the text, which is centred on node 1 at (2400, 3750) twips.
    // std::lround rounds halves away from zero: a width of 37 gives (2400 - 277.5) / 15 = 141.5,
    // hence 142.
    const int cx = int(std::lround((2400 - w * 15.0 / 2) / 15)), cy = int(std::lround((3750 - h * 15.0 / 2) / 15));
    EXPECT_EQ(p.at(cx - 3, cy + 2), kBlack) << "left edge";
    EXPECT_EQ(p.at(cx - 4, cy + 2), kWhite);
    EXPECT_EQ(p.at(cx + 1, cy - 3), kBlack) << "top edge";
    // The last text column is cx + w - 1, and three more give cx + w + 2, the mirror image of cx -
    // 3 on the left.
    EXPECT_EQ(p.at(cx + w + 2, cy + 2), kBlack) << "right edge";
    EXPECT_EQ(p.at(cx + w + 3, cy + 2), kWhite);
    EXPECT_EQ(p.at(cx - 2, cy - 2), kWhite) << "white inside";
    // Row 250 is the branch's own row, so this pixel would be black if the box did not paint over
    // the line.
    EXPECT_EQ(p.at(cx - 2, 250), kWhite) << "the branch is hidden under the box";
}

// A printed fraction with the measures needed to locate its parts: the widths of both texts and
// the font height, all in pixels.
struct FractionPrint {
    QImage image;
    int midX = 90, midY = 250;  // the branch midpoint: between (20, 250) and (160, 250)
    int numW = 0, denW = 0, h = 0;
};

// Prints a single level branch labelled num over den and measures both texts with the same font,
// so that callers can work out where bars, text and ring must lie.
FractionPrint printFraction(const std::string &num, const std::string &den, bool bordered)
{
    DiagramDocument doc = singleBranch();
    setFraction(doc.node(1), num, den);
    doc.probabilityStyle.bordered = bordered;
    doc.probabilityStyle.colour = 0x0000FF;  // red labels, so the bar colours differ
    FractionPrint f;
    f.image = Painted(doc, RenderMode::PrintView).image;
    const QFontMetrics fm = metrics(doc.probabilityStyle.font);
    // A numerator "0" is not painted, so it is measured as empty text and numW becomes 0.
    f.numW = fm.horizontalAdvance(QString::fromStdString(num == "0" ? "" : num));
    f.denW = fm.horizontalAdvance(QString::fromStdString(den));
    f.h = fm.height();
    return f;
}

TEST(PrintView, UnborderedFractionBlanksTheBranchAndDrawsTheBar)
{
    // The numerator has to be much wider than the denominator, so that its bar sticks out on both
    // sides. With digits 7 pixels wide, numLeft is 90 - 14 = 76 and denLeft is 90 - 3 = 87:
    // blanking covers 85 and 86, and black shows again from 84 leftwards.
    const FractionPrint f = printFraction("1000", "3", false);
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(f.image.pixel(f.midX, f.midY), red) << "denominator's bar in the label colour";
    const int numLeft = f.midX - f.numW / 2;
    EXPECT_EQ(f.image.pixel(numLeft + 1, f.midY), kBlack) << "numerator's bar, drawn with the branch pen";
    const int denLeft = f.midX - f.denW / 2;
    // The denominator's blanking starts at the bar's row: it hides the branch and the
    // numerator's black bar next to its own red one.
    EXPECT_EQ(f.image.pixel(denLeft - 1, f.midY), kWhite);
    EXPECT_EQ(f.image.pixel(denLeft - 2, f.midY), kWhite);
    EXPECT_EQ(f.image.pixel(denLeft - 3, f.midY), kBlack);
    // The area ends at row midY - 3, which keeps the red bar on row midY from being taken for
    // text.
    EXPECT_TRUE(anyPixelWhere(f.image, QRect(numLeft, f.midY - f.h - 2, f.numW, f.h), reddish)) << "numerator above";
    EXPECT_TRUE(anyPixelWhere(f.image, QRect(denLeft, f.midY + 1, f.denW, f.h), reddish)) << "denominator below";
    // Blue would appear if the label colour 0x0000FF were passed on with red and blue swapped.
    EXPECT_FALSE(anyPixelOf(f.image, QRect(f.midX - 20, f.midY - 30, 40, 60), qRgb(0, 0, 255)));
}

TEST(PrintView, BorderedFractionIsRingedByOneCircleDrawnWithTheNumerator)
{
    const FractionPrint f = printFraction("1", "3", true);
    // The ring is centred on the midpoint. For a font 17 pixels high r is 20, so it crosses the
    // branch row at x = 70, and the last two checks look at 72 inside and 68 outside.
    const int r = f.h + 3;
    EXPECT_TRUE(dark(f.image.pixel(f.midX, f.midY - r))) << "top of the ring";
    EXPECT_TRUE(dark(f.image.pixel(f.midX, f.midY + r))) << "bottom of the ring";
    EXPECT_EQ(f.image.pixel(f.midX - r + 2, f.midY), kWhite) << "the branch hidden inside";
    EXPECT_EQ(f.image.pixel(f.midX - r - 2, f.midY), kBlack) << "the branch outside";
}

TEST(PrintView, NumeratorZeroPaintsNothingButTheDenominatorAndItsBar)
{
    const FractionPrint zero = printFraction("0", "3", false);
    const FractionPrint empty = printFraction("", "3", false);
    // Comparing whole images proves that a "0" leaves no trace anywhere, neither a bar of its own
    // nor any blanking.
    EXPECT_EQ(zero.image, empty.image);
    EXPECT_EQ(zero.image.pixel(zero.midX, zero.midY), qRgb(255, 0, 0));
    EXPECT_FALSE(anyPixelWhere(zero.image, QRect(zero.midX - 10, zero.midY - zero.h - 2, 20, zero.h), reddish));
    EXPECT_TRUE(anyPixelWhere(zero.image, QRect(zero.midX - 10, zero.midY + 1, 20, zero.h), reddish));
}

TEST(PrintView, DummyBranchesAreRedOnlyWithShowDummies)
{
    const QRgb red = qRgb(255, 0, 0);
    // The area begins right of the nodes at x = 160, so it holds only what would be drawn towards
    // the dummy columns.
    EXPECT_FALSE(anyPixelOf(Painted(defaultDiagram(), RenderMode::PrintView).image, QRect(170, 100, 260, 300), red));
    const Painted p(defaultDiagram(), RenderMode::PrintView, RenderOptions{true, false, false});
    // Halfway between the columns at 160 and 300 on node 1's row; the next point is halfway
    // between 300 and 440 on node 2's row. Both branches are level, so their pixels are pure red.
    EXPECT_EQ(p.at(230, 125), red);
    EXPECT_EQ(p.at(370, 375), red);
}

TEST(PrintView, ImageHasTheDocumentSize)
{
    DiagramDocument doc = coinToss();
    doc.width = 640 * 15;
    doc.height = 480 * 15;
    const QImage image = printViewImage(doc, TwipsPerPixel{});
    EXPECT_EQ(image.size(), QSize(640, 480));
    // The left margin grows with the width: 640 * 20 / 500 is 25 in whole numbers, close enough to
    // the root's centre to fall on its dot. Row 240 is half the height.
    EXPECT_EQ(image.pixel(image.width() * 20 / 500, 240), kBlack) << "the root";
}

// Smoothing keeps the geometry: a level branch covers exactly its pixel row, and a slanted one
// shades its neighbours instead of stepping. Widths are in the painter's own pixels, so a
// picture at scale 2 draws the branch two device pixels wide.
TEST(Smoothing, LevelLinesStayCrispSlantedOnesAreShadedAndWidthsFollowTheScale)
{
    const Painted level(singleBranch(), RenderMode::PrintView);
    EXPECT_EQ(level.at(90, 250), kBlack) << "the branch row (20 to 160 at y 250)";
    EXPECT_EQ(level.at(90, 249), kWhite);
    EXPECT_EQ(level.at(90, 251), kWhite);

    const Painted slanted(defaultDiagram(), RenderMode::PrintView);
    int shades = 0;
    // A 20 x 20 window around (90, 187.5), the middle of the upper branch. Pure black and pure
    // white are not counted, so a stepped line without smoothing would give 0.
    for (int y = 180; y < 200; ++y)
        for (int x = 80; x < 100; ++x) {
            const int g = qGray(slanted.at(x, y));
            shades += g > 0 && g < 255 ? 1 : 0;
        }
    EXPECT_GT(shades, 10) << "grey steps along the branch from the root to node 1";

    QImage doubled(1000, 1000, QImage::Format_RGB32);
    // With ratio 2 the 1000 device pixels make 500 painter pixels. The branch on painter row 250
    // therefore covers device rows 500 and 501, and device column 180 is painter column 90.
    doubled.setDevicePixelRatio(2);
    doubled.setDotsPerMeterX(3780 * 2);
    doubled.setDotsPerMeterY(3780 * 2);
    doubled.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter painter(&doubled);
        SurfaceState state;
        paintDiagram(painter, singleBranch(), RenderMode::PrintView, RenderOptions{}, TwipsPerPixel{}, state);
    }
    EXPECT_EQ(doubled.pixel(180, 500), kBlack);
    EXPECT_EQ(doubled.pixel(180, 501), kBlack) << "one pixel wide is two device pixels";
    EXPECT_EQ(doubled.pixel(180, 499), kWhite);
    EXPECT_EQ(doubled.pixel(180, 502), kWhite);
}

// Branches go straight into the picture when nothing stands between the painter and it; a clip
// leaves them to Qt's own smoothing. Both put the same ink on the same pixels, give or take a
// shade.
TEST(Smoothing, DirectLinesMatchThePaintersOwn)
{
    const DiagramDocument doc = coinToss();
    auto paint = [&](bool clipped) {
        QImage image(500, 500, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The clip is the whole image and cuts nothing off; its presence alone makes the renderer
        // leave the lines to Qt.
        if (clipped)
            painter.setClipRect(image.rect());
        SurfaceState state;
        paintDiagram(painter, doc, RenderMode::PrintView, RenderOptions{}, TwipsPerPixel{}, state);
        // Painting must end before the image is returned, since the painter would otherwise still
        // be active on it.
        painter.end();
        return image;
    };
    const QImage direct = paint(false), qt = paint(true);
    // Ink is the sum of how far each pixel is from white: 0 for white, 255 for black.
    long inkDirect = 0, inkQt = 0;
    int worst = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) {
            inkDirect += 255 - qGray(direct.pixel(x, y));
            inkQt += 255 - qGray(qt.pixel(x, y));
            worst = std::max(worst, std::abs(qGray(direct.pixel(x, y)) - qGray(qt.pixel(x, y))));
        }
    // Were the pictures equal, both calls would probably have taken the same path and the
    // comparisons below would prove nothing.
    EXPECT_NE(direct, qt) << "the two ways differ in their shades";
    EXPECT_NEAR(double(inkDirect), double(inkQt), 0.02 * double(inkQt)) << "as much ink";
    // The totals could agree with a line shifted by a pixel, so the largest difference at a single
    // pixel is bounded as well, at about half the range.
    EXPECT_LE(worst, 128) << "no pixel inked by one and bare in the other";
}

// A hand-edited file whose node 2 names the later node 3 as its parent (A, then B under C,
// then C under A): the model, the layout and the picture all follow that link.
TEST(LaterParent, IsFollowedByTheModelTheLayoutAndThePicture)
{
    // ZKR_TEST_DATA must be set when the test runs, because a std::string cannot be built from a
    // null pointer. Binary mode hands the bytes to the reader without line-end conversion.
    std::ifstream in(std::string(std::getenv("ZKR_TEST_DATA")) + "/later_parent.zkr", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const ReadOutcome read = readDiagram(bytes.str(), emptyDocument(TwipsPerPixel{}), TwipsPerPixel{});
    ASSERT_TRUE(read.ok());
    const DiagramDocument &doc = read.document;
    ASSERT_EQ(doc.nodeCount(), 3);

    EXPECT_EQ(parentOf(doc, 2), 3);
    // Going up from node 2 leads to 3, then 1, then the root: three branches.
    EXPECT_EQ(depthOf(doc, 2), 3);
    // Index 0 gives the number of children; the children themselves start at index 1.
    EXPECT_EQ(children(doc, 3, 0), 1);
    EXPECT_EQ(children(doc, 3, 1), 2);
    EXPECT_EQ(levelSize(doc, 3), 1);
    EXPECT_DOUBLE_EQ(pathProbability(doc, 2), 0.125);
    EXPECT_DOUBLE_EQ(pathProbabilities(doc)[2], 0.125);

    // Three columns: C in the second, B in the last; each parent level with its only child.
    EXPECT_LT(nodeX(doc, 3), nodeX(doc, 2));
    EXPECT_LE(nodeX(doc, 2), doc.width - rightMargin(doc));
    // A node's column is its depth times the column step from the left margin, so depth 3 lands in
    // the third column although node 2 comes second in the file.
    EXPECT_DOUBLE_EQ(nodeX(doc, 2), leftMargin(doc) + 3 * columnStep(doc));
    EXPECT_DOUBLE_EQ(nodeY(doc, 3), nodeY(doc, 2));
    const std::vector<NodePoint> points = nodePositions(doc);
    // nodePositions is indexed by node number and must agree with the single-node functions.
    EXPECT_DOUBLE_EQ(points[2].x, nodeX(doc, 2));

    // The branch from C to B is drawn: a quarter of the way along it, clear of its label.
    const Painted p(doc, RenderMode::PrintView);
    // Weights 3 and 1 put the point a quarter of the way from node 3 to node 2: with x at 300 and
    // 440 pixels it would be 335. Dividing by 15 turns twips into pixels.
    const int x = int((points[3].x * 3 + points[2].x) / 4 / 15);
    // Both ends have the same height, as checked above, so the branch is level and its pixels are
    // fully black.
    const int y = int(points[2].y / 15);
    EXPECT_EQ(p.at(x, y), kBlack);
}

TEST(Failure, BrokenParentLinksEndTheRenderWithAFailure)
{
    DiagramDocument outside = defaultDiagram();
    // The document has six nodes, so 40 names none of them.
    outside.node(6).parent = 40;
    DiagramDocument circle = defaultDiagram();
    // Nodes 5 and 6 name each other, so following parents from either one never reaches the root.
    circle.node(5).parent = 6;
    circle.node(6).parent = 5;
    struct Case { const DiagramDocument *doc; int number; } cases[] = {{&outside, 9}, {&circle, 28}};
    for (const Case &c : cases) {
        QImage image(100, 100, QImage::Format_RGB32);
        QPainter painter(&image);
        SurfaceState state;
        try {
            paintDiagram(painter, *c.doc, RenderMode::PrintView, {}, TwipsPerPixel{}, state);
            // Reached only if paintDiagram returns normally. ADD_FAILURE does not leave the test,
            // so the other case still runs.
            ADD_FAILURE() << "no failure for error " << c.number;
        } catch (const RenderFailure &f) {
            EXPECT_EQ(f.number(), c.number);
        }
    }
}

TEST(Walk, ALongChainIsDrawnWithoutRecursion)
{
    DiagramDocument doc = defaultDiagram();
    // Replaces all the nodes with 30000 default ones. The loop below starts at 2, so node 1 keeps
    // its default parent and every later node hangs on the one before it.
    doc.nodes.assign(30000, DiagramNode{});
    for (int i = 2; i <= 30000; ++i)
        doc.node(i).parent = i - 1;
    RecordingLoader editors;
    // The picture can be tiny because only the recorded editors are checked; they are loaded for
    // nodes outside it too.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    SurfaceState state;
    paintDiagram(painter, doc, RenderMode::EditView, {}, TwipsPerPixel{}, state, &editors);
    EXPECT_EQ(editors.captions.size(), 30000u);
    // The walk goes from the last node to the first even at this depth, where a call per level
    // would need 30000 nested frames.
    EXPECT_EQ(editors.captions.front().tag, "30000S");
    EXPECT_EQ(editors.captions.back().tag, "1S");
}

}  // namespace
}  // namespace zkr
