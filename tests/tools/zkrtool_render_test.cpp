// zkrtool render as a process, on files written by the program's writer and on files the
// reader rejects.
#include "diagrams.h"

#include "document/diagram_file.h"
#include "core/render/print_image.h"
#include "small_file_system.h"
#include "test_env.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zkr {
namespace {

namespace fs = std::filesystem;

constexpr TwipsPerPixel kTool{15, 15};

struct ToolRun {
    int code;
    QByteArray out;
    QByteArray err;
};

ToolRun zkrtool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(ZKRTOOL_PATH), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

class ZkrtoolRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = test::sandboxFolder() + "/render-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    QString path(const std::string &name) const { return QString::fromStdString(folder + name); }

    std::string folder;
};

TEST_F(ZkrtoolRender, WritesThePrintViewInEveryFormat)
{
    DiagramDocument doc = test::coinToss();
    doc.width = 640 * 15;
    doc.height = 480 * 15;
    ASSERT_FALSE(saveDiagramFile(folder + "coin.zkr", doc, kTool));
    const QImage expected = printViewImage(doc, kTool);

    struct Case { const char *name; const char *start; bool exact; };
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
            const QImage read = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(read, expected) << "the renderer's print view, pixel for pixel";
        }
    }
    QImage jpeg(path("coin.jpg"));
    EXPECT_EQ(jpeg.size(), QSize(640, 480));
    // Line art compresses: a PNG near the size of the raw pixels is stored uncompressed.
    EXPECT_LT(QFile(path("coin.png")).size(), 640 * 480 * 3 / 20);
}

TEST_F(ZkrtoolRender, FullDiskFailsInEveryFormatAndKeepsTheOldFile)
{
    test::SmallFileSystem disk(folder + "full");
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    ASSERT_FALSE(saveDiagramFile(folder + "coin.zkr", test::coinToss(), kTool));
    const char *const formats[] = {"png", "bmp", "jpg", "svg", "pdf", "tex"};
    const QByteArray old("the picture that was there before");
    for (const char *format : formats) {
        QFile file(QString::fromStdString(disk.folder() + "old." + format));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    disk.fill();

    for (const char *format : formats) {
        for (const std::string name : {"new.", "old."}) {
            SCOPED_TRACE(name + format);
            const std::string target = disk.folder() + name + format;
            const ToolRun run = zkrtool({"render", path("coin.zkr"), QString::fromStdString(target)});
            EXPECT_EQ(run.code, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(run.err.startsWith("zkrtool render: ")) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith(QByteArray(std::strerror(ENOSPC)) + "\n")) << run.err.toStdString();
            if (name == "old.") {
                QFile kept(QString::fromStdString(target));
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                EXPECT_EQ(kept.readAll(), old);
            } else {
                EXPECT_FALSE(fs::exists(target));
            }
        }
    }
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(disk.folder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"filler", "old.bmp", "old.jpg", "old.pdf", "old.png", "old.svg", "old.tex"}));
}

TEST_F(ZkrtoolRender, RejectedFilesGiveTheReadersTextAndNoPicture)
{
    std::ofstream(folder + "letter.zkr", std::ios::binary) << "Dear reader,\r\nnot a diagram.\r\n";
    ASSERT_FALSE(saveDiagramFile(folder + "coin.zkr", test::coinToss(), kTool));
    std::ifstream in(folder + "coin.zkr", std::ios::binary);
    const std::string valid((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(folder + "cut.zkr", std::ios::binary) << valid.substr(0, valid.size() / 2 + 1);

    for (const char *name : {"letter.zkr", "cut.zkr"}) {
        SCOPED_TRACE(name);
        const ReadOutcome outcome = readDiagramFile(folder + name, test::defaultDiagram(), kTool);
        ASSERT_FALSE(outcome.ok());
        const ToolRun run = zkrtool({"render", path(name), path("out.png")});
        EXPECT_NE(run.code, 0);
        EXPECT_EQ(run.err.toStdString(), std::string(readProblemReport(outcome.problem).description) + "\n");
        EXPECT_FALSE(fs::exists(folder + "out.png"));
    }

    const ToolRun missing = zkrtool({"render", path("nowhere.zkr"), path("out.png")});
    EXPECT_NE(missing.code, 0);
    EXPECT_NE(missing.err.indexOf("does not exist"), -1);
    for (const char *name : {"out.gif", "out", "out.png.txt"}) {
        const ToolRun other = zkrtool({"render", path("coin.zkr"), path(name)});
        EXPECT_NE(other.code, 0) << name;
        EXPECT_EQ(other.err.toStdString(), "zkrtool render: The output name must end in .png, .bmp, .jpg, .svg, .pdf or .tex: " +
                                               folder + name + "\n");
        EXPECT_FALSE(fs::exists(folder + name));
    }

    const ToolRun usage = zkrtool({"render", path("nowhere.zkr")});
    EXPECT_EQ(usage.code, 2);
    EXPECT_TRUE(usage.err.startsWith("usage: zkrtool render"));
}

}  // namespace
}  // namespace zkr
