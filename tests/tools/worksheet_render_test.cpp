// The versions of an exercise from one marked tree: zkrtool marks the gaps, and the worksheet,
// the answer key and the empty tree are drawn at the same places.
#include "tool_run.h"

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/model/gap_marks.h"
#include "core/render/label_measure.h"
#include "core/render/path_ends.h"
#include "core/render/geometry.h"
#include "core/render/print_image.h"
#include "test_env.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <filesystem>

namespace zkr {
namespace {

namespace fs = std::filesystem;
using test::zkrtool;

// Compares the pictures of one marked tree pixel by pixel. Each test copies the Medical test
// example to its own folder, calls mark to have zkrtool write marked.zkr, and renders versions of
// that file. gapBoxes lays out the same tree in this process to learn which pixels the gaps cover,
// so differences can be told apart as inside or outside a gap. This holds only while its scale and
// path products match what render asks of the tool. The TikZ test compares the text of compiled
// pages instead.
constexpr TwipsPerPixel kTpp{15, 15};

// Counts a pixel as drawn when its grey value is below 160, which takes in the darker part of
// smoothed edges but not pale tints. The tests add the results up as 0 or 1.
bool ink(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// Gives each test a folder named after it and a copy of the example, so that tests do not meet in
// the same files and the shipped example stays as it is.
class WorksheetRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = test::sandboxFolder() + "/worksheet-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        fs::create_directories(folder);
        fs::copy_file(std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr", folder + "medical.zkr");
    }
    void TearDown() override { fs::remove_all(folder); }

    // The medical example with its second-level probabilities, first-level captions and path
    // products marked, by zkrtool.
    void mark()
    {
        // A rule may end in a level: only the second level's probabilities and the first level's
        // captions are marked, while products take no level.
        const test::ToolRun run = zkrtool({"edit", folder + "medical.zkr", folder + "marked.zkr",
                                           "blank:probabilities:2", "blank:captions:1", "blank:products"});
        // A failed ASSERT here ends mark alone; the calling test goes on and fails at reading or
        // rendering marked.zkr.
        ASSERT_EQ(run.code, 0) << run.err;
    }
    // Always asks for the path products, as gapBoxes assumes. Both sides of a comparison get the
    // same pixel format, so that == compares colours only. A picture that cannot be loaded comes
    // back null.
    QImage render(const std::string &version, const std::string &in = "marked.zkr")
    {
        const std::string out = folder + version + ".png";
        const test::ToolRun run = zkrtool({"render", "--products", "--version", version, folder + in, out});
        EXPECT_EQ(run.code, 0) << run.err;
        return QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32);
    }
    DiagramDocument read(const std::string &name)
    {
        ReadOutcome in = readDiagramFile(folder + name, emptyDocument(kTpp), kTpp);
        EXPECT_TRUE(in.ok());
        return in.document;
    }

    // Ends in a slash, so file names are appended directly.
    std::string folder;
};

// The pixels each gap covers in the print view: the box the key paints behind the label.
std::vector<QRect> gapBoxes(const DiagramDocument &doc)
{
    // One pixel is enough, as the device only serves to measure text. Its resolution matters: 3780
    // dots per metre is 96 per inch, which agrees with 15 twips per pixel, as an inch has 1440
    // twips.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    QPainter painter(&device);
    SurfaceState state;
    PaintSurface surface(painter, state, kTpp);
    LabelMeasure measure(surface, doc);
    const PathEndLabels ends(doc, PathEnds::Fractions, kTpp);
    // The positions allow for the room that the path products take. Without it the boxes would not
    // lie where a picture rendered with --products has them.
    const std::vector<NodePoint> at = nodePositions(doc, ends.room());
    std::vector<QRect> boxes;
    // QRect includes both of its corner points, while a box's right and bottom edges lie just past
    // it, hence the -1. Edges at pixels 10 and 30 give the columns 10 to 29.
    auto add = [&](const LabelBox &box) {
        boxes.push_back(QRect(QPoint(surface.px(box.left), surface.py(box.top)),
                              QPoint(surface.px(box.right) - 1, surface.py(box.bottom) - 1)));
    };
    for (int i = 1; i <= doc.nodeCount(); ++i) {
        const DiagramNode &node = doc.node(i);
        const NodePoint p = at[std::size_t(i)];
        if (hasGap(node, GapCaption))
            add(measure.caption(QString::fromStdString(node.caption), p.x, p.y).painted);
        if (hasGap(node, GapProbability)) {
            // A probability is placed at the middle of the branch, halfway between the node and
            // its parent.
            const NodePoint q = at[std::size_t(node.parent)];
            add(measure.probability(node, (p.x + q.x) / 2, (p.y + q.y) / 2).painted);
        }
        if (hasGap(node, GapProduct)) {
            const QString caption = QString::fromStdString(node.caption);
            // The product's place depends on the caption it follows, so the caption is passed even
            // when only the product is a gap.
            add(measure.pathEnd(ends.text(i), &caption, false, p.x, p.y));
        }
    }
    return boxes;
}

TEST_F(WorksheetRender, MarksAreWrittenByRulesAndTakenAwayAgain)
{
    mark();
    const DiagramDocument marked = read("marked.zkr");
    // Entry i - 1 belongs to node i, as nodes count from 1. Nodes 1 and 2 are the first level and
    // 3 to 6 the second; the rules leave 7 to 10 without marks.
    const unsigned expected[] = {GapCaption, GapCaption, GapProbability | GapProduct, GapProbability | GapProduct,
                                 GapProbability | GapProduct, GapProbability | GapProduct, 0, 0, 0, 0};
    ASSERT_EQ(marked.nodeCount(), 10);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(marked.node(i).gaps, expected[i - 1]) << i;

    // Rules without a level take marks away on every level, and a bare number names a single node.
    // Together they must give back the whole original document, not just empty gap fields.
    const test::ToolRun undo = zkrtool({"edit", folder + "marked.zkr", folder + "plain.zkr", "unblank:products",
                                        "unblank:probabilities", "unblank:1", "unblank:2"});
    ASSERT_EQ(undo.code, 0) << undo.err;
    EXPECT_EQ(read("plain.zkr"), read("medical.zkr"));
    EXPECT_EQ(test::zkrtool({"edit", folder + "medical.zkr", folder + "x.zkr", "blank:9"}).code, 1);  // a dummy
    // An unknown rule is a usage error with code 2, while blanking a dummy is understood but
    // refused with code 1. Both aim at x.zkr, so one check at the end shows that neither wrote it.
    const test::ToolRun bad = zkrtool({"edit", folder + "medical.zkr", folder + "x.zkr", "blank:levels"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("not a gap rule"), std::string::npos) << bad.err;
    EXPECT_FALSE(fs::exists(folder + "x.zkr"));
}

TEST_F(WorksheetRender, WorksheetAndKeyDifferOnlyInTheGapsWhichAreEmptyBoxes)
{
    mark();
    const QImage key = render("key");
    const QImage worksheet = render("worksheet");
    ASSERT_FALSE(key.isNull());
    // The sizes must agree before the loops below read both pictures at the same coordinates.
    ASSERT_EQ(worksheet.size(), key.size());
    // The key of the marked tree is the picture of the tree without marks: every label shown.
    EXPECT_EQ(key, render("key", "medical.zkr"));

    const std::vector<QRect> gaps = gapBoxes(read("marked.zkr"));
    ASSERT_EQ(gaps.size(), 10u);  // 2 captions, 4 probabilities, 4 products
    int differing = 0;
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x) {
            // Inside a gap the versions are meant to differ, so those pixels are left to the next
            // loop. Everywhere else even a slight change of colour counts.
            const bool inGap = std::any_of(gaps.begin(), gaps.end(), [&](const QRect &r) { return r.contains(x, y); });
            if (!inGap && key.pixel(x, y) != worksheet.pixel(x, y))
                ++differing;
        }
    EXPECT_EQ(differing, 0) << "pixels outside the gaps that moved between the versions";

    for (const QRect &gap : gaps) {
        SCOPED_TRACE(testing::Message() << gap.x() << "," << gap.y() << " " << gap.width() << "x" << gap.height());
        int keyInk = 0, sheetInside = 0, edge = 0, edgeInk = 0;
        for (int y = gap.top(); y <= gap.bottom(); ++y)
            for (int x = gap.left(); x <= gap.right(); ++x) {
                // The outermost ring of pixels is the outline and the rest is the inside. In a box
                // of 20 by 10 pixels that is 56 edge pixels and 144 inside.
                const bool onEdge = x == gap.left() || x == gap.right() || y == gap.top() || y == gap.bottom();
                keyInk += ink(key.pixel(x, y));
                if (onEdge) {
                    ++edge;
                    edgeInk += ink(worksheet.pixel(x, y));
                } else {
                    sheetInside += ink(worksheet.pixel(x, y));
                }
            }
        EXPECT_GT(keyInk, 5) << "the key shows the label";
        // This also fails when a branch or the outline of another gap runs through the box.
        EXPECT_EQ(sheetInside, 0) << "the worksheet's box is empty";
        EXPECT_EQ(edgeInk, edge) << "and outlined all round";
    }
}

TEST_F(WorksheetRender, DottedGapsAndTheEmptyTreeKeepTheLinesInPlace)
{
    mark();
    const QImage key = render("key");
    // The empty tree is the key of the same tree with every label cleared.
    DiagramDocument cleared = read("marked.zkr");
    // Keeps only what gives the tree its shape. Captions, values and gap marks all go back to
    // their defaults.
    for (DiagramNode &node : cleared.nodes)
        node = DiagramNode{.parent = node.parent, .dummy = node.dummy};
    ASSERT_FALSE(saveDiagramFile(folder + "cleared.zkr", cleared, kTpp));
    const QImage empty = render("empty");
    EXPECT_EQ(empty, render("key", "cleared.zkr"));

    // With captions the empty tree keeps them where the key has them.
    const QImage captions = render("empty-captions");
    const DiagramDocument doc = read("marked.zkr");
    int captionInk = 0, differs = 0;
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x)
            if (ink(captions.pixel(x, y)) && !ink(empty.pixel(x, y))) {
                // Ink that appears only when captions are asked for must be caption ink, and each
                // such pixel must have the very same colour in the key.
                ++captionInk;
                differs += key.pixel(x, y) != captions.pixel(x, y);
            }
    // Without a minimum, the next check would pass on a picture with no captions at all.
    EXPECT_GT(captionInk, 200);
    EXPECT_EQ(differs, 0) << "caption pixels of the empty tree that the key does not have";

    const std::string out = folder + "dotted.png";
    ASSERT_EQ(zkrtool({"render", "--products", "--gap-lines", "--version", "worksheet", folder + "marked.zkr", out}).code, 0);
    const QImage dotted = QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32);
    for (const QRect &gap : gapBoxes(doc)) {
        int above = 0, foot = 0;
        for (int x = gap.left(); x <= gap.right(); ++x) {
            foot += ink(dotted.pixel(x, gap.bottom()));
            // Stops one row short of the foot, so the rows above must be free of ink while the
            // last one carries the line. Since it is dotted, a third is enough: 10 dark pixels for
            // a gap 30 wide.
            for (int y = gap.top(); y < gap.bottom(); ++y)
                above += ink(dotted.pixel(x, y));
        }
        EXPECT_EQ(above, 0);
        EXPECT_GE(foot, gap.width() / 3) << "a dotted line along the gap's foot";
    }
    EXPECT_EQ(zkrtool({"render", "--version", "answers", folder + "marked.zkr", out}).code, 2);
}

// pdflatex compiles the TikZ worksheet; its text has the given labels and none of the gaps.
TEST_F(WorksheetRender, TikzWorksheetCompilesWithTheGapsLeftOut)
{
    for (const char *tool : {"pdflatex", "pdftotext"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    mark();
    // Renders a version to TikZ, compiles it and returns the page's text. LaTeX runs inside the
    // folder, so the PDF lands beside its source, and the "-" makes pdftotext print to its
    // standard output.
    auto text = [&](const std::string &version) {
        const std::string tex = folder + version + ".tex";
        EXPECT_EQ(zkrtool({"render", "--products", "--version", version, folder + "marked.zkr", tex}).code, 0);
        QProcess latex;
        latex.setWorkingDirectory(QString::fromStdString(folder));
        // These options keep LaTeX from waiting for input and make it exit with an error at the
        // first fault.
        latex.start("pdflatex", {"-interaction=nonstopmode", "-halt-on-error", QString::fromStdString(version + ".tex")});
        latex.waitForFinished(120000);
        EXPECT_EQ(latex.exitCode(), 0) << latex.readAllStandardOutput().toStdString();
        QProcess pdftotext;
        pdftotext.start("pdftotext", {QString::fromStdString(folder + version + ".pdf"), "-"});
        pdftotext.waitForFinished(60000);
        return pdftotext.readAllStandardOutput().toStdString();
    };
    const std::string key = text("key");
    const std::string sheet = text("worksheet");
    for (const char *label : {"Disease", "No disease", "0.9", "0.95", "0.01", "0.99", "Test positive"})
        EXPECT_NE(key.find(label), std::string::npos) << label;
    for (const char *given : {"0.01", "0.99", "Test positive", "Test negative"})
        EXPECT_NE(sheet.find(given), std::string::npos) << given;
    // The search heeds case, so the "disease" of another caption would not count as "Disease". 0.1
    // is sought with its line end, so that a longer number beginning with 0.1 is no match.
    for (const char *gap : {"Disease", "0.95", "0.05", "0.1\n", "9/1000"})
        EXPECT_EQ(sheet.find(gap), std::string::npos) << gap;
}

TEST_F(WorksheetRender, EveryVersionCropsToItsKeyAndTheEmptyTreeShowsNoCounts)
{
    mark();
    // The empty tree's own ink ends at the leaves; cropped, it still covers the key's captions
    // and path products, so the sheet overlays its key.
    auto cropped = [&](const std::string &version, const std::string &ext) {
        const std::string out = folder + "crop-" + version + ext;
        const test::ToolRun run =
            zkrtool({"render", "--crop", "--products", "--version", version, folder + "marked.zkr", out});
        EXPECT_EQ(run.code, 0) << run.err;
        return out;
    };
    const QSize key = QImage(QString::fromStdString(cropped("key", ".png"))).size();
    ASSERT_FALSE(key.isEmpty());
    EXPECT_LT(key.width(), 500) << "cropped at all";
    // Returns the opening svg tag without its closing bracket. Comparing that text compares the
    // declared size without looking at the drawing.
    auto svgSize = [](const std::string &path) {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        const qsizetype at = svg.indexOf("<svg");
        return svg.mid(at, svg.indexOf('>', at) - at);
    };
    const QByteArray keySvg = svgSize(cropped("key", ".svg"));
    for (const char *version : {"worksheet", "empty", "empty-captions"}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(QImage(QString::fromStdString(cropped(version, ".png"))).size(), key);
        EXPECT_EQ(svgSize(cropped(version, ".svg")), keySvg);
    }

    const std::string counted = folder + "counted.png", plain = folder + "plain.png";
    ASSERT_EQ(zkrtool({"render", "--counts", "1000", "--version", "empty", folder + "marked.zkr", counted}).code, 0);
    ASSERT_EQ(zkrtool({"render", "--version", "empty", folder + "marked.zkr", plain}).code, 0);
    // Counts must neither be drawn on the empty tree nor shift its lines.
    EXPECT_EQ(QImage(QString::fromStdString(counted)), QImage(QString::fromStdString(plain)));
    // The key does show them.
    ASSERT_EQ(zkrtool({"render", "--counts", "1000", folder + "marked.zkr", counted}).code, 0);
    ASSERT_EQ(zkrtool({"render", folder + "marked.zkr", plain}).code, 0);
    // Shows that --counts has an effect at all; otherwise the equality above would prove nothing.
    EXPECT_NE(QImage(QString::fromStdString(counted)), QImage(QString::fromStdString(plain)));
}

}  // namespace
}  // namespace zkr
