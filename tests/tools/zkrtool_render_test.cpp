// zkrtool render as a process, on files written by the program's writer and on files the
// reader rejects.
#include "diagrams.h"
#include "ink_bounds.h"

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/render/fit_size.h"
#include "core/render/label_probe.h"
#include "core/render/print_image.h"
#include "small_file_system.h"
#include "test_env.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zkr {
namespace {

namespace fs = std::filesystem;

// Runs the built zkrtool as a separate process and compares the files it writes with what the
// renderer draws inside the test. A typical test saves a diagram to its own folder, renders it
// through the command line, and loads the result next to an image from printViewImage. The options
// given to that function must mirror the command's, or the two pictures differ for no fault of the
// tool. Refusals are checked by exit code, by message and by the absence of an output file.
constexpr TwipsPerPixel kTool{15, 15};

// What a finished process leaves behind. The code is -1 when it did not exit normally, so a crash
// cannot be mistaken for one of the tool's own codes.
struct ToolRun {
    int code;
    QByteArray out;
    QByteArray err;
};

// Starts the program without a shell, so the spaces in example file names need no quoting. It
// waits at most a minute and then collects both streams.
ToolRun zkrtool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(ZKRTOOL_PATH), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Gives each test an empty folder named after it and removes it afterwards.
class ZkrtoolRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = test::sandboxFolder() + "/render-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // For command arguments and Qt's classes. Calls into the library use folder + name directly,
    // which is the same place.
    QString path(const std::string &name) const { return QString::fromStdString(folder + name); }

    std::string folder;
};

TEST_F(ZkrtoolRender, WritesThePrintViewInEveryFormat)
{
    DiagramDocument doc = test::coinToss();
    // Sizes are stored in twips, so this is 640 by 480 pixels at 15 twips each.
    doc.width = 640 * 15;
    doc.height = 480 * 15;
    ASSERT_FALSE(saveDiagramFile(folder + "coin.zkr", doc, kTool));
    const QImage expected = printViewImage(doc, kTool);

    // The start holds the bytes or text each format opens with. Only the lossless pixel formats
    // are marked exact, as JPEG changes colours and the others hold no plain grid of pixels.
    struct Case { const char *name; const char *start; bool exact; };
    // One name is in capitals, so the choice of format must not depend on the case of the ending.
    const Case cases[] = {
        {"coin.png", "\x89PNG", true},
        {"COIN.BMP", "BM", true},
        {"coin.jpg", "\xFF\xD8", false},
        {"coin.svg", "<?xml", false},
        {"coin.pdf", "%PDF", false},
        {"coin.tex", "% coin.tex", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = zkrtool({"render", path("coin.zkr"), path(c.name)});
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.err, "");
        QFile written(path(c.name));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        EXPECT_TRUE(bytes.startsWith(c.start));
        if (c.exact) {
            // PNG and BMP may load in different pixel formats, and the conversion lets == compare
            // the colours themselves.
            const QImage read = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(read, expected) << "the renderer's print view, pixel for pixel";
        }
    }
    QImage jpeg(path("coin.jpg"));
    EXPECT_EQ(jpeg.size(), QSize(640, 480));
    // Line art compresses: a PNG near the size of the raw pixels is stored uncompressed.
    EXPECT_LT(QFile(path("coin.png")).size(), 640 * 480 * 3 / 20);
}

// The tool starts its drawing from the captions' font; labels in other faces, sizes and styles
// (and their products and counts, measured in both) still come out as the program draws them.
TEST_F(ZkrtoolRender, LabelsInTwoFontsDrawAsTheProgramDrawsThem)
{
    DiagramDocument doc = test::coinToss();
    doc.captionStyle.font = FontSpec{.face = "DejaVu Serif", .size = 11, .bold = true, .weight = 700};
    doc.probabilityStyle.font = FontSpec{.face = "Verdana", .size = 7, .italic = true};
    ASSERT_FALSE(saveDiagramFile(folder + "fonts.zkr", doc, kTool));
    // These fields stand for --products and --counts 1000 in the command below; both sides must
    // ask for the same labels.
    RenderOptions products;
    products.pathEnds = PathEnds::Fractions;
    products.countsOutOf = 1000;
    const QImage expected = printViewImage(doc, kTool, products);

    const ToolRun run =
        zkrtool({"render", "--products", "--counts", "1000", path("fonts.zkr"), path("fonts.png")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(path("fonts.png")).convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(ZkrtoolRender, ScaleDrawsTheSamePictureInFinerPixels)
{
    const DiagramDocument doc = test::coinToss();
    ASSERT_FALSE(saveDiagramFile(folder + "coin.zkr", doc, kTool));
    const QImage nominal = printViewImage(doc, kTool);

    const ToolRun run = zkrtool({"render", "--scale", "3", path("coin.zkr"), path("big.png")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage big = QImage(path("big.png")).convertToFormat(QImage::Format_RGB32);
    // Three times the nominal 500 by 500 pixels.
    ASSERT_EQ(big.size(), QSize(1500, 1500));
    // Three times the pixels at three times the density leave the printed size unchanged.
    EXPECT_EQ(big.dotsPerMeterX(), 3 * nominal.dotsPerMeterX()) << "the same size on paper";
    // Where the nominal picture is dark, the larger one is dark in the middle of the same spot.
    int dark = 0, found = 0;
    for (int y = 0; y < nominal.height(); ++y)
        for (int x = 0; x < nominal.width(); ++x)
            if (qGray(nominal.pixel(x, y)) < 96) {
                ++dark;
                bool near = false;
                // Each nominal pixel corresponds to a block of 3 by 3: (10, 20) is looked for in
                // columns 30 to 32 and rows 60 to 62. The limit of 160 is looser than the 96
                // above, since finer smoothing may leave a thin stroke paler.
                for (int dy = 0; dy < 3 && !near; ++dy)
                    for (int dx = 0; dx < 3 && !near; ++dx)
                        near = qGray(big.pixel(3 * x + dx, 3 * y + dy)) < 160;
                found += near;
            }
    // Rules out an almost blank picture and a division by zero in the next line.
    ASSERT_GT(dark, 1000);
    EXPECT_GT(double(found) / dark, 0.95);

    struct Rejected { QStringList args; const char *says; };
    const Rejected rejected[] = {
        {{"--scale", "0"}, "from 1 to 8"},
        {{"--scale", "9"}, "from 1 to 8"},
        {{"--scale", "2.5"}, "from 1 to 8"},
        {{"--scale", "x"}, "from 1 to 8"},
    };
    for (const Rejected &r : rejected) {
        // The refused arguments share one output name, so a single check at the end shows that
        // none of them wrote a picture.
        const ToolRun bad = zkrtool(QStringList{"render"} + r.args + QStringList{path("coin.zkr"), path("bad.png")});
        EXPECT_EQ(bad.code, 2) << r.args.join(' ').toStdString();
        EXPECT_NE(bad.err.indexOf(r.says), -1) << bad.err.toStdString();
    }
    // The factor 2 is within range here; it is the .svg ending that makes the command fail.
    const ToolRun vector = zkrtool({"render", "--scale", "2", path("coin.zkr"), path("bad.svg")});
    EXPECT_EQ(vector.code, 2);
    EXPECT_NE(vector.err.indexOf("vector files keep their size"), -1) << vector.err.toStdString();
    EXPECT_FALSE(fs::exists(folder + "bad.png") || fs::exists(folder + "bad.svg"));
}

TEST_F(ZkrtoolRender, CountsOutOfNAreDrawnInThePictureAndTheTikz)
{
    const std::string medical = std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr";
    const ReadOutcome in = readDiagramFile(medical, emptyDocument(kTool), kTool);
    ASSERT_TRUE(in.ok());
    RenderOptions counts;
    counts.countsOutOf = 1000;
    const ToolRun run = zkrtool({"render", "--counts", "1000", QString::fromStdString(medical), path("med.png")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage read = QImage(path("med.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(read, printViewImage(in.document, kTool, counts));
    // The picture without counts must differ, or the equality above would hold even if both sides
    // ignored the option.
    EXPECT_NE(read, printViewImage(in.document, kTool));

    ASSERT_EQ(zkrtool({"render", "--counts", "1000", QString::fromStdString(medical), path("med.tex")}).code, 0);
    std::ifstream tex(folder + "med.tex");
    const std::string text((std::istreambuf_iterator<char>(tex)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\\node[count] at "), std::string::npos);
    // The counts follow the branches from 1000: 990 is 0.99 of it, 49.5 and 940.5 are 0.05 and
    // 0.95 of 990, and 9 is 0.9 of the remaining 10. The braces keep {9}; from matching inside a
    // longer number.
    for (const char *label : {"{1000};", "{990};", "{49.5*};", "{940.5*};", "{9};"})
        EXPECT_NE(text.find(label), std::string::npos) << label;

    for (const char *bad : {"0", "1000000001", "ten"}) {
        const ToolRun refused = zkrtool({"render", "--counts", bad, QString::fromStdString(medical), path("bad.png")});
        EXPECT_EQ(refused.code, 2) << bad;
        EXPECT_NE(refused.err.indexOf("N must be a whole number from 1 to 1000000000"), -1) << refused.err.toStdString();
    }
    EXPECT_FALSE(fs::exists(folder + "bad.png"));
}

TEST_F(ZkrtoolRender, FullDiskFailsInEveryFormatAndKeepsTheOldFile)
{
    test::SmallFileSystem disk(folder + "full");
    // Where the small file system cannot be mounted, the test is skipped with the reason instead
    // of failing.
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    // The source diagram lies outside the small file system, so only the output meets the full
    // disk.
    ASSERT_FALSE(saveDiagramFile(folder + "coin.zkr", test::coinToss(), kTool));
    const char *const formats[] = {"png", "bmp", "jpg", "svg", "pdf", "tex"};
    const QByteArray old("the picture that was there before");
    for (const char *format : formats) {
        QFile file(QString::fromStdString(disk.folder() + "old." + format));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // The old files have to be written before this call, as there is no room for them afterwards.
    disk.fill();

    for (const char *format : formats) {
        // Each format is tried on a name that does not exist yet and on one that does.
        for (const std::string name : {"new.", "old."}) {
            SCOPED_TRACE(name + format);
            const std::string target = disk.folder() + name + format;
            const ToolRun run = zkrtool({"render", path("coin.zkr"), QString::fromStdString(target)});
            EXPECT_EQ(run.code, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(run.err.startsWith("zkrtool render: ")) << run.err.toStdString();
            // The message must end with the system's own text for a full disk, so the cause has to
            // survive from the failed write to the user.
            EXPECT_TRUE(run.err.endsWith(QByteArray(std::strerror(ENOSPC)) + "\n")) << run.err.toStdString();
            if (name == "old.") {
                QFile kept(QString::fromStdString(target));
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                // The old picture must survive byte for byte, so a writer may not cut the target
                // short before the new content is complete.
                EXPECT_EQ(kept.readAll(), old);
            } else {
                EXPECT_FALSE(fs::exists(target));
            }
        }
    }
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(disk.folder()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted first. The exact list
    // also shows that no temporary file stays behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"filler", "old.bmp", "old.jpg", "old.pdf", "old.png", "old.svg", "old.tex"}));
}

TEST_F(ZkrtoolRender, RejectedFilesGiveTheReadersTextAndNoPicture)
{
    // The unnamed stream is closed at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(folder + "letter.zkr", std::ios::binary) << "Dear reader,\r\nnot a diagram.\r\n";
    ASSERT_FALSE(saveDiagramFile(folder + "coin.zkr", test::coinToss(), kTool));
    std::ifstream in(folder + "coin.zkr", std::ios::binary);
    const std::string valid((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A real diagram broken off just past the middle: it begins correctly, unlike the letter, and
    // fails later in the reading.
    std::ofstream(folder + "cut.zkr", std::ios::binary) << valid.substr(0, valid.size() / 2 + 1);

    for (const char *name : {"letter.zkr", "cut.zkr"}) {
        SCOPED_TRACE(name);
        const ReadOutcome outcome = readDiagramFile(folder + name, test::defaultDiagram(), kTool);
        ASSERT_FALSE(outcome.ok());
        const ToolRun run = zkrtool({"render", path(name), path("out.png")});
        EXPECT_NE(run.code, 0);
        // The tool must print the reader's description and a newline, with nothing before or
        // after. Reading the file here first supplies the text to expect.
        EXPECT_EQ(run.err.toStdString(), std::string(readProblemReport(outcome.problem).description) + "\n");
        EXPECT_FALSE(fs::exists(folder + "out.png"));
    }

    const ToolRun missing = zkrtool({"render", path("nowhere.zkr"), path("out.png")});
    EXPECT_NE(missing.code, 0);
    EXPECT_NE(missing.err.indexOf("does not exist"), -1);
    // Only the last ending counts, so out.png.txt is refused as well as an unknown ending and
    // none.
    for (const char *name : {"out.gif", "out", "out.png.txt"}) {
        const ToolRun other = zkrtool({"render", path("coin.zkr"), path(name)});
        EXPECT_NE(other.code, 0) << name;
        EXPECT_EQ(other.err.toStdString(), "zkrtool render: The output name must end in .png, .bmp, .jpg, .svg, .pdf or .tex: " +
                                               folder + name + "\n");
        EXPECT_FALSE(fs::exists(folder + name));
    }

    const ToolRun usage = zkrtool({"render", path("nowhere.zkr")});
    // The missing output name is reported as a usage error although the input does not exist
    // either, so the arguments are checked first.
    EXPECT_EQ(usage.code, 2);
    EXPECT_TRUE(usage.err.startsWith("usage: zkrtool render"));
}

// The labels' places read from the picture that zkrtool writes, apart from the renderer's own
// account of them: captions are painted blue and probabilities red, so each pixel tells whose
// it is. After "fit", every red pixel lies in a probability's box and in no caption's, every
// blue one in a caption's box and in no probability's, and every label's box holds its ink.
TEST_F(ZkrtoolRender, AfterFitThePicturesLabelsLieApartInTheirOwnBoxes)
{
    DiagramDocument doc = test::spinnerTwice();
    doc.node(2).caption = "Blue on the first spin";
    doc.node(3).caption = "Green on the first spin";
    // Long captions in a picture only 440 pixels wide make the labels collide.
    doc.width = 440 * 15;
    doc.captionStyle.colour = 0xFF0000;      // blue, as 0x00BBGGRR
    doc.probabilityStyle.colour = 0x0000FF;  // red
    ASSERT_FALSE(saveDiagramFile(folder + "spinner.zkr", doc, kTool));
    LabelProbe probe(kTool);
    // Without a collision at the start, the empty list after the fit would prove nothing.
    ASSERT_FALSE(probe.crowded(doc).empty()) << "the labels collide at the start";

    const ToolRun fit = zkrtool({"edit", path("spinner.zkr"), path("fitted.zkr"), "fit"});
    ASSERT_EQ(fit.code, 0) << fit.err.toStdString();
    const ReadOutcome fitted = readDiagramFile(folder + "fitted.zkr", test::defaultDiagram(), kTool);
    ASSERT_TRUE(fitted.ok());
    // The same calculation is made here from the unfitted document, and the size the tool stored
    // must equal it. It is in pixels, so it is multiplied by 15 to compare with the file.
    const std::optional<PixelSize> size = fitSizeToLabels(doc, kTool, {10000, 10000});
    ASSERT_TRUE(size);
    EXPECT_EQ(fitted.document.width, size->width * 15);
    EXPECT_EQ(fitted.document.height, size->height * 15);
    const std::vector<PlacedLabel> crowded = probe.crowded(fitted.document);
    EXPECT_TRUE(crowded.empty());

    ASSERT_EQ(zkrtool({"render", path("fitted.zkr"), path("fitted.png")}).code, 0);
    const QImage picture = QImage(path("fitted.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(size->width, size->height));

    const std::vector<PlacedLabel> labels = probe.layOut(fitted.document).labels();
    // A pixel belongs to a box when its centre lies in it, give or take the half pixel that
    // rounding to whole pixels may move an edge.
    auto inside = [](const LabelBox &b, int x, int y) {
        // Pixel 6 covers the twips 90 to 105 and has its centre at 97.5. For a box whose left edge
        // is at 100 it still counts, as 97.5 is not below 92.5, but pixel 5 at 82.5 does not.
        const double cx = x * 15 + 7.5, cy = y * 15 + 7.5;
        return b.left - 7.5 <= cx && cx <= b.right + 7.5 && b.top - 7.5 <= cy && cy <= b.bottom + 7.5;
    };
    // Counts the boxes of one kind round a pixel. The answer should be 1 for the pixel's own kind;
    // 2 means that two such boxes overlap, and 0 that the ink strayed.
    auto owner = [&](int x, int y, PlacedLabel::Kind kind) {
        int count = 0;
        for (const PlacedLabel &l : labels)
            count += l.kind == kind && inside(l.box, x, y) ? 1 : 0;
        return count;
    };
    // One channel must lead both others by more than 60. That leaves out black, grey and the
    // palest smoothed edges: (255, 180, 180) is red, (255, 210, 210) is not.
    auto reddish = [](QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; };
    auto bluish = [](QRgb c) { return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60; };
    std::vector<int> ink(labels.size(), 0);
    int strayRed = 0, strayBlue = 0, red = 0, blue = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            if (reddish(c)) {
                ++red;
                strayRed += owner(x, y, PlacedLabel::Probability) != 1 || owner(x, y, PlacedLabel::Caption) != 0;
            } else if (bluish(c)) {
                ++blue;
                strayBlue += owner(x, y, PlacedLabel::Caption) != 1 || owner(x, y, PlacedLabel::Probability) != 0;
            } else {
                // Lines and background are neither red nor blue, so they must not be credited to a
                // label whose box they cross.
                continue;
            }
            for (std::size_t i = 0; i < labels.size(); ++i)
                ink[i] += inside(labels[i].box, x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
    EXPECT_EQ(strayRed, 0) << "red pixels outside a probability's box or inside a caption's";
    EXPECT_EQ(strayBlue, 0) << "blue pixels outside a caption's box or inside a probability's";
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].kind != PlacedLabel::RootDot)
            EXPECT_GT(ink[i], 0) << "no ink in the box of node " << labels[i].node;
}


TEST_F(ZkrtoolRender, CropKeepsTheDrawingAndAMarginInEveryFormat)
{
    DiagramDocument doc = test::coinToss();
    doc.width = 900 * 15;  // far more room than the tree takes
    doc.height = 700 * 15;
    ASSERT_FALSE(saveDiagramFile(folder + "coin.zkr", doc, kTool));

    // At 2x: the whole picture's part round its ink with 16 pixels (8 at the nominal size) to spare.
    ASSERT_EQ(zkrtool({"render", "--scale", "2", path("coin.zkr"), path("whole.png")}).code, 0);
    const QImage whole = QImage(path("whole.png")).convertToFormat(QImage::Format_RGB32);
    const QRect ink = test::inkBounds(whole);
    ASSERT_TRUE(ink.isValid());
    // The ink and its margins must be smaller than the picture in both directions, or cropping
    // would have nothing to remove.
    ASSERT_LT(ink.width() + 32, whole.width());
    ASSERT_LT(ink.height() + 32, whole.height());
    const ToolRun run = zkrtool({"render", "--crop", "--scale", "2", path("coin.zkr"), path("crop.png")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage cropped = QImage(path("crop.png")).convertToFormat(QImage::Format_RGB32);
    // The margin is clipped at the picture's edge: ink that began at column 5 would keep the
    // columns from 0 and not from -11.
    const QRect kept = ink.adjusted(-16, -16, 16, 16).intersected(whole.rect());
    EXPECT_EQ(cropped.size(), kept.size());
    EXPECT_EQ(cropped, whole.copy(kept)) << "the same pixels, only the empty margins gone";
    EXPECT_EQ(cropped.dotsPerMeterX(), whole.dotsPerMeterX());

    // The other formats keep the same part of the diagram area.
    const QRect nominal = test::inkBounds(printViewImage(doc, kTool)).adjusted(-8, -8, 8, 8);
    for (const char *name : {"crop.bmp", "crop.jpg", "crop.svg", "crop.pdf", "crop.tex"}) {
        const ToolRun other = zkrtool({"render", "--crop", path("coin.zkr"), path(name)});
        EXPECT_EQ(other.code, 0) << name << other.err.toStdString();
    }
    EXPECT_EQ(QImage(path("crop.bmp")).size(), nominal.size());
    EXPECT_EQ(QImage(path("crop.jpg")).size(), nominal.size());
    QFile svg(path("crop.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_NE(svg.readAll().indexOf(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(nominal.width()).arg(nominal.height()).toUtf8()), -1);
    QProcess info;
    info.start("pdfinfo", {path("crop.pdf")});
    // When pdfinfo is not installed the wait returns false and only the page size goes unchecked.
    if (info.waitForFinished(60000)) {
        // Whole points: the page is within a point of the crop.
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpressionMatch size = QRegularExpression("Page size: *([0-9.]+) x ([0-9.]+) pts").match(pages);
        ASSERT_TRUE(size.hasMatch()) << pages.toStdString();
        // A pixel is 1/96 inch and a point 1/72, so 400 pixels become 300 points.
        EXPECT_NEAR(size.captured(1).toDouble(), nominal.width() * 0.75, 1);
        EXPECT_NEAR(size.captured(2).toDouble(), nominal.height() * 0.75, 1);
    }
    QFile tex(path("crop.tex"));
    ASSERT_TRUE(tex.open(QIODevice::ReadOnly));
    // The TikZ picture keeps the diagram's own coordinates, so the box starts at the crop's corner
    // and not at zero. The far corner adds the width to the left edge because QRect's right() lies
    // one pixel short of it.
    const QString bounds = QStringLiteral("\\useasboundingbox (%1,%2) rectangle (%3,%4);")
                               .arg(nominal.left()).arg(nominal.top())
                               .arg(nominal.left() + nominal.width()).arg(nominal.top() + nominal.height());
    EXPECT_NE(tex.readAll().indexOf(bounds.toUtf8()), -1) << bounds.toStdString();
}

TEST_F(ZkrtoolRender, TikzPictureOnlyIsATikzpictureWithoutADocument)
{
    ASSERT_FALSE(saveDiagramFile(folder + "coin.zkr", test::coinToss(), kTool));
    const ToolRun run = zkrtool({"render", "--tikz-picture-only", path("coin.zkr"), path("coin.tex")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QFile tex(path("coin.tex"));
    ASSERT_TRUE(tex.open(QIODevice::ReadOnly));
    const QByteArray text = tex.readAll();
    EXPECT_TRUE(text.startsWith("% coin.tex\n"));
    EXPECT_EQ(text.indexOf("\\documentclass"), -1);
    EXPECT_EQ(text.indexOf("\\begin{document}"), -1);
    // The newline in the search makes sure that the environment starts a line of its own.
    EXPECT_NE(text.indexOf("\n\\begin{tikzpicture}"), -1);
    EXPECT_TRUE(text.endsWith("\\end{tikzpicture}\n"));

    const ToolRun picture = zkrtool({"render", "--tikz-picture-only", path("coin.zkr"), path("coin.png")});
    EXPECT_EQ(picture.code, 2);
    EXPECT_NE(picture.err.indexOf("--tikz-picture-only is for .tex files"), -1) << picture.err.toStdString();
    // The refusal must come before the picture is opened for writing.
    EXPECT_FALSE(fs::exists(folder + "coin.png"));
}

}  // namespace
}  // namespace zkr
