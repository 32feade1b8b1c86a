// The print view written as picture and vector files without a canvas, as zkrtool render and
// the Export command do, and the all-or-nothing replacing of the file.
#include "diagrams.h"
#include "small_file_system.h"
#include "test_env.h"

#include "core/format/diagram_reader.h"
#include "core/format/file_access.h"
#include "core/writers/diagram_file_output.h"
#include "core/render/print_image.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zkr {
namespace {

// The one-pixel reach absorbs antialiasing and small shifts between two renderers. The limit of
// 160 is looser than the 128 by which coverage() picks its pixels, so a line smeared to a middle
// grey still counts as found. Neighbours outside the image are passed over, so the two pictures
// may differ in size.
bool darkNear(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 160)
                return true;
        }
    return false;
}

// Share of the renderer's dark pixels that the file shows dark as well (within a pixel).
double coverage(const QImage &expected, const QImage &actual)
{
    // Measures one direction: ink in actual that expected lacks does not lower the result, so
    // tests that must also catch stray ink call it a second time with the pictures swapped.
    int dark = 0, found = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (qGray(expected.pixel(x, y)) < 128) {
                ++dark;
                found += darkNear(actual, x, y);
            }
    // A picture without dark pixels scores 0, so a blank one fails the comparisons instead of
    // passing because there was nothing to find.
    return dark ? double(found) / dark : 0.0;
}

QByteArray readAll(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const std::string &path, const QByteArray &bytes)
{
    // QFile's destructor flushes and closes, so the bytes are in the file on return. A failed
    // ASSERT leaves just this helper; the calling test records the failure and goes on.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, and the result is compared element by element with a
    // sorted list.
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets its own folder, removed with the fixture, and its own document. Since expected is
// drawn from doc at construction, a test that changes doc afterwards cannot compare with it.
class DiagramFileOutputTest : public ::testing::Test {
protected:
    std::string pathOf(const char *name) const { return folder.path().toStdString() + "/" + name; }
    // The print view of doc written to path: an empty text, else the failure's description.
    std::string write(const std::string &path)
    {
        // The request points at the fixture's doc, so a caption or a whole document assigned
        // before the call is what gets written.
        DiagramFileRequest request;
        request.document = &doc;
        const auto failure = writeDiagramFile(path, request, "test");
        // Stage and error number are dropped here; the full-disk test needs them and calls
        // writeDiagramFile itself.
        return failure ? failure->failure.description : std::string();
    }

    QTemporaryDir folder;
    DiagramDocument doc = test::coinToss();
    QImage expected = printViewImage(doc, TwipsPerPixel{});
};

TEST_F(DiagramFileOutputTest, SvgIsTheVectorPrintViewAtNominalSize)
{
    // The capital ending shows that the format is chosen without regard to case.
    const std::string path = pathOf("coins.SVG");
    ASSERT_EQ(write(path), "");

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 500 500\""));
    EXPECT_TRUE(svg.contains("<path") || svg.contains("<polyline")) << "lines stay lines";
    EXPECT_FALSE(svg.contains("<image")) << "no embedded picture";
    EXPECT_TRUE(svg.contains(">Heads</text>")) << "texts stay texts";

    // The text checks cannot tell where things are drawn, so the file is drawn back and compared
    // in both directions. A new QImage holds undefined pixels, hence the white fill first.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage shown(500, 500, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    renderer.render(&painter, QRectF(0, 0, 500, 500));
    painter.end();
    EXPECT_GT(coverage(expected, shown), 0.95);
    EXPECT_GT(coverage(shown, expected), 0.9) << "nothing drawn where the renderer drew nothing";
}

TEST_F(DiagramFileOutputTest, SvgLeavesOutControlCharactersOfAHandEditedCaption)
{
    // The editors refuse them, but a file edited by hand can hold any byte.
    doc.node(1).caption = "a\x01" "b\x1f";
    // The literals are split because a hex escape swallows the hex digits that follow it: without
    // the break, the d would become part of the escape.
    doc.node(2).caption = "c\x7f" "d\x0b";
    const std::string path = pathOf("controls.svg");
    ASSERT_EQ(write(path), "");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // The cast matters where char is signed: the UTF-8 bytes above 0x7F would be negative and fail
    // the comparison with 0x20.
    for (const char c : svg)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            << "byte " << int(c) << " is no XML character";
    QXmlStreamReader xml(svg);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText();
    }
    // atEnd() also turns true after a parse error, so the loop alone does not prove that the whole
    // document was read.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(texts.contains("ab")) << texts.join(',').toStdString();
}

TEST_F(DiagramFileOutputTest, PdfPageHasTheDiagramsNominalSize)
{
    const std::string path = pathOf("coins.pdf");
    ASSERT_EQ(write(path), "");

    // A twip is a twentieth of a point, so 7500 twips must come out as 375 points.
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(path)});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromLatin1(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Page size:\\s+375 x 375 pts"))) << "7500 twips\n" << text.toStdString();

    // At 96 dots per inch the 375 points become 375 / 72 * 96 = 500 pixels, the size of expected,
    // so the two can be compared pixel by pixel.
    QProcess toppm;
    toppm.start("pdftoppm", {"-r", "96", "-png", "-singlefile", QString::fromStdString(path),
                             folder.path() + "/page"});
    ASSERT_TRUE(toppm.waitForFinished(30000));
    const QImage page(folder.path() + "/page.png");
    ASSERT_EQ(page.size(), QSize(500, 500));
    EXPECT_GT(coverage(expected, page), 0.95);
    EXPECT_GT(coverage(page, expected), 0.9);
}

TEST_F(DiagramFileOutputTest, JpegGoesThroughFreeImage)
{
    const std::string path = pathOf("coins.jpeg");
    ASSERT_EQ(write(path), "");

    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    ASSERT_EQ(image.size(), QSize(500, 500));
    // JPEG is lossy and shifts greys a little; the gap between the limits 128 and 160 takes that
    // up.
    EXPECT_GT(coverage(expected, image), 0.99);
}

TEST_F(DiagramFileOutputTest, FileThatCannotBeMadeSaysWhy)
{
    // A regular file used as a folder gives ENOTDIR even to the superuser, whom a folder without
    // write permission would not stop.
    QFile(QString::fromStdString(pathOf("plain"))).open(QIODevice::WriteOnly);
    for (const char *name : {"plain/x.svg", "plain/x.pdf", "plain/x.jpg", "plain/x.png", "plain/x.bmp"})
        EXPECT_EQ(write(pathOf(name)), std::strerror(ENOTDIR)) << name;
    EXPECT_EQ(write(pathOf("x.gif")), "The output name must end in .png, .bmp, .jpg, .svg, .pdf or .tex: " + pathOf("x.gif"));
}

const char *const kEveryFormat[] = {"a.png", "a.bmp", "a.jpg", "a.svg", "a.pdf", "a.tex"};

TEST_F(DiagramFileOutputTest, FullDiskFailsInEveryFormatAndKeepsTheOldFile)
{
    test::SmallFileSystem disk(test::sandboxFolder() + "/full-disk-writers");
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    doc = test::binaryTree(4);
    const QByteArray old("the picture that was there before");
    // No "new-" name is listed, because each of those writes must fail without leaving a file. The
    // old files are made now, while the disk still has room.
    std::vector<std::string> expectedNames = {"filler"};
    for (const char *name : kEveryFormat) {
        writeBytes(disk.folder() + "old-" + name, old);
        expectedNames.push_back(std::string("old-") + name);
        // What each write needs is more than the 4 KB left below, so it runs out midway.
        ASSERT_EQ(write(pathOf(name)), "");
        ASSERT_GT(std::filesystem::file_size(pathOf(name)), 4096u) << name;
    }
    std::sort(expectedNames.begin(), expectedNames.end());

    // With 4096 bytes left a write can begin and then run out; with 0 not even the first byte
    // fits.
    for (const std::size_t left : {std::size_t(4096), std::size_t(0)}) {
        disk.fill(left);
        ASSERT_LE(disk.freeBytes(), left);
        for (const char *name : kEveryFormat) {
            for (const std::string prefix : {"new-", "old-"}) {
                SCOPED_TRACE(prefix + name + " with " + std::to_string(left) + " bytes left");
                const std::string target = disk.folder() + prefix + name;
                DiagramFileRequest request;
                request.document = &doc;
                const auto failure = writeDiagramFile(target, request, "test");
                ASSERT_TRUE(failure.has_value());
                EXPECT_EQ(failure->stage, DiagramFileStage::Writing);
                EXPECT_EQ(failure->failure.number, ENOSPC);
                EXPECT_EQ(failure->failure.description, std::strerror(ENOSPC));
                EXPECT_EQ(failure->failure.source, "test");
                if (prefix == "old-") {
                    EXPECT_EQ(readAll(target), old);
                }
            }
        }
        // Checked once per round, after all formats: a leftover from either prefix would show as
        // an extra name, and a lost old file as a missing one.
        EXPECT_EQ(namesIn(disk.folder()), expectedNames) << "no new, cut or temporary file is left";
    }
}

TEST_F(DiagramFileOutputTest, ReplacedFileKeepsItsPermissionBitsAndANewOneGetsTheUsualOnes)
{
    struct Case {
        const char *name;
        mode_t mode;
    };
    // The modes differ from what a plain creation would usually give: no write bit, nothing for
    // others, or execute bits. A writer that put a new file in place without copying the mode
    // would fail.
    for (const Case &c : {Case{"read-only.png", 0444}, Case{"private.svg", 0600}, Case{"group.pdf", 0640},
                          Case{"odd.bmp", 0751}}) {
        SCOPED_TRACE(c.name);
        if ((c.mode & 0200) == 0 && ::geteuid() != 0)
            continue;  // a user's read-only file is refused; only the superuser replaces it
        const std::string path = pathOf(c.name);
        writeBytes(path, "old");
        // chmod() is not subject to the umask, so the file has exactly the mode of the case before
        // it is replaced.
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        EXPECT_EQ(write(path), "");
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask cuts off the file type bits that st_mode also carries and keeps the permission,
        // set-id and sticky bits.
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_NE(readAll(path), "old");
    }
    // With this umask the usual 0666 becomes 0666 & ~027 = 0640. The umask belongs to the whole
    // process, so it is put back right after the write, before an ASSERT could leave the test.
    const mode_t before = ::umask(027);
    const std::string fresh = pathOf("fresh.jpg");
    EXPECT_EQ(write(fresh), "");
    ::umask(before);
    struct stat info {};
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(DiagramFileOutputTest, LinkIsFollowedAndAPipeIsWrittenToNotReplaced)
{
    const std::string real = pathOf("real.png"), link = pathOf("link.png");
    writeBytes(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    EXPECT_EQ(write(link), "");
    // Renaming a finished file onto the link's own name would have turned the link into a regular
    // file and left real.png with its old bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(readAll(real).startsWith("\x89PNG"));

    // A reader on the pipe, and a second writer held open so that it sees the end only after
    // the write is done (or the pipe was wrongly replaced).
    const std::string pipe = pathOf("pipe.svg");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading blocks until a writer appears, hence O_NONBLOCK. The flag is
    // cleared once both ends are open; otherwise read() on an empty pipe would fail at once and
    // end the reader's loop.
    const int readEnd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    // A non-blocking open for writing fails with ENXIO when nobody has the pipe open for reading,
    // so the read end must come first.
    const int heldOpen = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(heldOpen, 0);
    ::fcntl(readEnd, F_SETFL, 0);
    QByteArray received;
    // The pipe holds a limited amount, so it is drained on a second thread while this one writes;
    // a larger picture would otherwise block the writer for good.
    std::thread reader([&] {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(readEnd, buffer, sizeof buffer)) > 0)
            received.append(buffer, n);
    });
    // The order counts: read() returns 0 only once all writers have closed, so join() before
    // closing heldOpen would wait forever. After join() received belongs to this thread alone and
    // needs no lock.
    const std::string result = write(pipe);
    ::close(heldOpen);
    reader.join();
    ::close(readEnd);
    EXPECT_EQ(result, "");
    EXPECT_TRUE(received.startsWith("<?xml"));
    EXPECT_TRUE(received.contains("</svg>"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

QString run(const QString &tool, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    // A crashed tool yields -1, so it cannot be taken for one that ended with 0.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The examples and a tree whose captions hold the characters that markup and TeX treat
// specially, with their names.
std::vector<std::pair<std::string, DiagramDocument>> sampleDiagrams()
{
    std::vector<std::pair<std::string, DiagramDocument>> samples;
    for (const QString &name : QDir(ZKR_EXAMPLES_DIR).entryList({"*.zkr"}, QDir::Files, QDir::Name)) {
        const FileBytes file = readRegularFile(QString(ZKR_EXAMPLES_DIR "/" + name).toStdString(), kMaxFileBytes);
        const ReadOutcome read = readDiagram(file.bytes, test::defaultDiagram(), TwipsPerPixel{});
        // Examples that cannot be read or parsed are left out silently. The special tree is still
        // added, which is why the caller asks for more than one sample.
        if (file.ok() && read.ok())
            samples.emplace_back(name.toStdString(), read.document);
    }
    DiagramDocument special = test::coinToss();
    const char *captions[] = {"A&B <C>", "\"quoted\" 'x'", "caf\xC3\xA9 M\xC3\xBCller", "5 \xE2\x82\xAC Stra\xC3\x9F" "e",
                              "50% of $x_1", "{a} #1 ~b^"};
    // Node 0 is the root and carries no caption here. With six captions, node 7 gets the first one
    // again.
    for (int i = 1; i <= special.nodeCount(); ++i)
        special.node(i).caption = captions[std::size_t(i - 1) % std::size(captions)];
    // The name itself holds markup characters, as the SVG title is made from the file name and
    // must be escaped too.
    samples.emplace_back("special & <odd>.zkr", special);
    return samples;
}

TEST_F(DiagramFileOutputTest, SvgAndPdfHoldEveryCaptionForOtherPrograms)
{
    for (const char *tool : {"xmllint", "pdftotext"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (tools/setup.sh --test installs it)";
    const auto samples = sampleDiagrams();
    ASSERT_GT(samples.size(), 1u) << "the examples are missing";
    for (const auto &[name, sample] : samples) {
        SCOPED_TRACE(name);
        doc = sample;
        // Cuts the four characters of ".zkr"; the names ending in it is what the folder filter and
        // the special sample ensure.
        const std::string stem = name.substr(0, name.size() - 4);
        const std::string svgPath = pathOf((stem + ".svg").c_str());
        ASSERT_EQ(write(svgPath), "");
        int exitCode = -1;
        run("xmllint", {"--noout", QString::fromStdString(svgPath)}, &exitCode);
        EXPECT_EQ(exitCode, 0) << "well-formed XML";

        QFile svgFile(QString::fromStdString(svgPath));
        ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
        // The parser reads from svgFile as it goes, so the file must stay open until the loop
        // ends.
        QXmlStreamReader xml(&svgFile);
        QSet<QString> texts;
        QString title;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("text"))
                texts.insert(xml.readElementText());
            else if (xml.name() == QLatin1String("title"))
                title = xml.readElementText();
        }
        EXPECT_EQ(title.toStdString(), stem + ".svg") << "the file's name";

        const std::string pdfPath = pathOf((stem + ".pdf").c_str());
        ASSERT_EQ(write(pdfPath), "");
        // The dash sends the text to standard output, which is what run() returns.
        const QString pdfText = run("pdftotext", {QString::fromStdString(pdfPath), "-"});
        for (const DiagramNode &node : sample.nodes) {
            if (node.dummy || node.caption.empty())
                continue;
            const QString caption = QString::fromStdString(node.caption);
            EXPECT_TRUE(texts.contains(caption)) << "SVG text " << node.caption;
            EXPECT_TRUE(pdfText.contains(caption)) << "PDF text " << node.caption << " in\n" << pdfText.toStdString();
        }
    }
}

TEST_F(DiagramFileOutputTest, PdfLinesAreOneDisplayPixelWideAtAnyResolution)
{
    // The branch is the pixel row 250 from x 20 to 160; at 4 times the resolution it is four
    // rows thick, not the device's thinnest line.
    doc = test::singleBranch();
    const std::string path = pathOf("branch.pdf");
    ASSERT_EQ(write(path), "");
    // 384 dots per inch are four times 96, so the 500 pixel page becomes 2000 wide and high.
    run("pdftoppm", {"-r", "384", "-png", "-singlefile", QString::fromStdString(path), folder.path() + "/big"});
    const QImage page(folder.path() + "/big.png");
    ASSERT_EQ(page.size(), QSize(2000, 2000));
    int dark = 0;
    // Row 250 lands near row 1000, and column 400 is x 100, well inside the branch. Counting dark
    // pixels down this column gives the line's thickness; one row of difference is left for
    // rounding at the edges.
    for (int y = 980; y < 1020; ++y)
        dark += qGray(page.pixel(400, y)) < 128;
    EXPECT_NEAR(dark, 4, 1);
}

}  // namespace
}  // namespace zkr
