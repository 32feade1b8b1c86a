// zkrtool render as a process, on files written by the program's writer and on files the
// reader rejects.
#include "diagrams.h"

#include "document/diagram_file.h"
#include "core/render/print_image.h"
#include "test_env.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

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
    const ToolRun usage = zkrtool({"render", path("nowhere.zkr")});
    EXPECT_EQ(usage.code, 2);
    EXPECT_TRUE(usage.err.startsWith("usage: zkrtool render"));
}

}  // namespace
}  // namespace zkr
