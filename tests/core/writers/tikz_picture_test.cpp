// The TikZ picture of a diagram: its text, and pdflatex's picture of it against the program's.
#include "diagrams.h"
#include "ink_bounds.h"

#include "core/format/diagram_reader.h"
#include "core/format/file_access.h"
#include "core/format/windows1252.h"
#include "core/model/tree_queries.h"
#include "core/render/geometry.h"
#include "core/render/drawing_crop.h"
#include "core/render/label_probe.h"
#include "core/render/print_image.h"
#include "core/writers/tex_text.h"
#include "core/writers/tikz_picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace zkr {
namespace {

// The character of one Windows-1252 byte, in UTF-8.
std::string windows1252Letter(int byte)
{
    // The result can be longer than one char: bytes above 0x7F become two or three bytes of UTF-8,
    // such as three for the euro sign.
    return windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
}

// text is the UTF-8 input and tex the exact output expected for it. Both point to string literals,
// which outlive the parameterised tests.
struct TexCase {
    const char *text;
    const char *tex;
};

class TexTextTest : public ::testing::TestWithParam<TexCase> {};

TEST_P(TexTextTest, EscapesWhatTeXWouldReadOtherwise)
{
    EXPECT_EQ(texText(GetParam().text), GetParam().tex);
}

// The empty braces after a command end its name, so a following letter is not read as part of it
// and a following space is not swallowed. TeX merges runs of spaces and drops them at the ends, so
// a plain space stands only after a printed character, as in the case with x and y; the others are
// written as a backslash and a space.
INSTANTIATE_TEST_SUITE_P(
    Cases, TexTextTest,
    ::testing::Values(TexCase{"Heads", "Heads"},
                      TexCase{"a&b%c$d#e_f", "a\\&b\\%c\\$d\\#e\\_f"},
                      TexCase{"{x}", "\\{x\\}"},
                      TexCase{"~^\\", "\\textasciitilde{}\\textasciicircum{}\\textbackslash{}"},
                      TexCase{"<|>", "\\textless{}\\textbar{}\\textgreater{}"},
                      TexCase{"caf\xC3\xA9 M\xC3\xBCller Stra\xC3\x9F" "e", "caf\\'{e} M\\\"{u}ller Stra\\ss{}e"},
                      TexCase{"5 \xE2\x82\xAC", "5 \\UseTextSymbol{TS1}{\\texteuro}"},
                      TexCase{"\xC2\xAB" "a\xC2\xBB", "\\UseTextSymbol{T1}{\\guillemetleft}a\\UseTextSymbol{T1}{\\guillemetright}"},
                      TexCase{"a--b", "a-{}-b"},          // no en dash
                      TexCase{" x  y ", "\\ x \\ y\\ "},  // every space kept
                      TexCase{"a\tb\x7F", "ab"},           // control characters print nothing
                      TexCase{"\xE2\x88\x9A" "2", "?2"},   // beyond Windows-1252
                      TexCase{"\xC3", "?"}));              // broken UTF-8

TEST(TexTextTest, EveryWindows1252CharacterBecomesPlainAscii)
{
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const std::string tex = texText(windows1252Letter(byte));
        for (char c : tex)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << byte << ": " << tex;
        // Besides DEL, these are the five byte values that Windows-1252 leaves unassigned. They
        // must give nothing, and each other byte something.
        const bool undefined = byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
                               byte == 0x9D;
        EXPECT_EQ(tex.empty(), undefined) << "byte " << byte;
        // The question mark is what texText puts for a character it cannot express, so from a byte
        // other than 0x3F it would mean a lost character.
        EXPECT_TRUE(tex != "?" || byte == 0x3F) << "byte " << byte;
    }
}

// Builds a node's coordinates in the spelling the writer uses, so that tests can search for them
// as text. Index 0 is the root. The unit is the pixel of 15 twips.
std::string point(const DiagramDocument &doc, int index)
{
    auto n = [](double twips) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", twips / 15);
        std::string s = buffer;
        // Two decimals are always printed, so the trimming stops at the point at the latest and
        // keeps the zeros of whole numbers: 7200 twips give 480.00, then 480. and at last 480,
        // while 1237.5 twips give 82.50 and then 82.5.
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
        return s;
    };
    return "(" + n(nodeX(doc, index)) + "," + n(nodeY(doc, index)) + ")";
}

TEST(TikzPictureTest, CaptionsAndProbabilitiesAreNodesAtTheLayoutsPositions)
{
    DiagramDocument doc = test::coinToss();
    doc.invertHorizontally = true;
    const std::string tex = tikzPicture(doc);

    EXPECT_NE(tex.find("\\useasboundingbox (0,0) rectangle (500,500);"), std::string::npos) << "nominal size";
    EXPECT_NE(tex.find("\\fill (480,"), std::string::npos) << "the mirrored root stands at W - 20 pixels";
    // A caption and the end of its branch must carry the same coordinates, so a mirroring applied
    // to one but not the other would be noticed here.
    for (int i = 1; i <= doc.nodeCount(); ++i) {
        const std::string at = point(doc, i);
        EXPECT_NE(tex.find("\\node[caption] at " + at + " {" + doc.node(i).caption + "};"), std::string::npos) << i;
        EXPECT_NE(tex.find(" -- " + at + ";"), std::string::npos) << "branch into " << i;
    }
    // The fractions of the second level in math mode, on the midpoint of their branches.
    const double midX = (nodeX(doc, 3) + nodeX(doc, 1)) / 2 / 15, midY = (nodeY(doc, 3) + nodeY(doc, 1)) / 2 / 15;
    char mid[64];
    // After rounding to hundredths, %g prints no trailing zeros, which matches the writer's
    // spelling of coordinates.
    std::snprintf(mid, sizeof mid, "(%g,%g)", std::round(midX * 100) / 100, std::round(midY * 100) / 100);
    EXPECT_NE(tex.find(std::string("\\node[probability] at ") + mid + " {$\\displaystyle\\frac{\\mbox{1}}{\\mbox{2}}$};"),
              std::string::npos) << tex;
    // A probability that is not a fraction goes out as plain text, without math mode.
    EXPECT_NE(tex.find("{0.5};"), std::string::npos);
}

TEST(TikzPictureTest, LeavesOutWhatPrintViewDoesNotShow)
{
    DiagramDocument doc = test::coinToss();
    doc.node(1).value = "0";                   // an empty label
    test::setFraction(doc.node(3), "0", "3");        // only the denominator shows
    doc.node(14).dummy = true;                 // a dummy draws no branch
    const std::string shown = tikzPicture(doc);
    EXPECT_EQ(shown.find("{0};"), std::string::npos);
    // The phantom prints nothing but takes the room of a zero, so the bar and the denominator
    // stand where they would with a visible numerator.
    EXPECT_NE(shown.find("\\frac{\\phantom{\\mbox{0}}}{\\mbox{3}}"), std::string::npos);
    EXPECT_EQ(shown.find(" -- " + point(doc, 14) + ";"), std::string::npos);

    doc.captionStyle.hidden = true;
    doc.probabilityStyle.hidden = true;
    const std::string hidden = tikzPicture(doc);
    EXPECT_EQ(hidden.find("\\node"), std::string::npos) << "no labels at all";
    EXPECT_NE(hidden.find("\\fill " + point(doc, 1)), std::string::npos) << "uncovered dots show";
}

TEST(TikzPictureTest, StylesGiveFontColourAndBorders)
{
    DiagramDocument doc = test::coinToss();
    // Of the flags, the first leads to the bold series, the second to the italic shape and the
    // third to the underlining checked below.
    doc.captionStyle.font = FontSpec{"Times New Roman", 12, true, false, true, false, 700};
    doc.captionStyle.colour = 0x00FF8000;  // blue 255, green 128, red 0
    doc.captionStyle.bordered = true;
    doc.probabilityStyle.font = FontSpec{"Courier New", 9, false, true, false, false, 400};
    doc.probabilityStyle.bordered = true;
    const std::string tex = tikzPicture(doc);

    // The line distance is 1.2 times the font size: 12 gives 14.4, and 9 gives 10.8 for the
    // probabilities.
    EXPECT_NE(tex.find("caption/.style={font=\\fontsize{12bp}{14.4bp}\\selectfont\\rmfamily\\bfseries, "
                       "text={rgb,255:red,0;green,128;blue,255}"),
              std::string::npos) << tex;
    EXPECT_NE(tex.find("\\node[caption] at " + point(doc, 1) + " {\\underline{Heads}};"), std::string::npos);
    // In pixels of 1/96 inch, 0.75bp is a border one pixel wide and 2.25bp a distance of three
    // pixels from the text.
    EXPECT_NE(tex.find("fill=white, draw, line width=0.75bp, inner sep=2.25bp}"), std::string::npos) << "boxed captions";
    EXPECT_NE(tex.find("probability/.style={font=\\fontsize{9bp}{10.8bp}\\selectfont\\ttfamily\\itshape,"),
              std::string::npos);
    EXPECT_NE(tex.find("\\draw[ring]"), std::string::npos) << "ringed probabilities";
}

TEST(TikzPictureTest, PathEndsFollowTheLeavesCaptionsAwayFromTheRoot)
{
    DiagramDocument doc = test::coinToss();
    const std::string plain = tikzPicture(doc);
    EXPECT_EQ(plain.find("pathend"), std::string::npos);

    const std::string ends = tikzPicture(doc, PathEnds::Fractions);
    // The search resumes one character after each hit, so all labels are counted. Three tosses
    // have 2 * 2 * 2 = 8 outcomes of 1/8 each.
    int count = 0;
    for (std::size_t at = ends.find("{= 1/8};"); at != std::string::npos; at = ends.find("{= 1/8};", at + 1))
        ++count;
    EXPECT_EQ(count, 8) << "one after every leaf";
    // The label is placed relative to the caption's node, because its width is known only when TeX
    // sets it. For that the caption needs a name, here n14, which it gets in this mode.
    EXPECT_NE(ends.find("\\node[pathend, anchor=west] at ([xshift=3bp]n14.east) {= 1/8};"), std::string::npos) << ends;
    EXPECT_NE(ends.find("\\node[caption] (n14) at "), std::string::npos);

    // In the mirrored tree the captions point left, so the label hangs on the west side, with its
    // own east edge as anchor and a negative shift.
    doc.invertHorizontally = true;
    doc.node(14).caption.clear();
    const std::string mirrored = tikzPicture(doc, PathEnds::Decimals);
    EXPECT_NE(mirrored.find("\\node[pathend, anchor=east] at ([xshift=-3bp]n13.west) {= 0.125};"), std::string::npos)
        << mirrored;
    // Without a caption the label stands beside the dot.
    EXPECT_NE(mirrored.find("\\node[pathend, anchor=east] at ("), std::string::npos);
    // The node without a caption has no named TikZ node, and a reference to an unknown name would
    // stop the compilation.
    EXPECT_EQ(mirrored.find("n14.west"), std::string::npos);
}

TEST(TikzPictureTest, ProbabilitiesStandWhereTheProgramSlidThem)
{
    // The spinner's probabilities hide its captions at their branches' middles.
    const DiagramDocument doc = test::spinnerTwice();
    // The probe gives the positions the program itself would choose; the test compares the text
    // with these instead of with fixed numbers.
    LabelProbe probe(TwipsPerPixel{});
    const LabelLayout layout = probe.layOut(doc);
    const std::vector<NodePoint> at = nodePositions(doc);
    const std::string tex = tikzPicture(doc);
    int moved = 0;
    for (int i = 1; i <= doc.nodeCount(); ++i) {
        const NodePoint c = layout.probabilityCentre(i);
        const NodePoint a = at[std::size_t(i)], b = at[std::size_t(doc.node(i).parent)];
        // Labels left exactly on the middle of the branch say nothing about sliding and are passed
        // over.
        if (c.x == (a.x + b.x) / 2 && c.y == (a.y + b.y) / 2)
            continue;
        ++moved;
        char place[64];
        std::snprintf(place, sizeof place, "at (%g,%g) {", std::round(c.x / 15 * 100) / 100, std::round(c.y / 15 * 100) / 100);
        EXPECT_NE(tex.find(std::string("\\node[probability] ") + place), std::string::npos) << "node " << i << " " << place;
    }
    // Without this the test would pass emptily if the layout no longer moved a label in this
    // diagram.
    EXPECT_GT(moved, 0);
}

// pdflatex and the Poppler tools, or why a test cannot use them.
std::string missingTools()
{
    // Returns the first tool not found; an empty text means that both are there.
    for (const char *tool : {"pdflatex", "pdftoppm"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return std::string(tool) + " is not installed (tools/setup.sh --test installs it)";
    return {};
}

// The page pdflatex makes of the document at 96 dots per inch; a null image after writing the
// log to failure.
QImage compiled(const std::string &tex, const QString &folder, std::string &failure)
{
    QFile file(folder + "/diagram.tex");
    // The comma expression sets failure and then returns a null image, the sign of failure that
    // callers test for. The byte count is compared so that a short write is not handed to
    // pdflatex.
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(tex)) != qint64(tex.size()))
        return failure = "cannot write the .tex file", QImage();
    // Closing flushes the buffer; pdflatex would otherwise read a file that may still be
    // incomplete.
    file.close();
    QProcess latex;
    latex.setWorkingDirectory(folder);
    // With these options an error ends the run with a nonzero exit code instead of waiting for
    // input at a prompt.
    latex.start("pdflatex", {"-interaction=nonstopmode", "-halt-on-error", "diagram.tex"});
    // The tail of the output is kept because the run stops at the first error, which is therefore
    // reported near the end.
    if (!latex.waitForFinished(240000) || latex.exitCode() != 0)
        return failure = latex.readAllStandardOutput().right(3000).toStdString(), QImage();
    QProcess toppm;
    toppm.start("pdftoppm", {"-r", "96", "-png", "-singlefile", folder + "/diagram.pdf", folder + "/page"});
    toppm.waitForFinished(60000);
    // If the page is missing, the load gives a null image, and converting it leaves it null.
    return QImage(folder + "/page.png").convertToFormat(QImage::Format_RGB32);
}

// The horizontal and vertical middle of the ink in a band round a point: for a caption, the
// middle of its text (branch lines reach such a band only under the caption's white box).
std::optional<QPointF> inkMiddle(const QImage &image, QPoint at, int halfWidth, int halfHeight)
{
    // The limits start inverted, so left stays greater than right if no dark pixel is met, and
    // that is reported as nullopt rather than as a middle.
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (int y = at.y() - halfHeight; y <= at.y() + halfHeight; ++y)
        for (int x = at.x() - halfWidth; x <= at.x() + halfWidth; ++x)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (left > right)
        return std::nullopt;
    // Dividing by 2.0 keeps half pixels: ink from 10 to 13 has its middle at 11.5.
    return QPointF((left + right) / 2.0, (top + bottom) / 2.0);
}

// The root's dot and the captions stand at the same place in pdflatex's page as in the
// program's own picture: every caption of the leaves, or with path ends shown (which follow the
// leaves' captions) those of the level above.
void expectSamePlaces(const DiagramDocument &doc, const QImage &page, PathEnds ends = PathEnds::Off)
{
    RenderOptions options;
    options.pathEnds = ends;
    const QImage program = printViewImage(doc, TwipsPerPixel{}, options);
    ASSERT_EQ(page.size(), program.size());
    // The columns may move to make room for path ends, so the positions are taken with the same
    // room as the pictures; otherwise the bands below would miss the captions.
    const std::vector<NodePoint> at = nodePositions(doc, PathEndLabels(doc, ends, TwipsPerPixel{}).room());
    auto pixel = [&](int index) { return QPoint(int(std::lround(at[std::size_t(index)].x / 15)),
                                               int(std::lround(at[std::size_t(index)].y / 15))); };
    EXPECT_LT(qGray(page.pixel(pixel(0))), 128) << "the root's dot";
    EXPECT_LT(qGray(program.pixel(pixel(0))), 128);
    // With path ends on, a leaf's caption and its label lie side by side, and the band would find
    // the middle of both together. The level above has captions alone.
    const int level = deepestLevel(doc) - (ends == PathEnds::Off ? 0 : 1);
    for (int i = 1; i <= doc.nodeCount(); ++i) {
        if (doc.node(i).dummy || doc.node(i).caption.empty() || depthOf(doc, i) != level)
            continue;
        const QPoint leaf = pixel(i);
        // The band reaches 70 pixels to each side and 4 up and down, so it covers 141 by 9 pixels
        // round the node.
        const auto inTex = inkMiddle(page, leaf, 70, 4);
        const auto inProgram = inkMiddle(program, leaf, 70, 4);
        ASSERT_TRUE(inTex && inProgram) << "no caption at leaf " << i;
        // TeX sets the text in its own fonts, so the middles may differ by up to three pixels.
        EXPECT_NEAR(inTex->x(), inProgram->x(), 3) << "leaf " << i;
        EXPECT_NEAR(inTex->y(), inProgram->y(), 3) << "leaf " << i;
    }
}

class TikzCompileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string missing = missingTools();
        // A skip in SetUp() also keeps the test's body from running, so the tests need not ask for
        // the tools themselves.
        if (!missing.empty())
            GTEST_SKIP() << missing;
        ASSERT_TRUE(folder.isValid());
    }
    QTemporaryDir folder;
};

TEST_F(TikzCompileTest, EveryExampleCompilesAndMatchesTheProgramsPicture)
{
    const QStringList examples = QDir(ZKR_EXAMPLES_DIR).entryList({"*.zkr"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(examples.isEmpty());
    for (const QString &name : examples) {
        const FileBytes file = readRegularFile(QString(ZKR_EXAMPLES_DIR "/" + name).toStdString(), kMaxFileBytes);
        ASSERT_TRUE(file.ok()) << name.toStdString();
        const ReadOutcome read = readDiagram(file.bytes, test::defaultDiagram(), TwipsPerPixel{});
        ASSERT_TRUE(read.ok()) << name.toStdString();
        std::string failure;
        // Each example overwrites the files of the one before in the same folder, so they must be
        // compiled one after another.
        const QImage page = compiled(tikzDocument(read.document, name.toStdString()), folder.path(), failure);
        ASSERT_FALSE(page.isNull()) << name.toStdString() << "\n" << failure;
        SCOPED_TRACE(name.toStdString());
        expectSamePlaces(read.document, page);
    }
}

TEST_F(TikzCompileTest, PathEndsCompileAndStandWhereTheProgramPutsTheColumns)
{
    DiagramDocument doc = test::coinToss();
    doc.invertHorizontally = true;
    doc.width = 360 * 15;  // too narrow for the labels in the right margin alone
    // Makes sure that the chosen width really forces the columns to move; with no room needed, the
    // comparison below would not cover the shift.
    ASSERT_GT(PathEndLabels(doc, PathEnds::Decimals, TwipsPerPixel{}).room(), 0);
    std::string failure;
    const QImage page = compiled(tikzDocument(doc, "ends", PathEnds::Decimals), folder.path(), failure);
    ASSERT_FALSE(page.isNull()) << failure;
    expectSamePlaces(doc, page, PathEnds::Decimals);
}

TEST_F(TikzCompileTest, ACroppedDocumentIsAPageOfTheDrawingsSize)
{
    DiagramDocument doc = test::coinToss();
    // 800 by 640 pixels are more than the drawing needs, so there is a margin to crop on both
    // sides.
    doc.width = 800 * 15;
    doc.height = 640 * 15;
    const QImage program = printViewImage(doc, TwipsPerPixel{});
    const QRect crop = printViewCrop(doc, TwipsPerPixel{});
    ASSERT_GT(crop.left(), 0);
    // QRect::right() is the last column inside the rectangle, so 799 would mean that nothing was
    // cut off on the right.
    ASSERT_LT(crop.right(), 799);
    std::string failure;
    // The crop is in pixels while tikzDocument takes its bounds in twips, 15 to a pixel.
    const QRectF bounds(crop.x() * 15.0, crop.y() * 15.0, crop.width() * 15.0, crop.height() * 15.0);
    const QImage page = compiled(tikzDocument(doc, "crop", PathEnds::Off, bounds), folder.path(), failure);
    ASSERT_FALSE(page.isNull()) << failure;
    // Turning the page size from points back to pixels can round by one.
    EXPECT_NEAR(page.width(), crop.width(), 1);
    EXPECT_NEAR(page.height(), crop.height(), 1);
    // The root's dot on the left and the captions above and below stand where they stand in the
    // program's cropped picture (the leaves' captions end where TeX's fonts end them).
    const QRect inTex = test::inkBounds(page, 128);
    // The copy starts at the crop's corner, as the page does, so the edges of the ink can be
    // compared directly.
    const QRect inProgram = test::inkBounds(program.copy(crop), 128);
    EXPECT_NEAR(inTex.left(), inProgram.left(), 3);
    EXPECT_NEAR(inTex.top(), inProgram.top(), 3);
    EXPECT_NEAR(inTex.bottom(), inProgram.bottom(), 3);
}

TEST_F(TikzCompileTest, ThePictureAloneGoesIntoAWorksheetByInput)
{
    const DiagramDocument doc = test::coinToss();
    const QRect crop = printViewCrop(doc, TwipsPerPixel{});
    const QRectF bounds(crop.x() * 15.0, crop.y() * 15.0, crop.width() * 15.0, crop.height() * 15.0);
    QFile picture(folder.path() + "/tree.tex");
    const std::string input = tikzInputFile(doc, "tree.tex", PathEnds::Off, bounds);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray::fromStdString(input));
    // The picture must be flushed to disk before pdflatex reads it through the worksheet.
    picture.close();
    // The worksheet supplies the document class and loads TikZ itself. fix-cm allows TeX's
    // standard fonts at arbitrary sizes, and the empty page style leaves out the page number,
    // which would count as ink below.
    const std::string worksheet = "\\documentclass{article}\n\\usepackage{fix-cm}\n\\usepackage{tikz}\n"
                                  "\\pagestyle{empty}\n\\begin{document}\n\\noindent\\input{tree}\n\n"
                                  "\\end{document}\n";
    std::string failure;
    // compiled() runs pdflatex inside the folder, so the worksheet finds tree.tex by its bare
    // name.
    const QImage page = compiled(worksheet, folder.path(), failure);
    ASSERT_FALSE(page.isNull()) << failure;
    // The whole tree, at its own size, on the worksheet's page (TeX's fonts set the captions a
    // little narrower or wider).
    const QRect inTex = test::inkBounds(page, 128);
    // The uncropped picture serves here, since only the extent of the ink is compared and not its
    // place on the page.
    const QRect inProgram = test::inkBounds(printViewImage(doc, TwipsPerPixel{}), 128);
    EXPECT_NEAR(inTex.height(), inProgram.height(), 3);
    EXPECT_NEAR(inTex.width(), inProgram.width(), inProgram.width() * 0.03);
}

TEST_F(TikzCompileTest, EverySpecialCharacterCompilesInEveryStyle)
{
    // Every printable character of Windows-1252, 25 to a caption, in roman, sans serif and
    // typewriter, upright, bold, italic and both.
    std::vector<std::string> captions(1);
    int letters = 0;
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        const std::string letter = windows1252Letter(byte);
        if (texText(letter).empty())
            continue;
        // The counter is raised between the two tests. The first letter finds 0 but then 1, so no
        // caption is added; the 26th finds 25 and then 26 and begins the second caption.
        if (letters++ % 25 == 0 && letters > 1)
            captions.emplace_back();
        captions.back() += letter;
    }
    const char *faces[] = {"Verdana", "Times New Roman", "Courier New"};
    for (int style = 0; style < 12; ++style) {
        DiagramDocument doc = test::binaryTree(3);  // 8 leaves
        // The style number is taken apart: the remainder by 3 picks the face, each block of three
        // alternates regular and bold, and the upper six are italic. Style 4 is thus Times New
        // Roman, bold and upright; style 11 is also underlined.
        doc.captionStyle.font = FontSpec{faces[style % 3], 9, (style / 3) % 2 == 1, style / 6 == 1, style == 11, false,
                                         (style / 3) % 2 == 1 ? 700 : 400};
        doc.captionStyle.colour = 0x000080FF;
        doc.probabilityStyle.font = doc.captionStyle.font;
        for (int i = 1; i <= doc.nodeCount(); ++i) {
            // The 217 letters fill nine captions, fewer than the tree's 14 nodes below the root,
            // so each caption is used in each style.
            doc.node(i).caption = captions[std::size_t(i) % captions.size()];
            test::setFraction(doc.node(i), "&%", "#_");
        }
        std::string failure;
        const QImage page = compiled(tikzDocument(doc, "special"), folder.path(), failure);
        // Success here means that TeX accepted the text; places are not compared, as the captions
        // are far too long to stand apart.
        ASSERT_FALSE(page.isNull()) << "style " << style << "\n" << failure;
    }
}

}  // namespace
}  // namespace zkr
