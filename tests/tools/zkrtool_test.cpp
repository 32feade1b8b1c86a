// zkrtool's subcommands through its dispatcher, on files written and broken here.

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/format/mdl_crypt.h"
#include "edit_ops.h"
#include "core/model/number_format.h"
#include "core/model/probability.h"
#include "core/render/geometry.h"
#include "subcommand.h"
#include "tool_run.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zkr {
namespace {

namespace fs = std::filesystem;

using test::ToolRun;
using test::zkrtool;

// Each test gets a folder of its own, named after the test, so files left or broken by one test
// can't be seen by another. TearDown removes the folder with all that the tool wrote in it.
class Zkrtool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path ends in a slash, so the tests append a file name to folder directly.
        folder = test::sandboxFolder() + "/zkrtool-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Binary mode keeps "\r\n" and bytes above 0x7F as given. The stream is a temporary that
    // closes at the end of its statement, so the file is complete before its path is returned.
    std::string file(const std::string &name, const std::string &bytes)
    {
        std::ofstream(folder + name, std::ios::binary) << bytes;
        return folder + name;
    }
    static std::string bytesOf(const std::string &path) { return test::fileBytes(path); }

    std::string folder;
};

TEST_F(Zkrtool, NewWritesTheDefaultDocument)
{
    const ToolRun run = zkrtool({"new", folder + "new.zkr"});
    EXPECT_EQ(run.code, 0) << run.err;
    const ReadOutcome in = readDiagramFile(folder + "new.zkr", emptyDocument({}), {});
    ASSERT_TRUE(in.ok());
    // Writing is judged by reading the file back: the result must equal the empty document built
    // for 15 twips per pixel both ways. A missing folder is then an error, not something to
    // create, and a missing argument gives the usage code.
    EXPECT_EQ(in.document, emptyDocument({15, 15}));
    EXPECT_NE(zkrtool({"new", folder + "missing/x.zkr"}).code, 0);
    EXPECT_EQ(zkrtool({"new"}).code, zkrtool::ExitUsage);
}

// Each case fixes the exit code, stdout and stderr exactly. A file whose content is refused gets
// the reader's bare sentence, while one that can't be read at all gets the "zkrtool: cannot read"
// prefix and a reason.
TEST_F(Zkrtool, CheckPrintsOkOrTheReadersProblem)
{
    zkrtool({"new", folder + "good.zkr"});
    const std::string good = bytesOf(folder + "good.zkr");
    // Nobody opens this pipe for writing, so a plain blocking open for reading would hang the
    // test. The expected message shows that the kind of file is found out first.
    ASSERT_EQ(mkfifo((folder + "fifo.zkr").c_str(), 0600), 0);
    fs::create_directory(folder + "folder.zkr");
    const std::string cannotRead = "zkrtool: cannot read " + folder;
    // The file() calls in the rows write their files while the table is being built, so they exist
    // before the loop starts. The two encoded rows decode well and fail on their first line: one
    // lacks the format's name, the other has 0 where a new file has 1.
    const struct { std::string path; int code; std::string out; std::string err; } cases[] = {
        {folder + "good.zkr", 0, "OK\n", ""},
        {file("plain.txt", "hello\r\n"), 1, "", "File format invalid.\n"},
        {file("other.zkr", mdlCrypt::octalEncode("other|1", 100) + "\r\n"), 1, "",
         "Selected file was not created by the ZKR.\n"},
        {file("old.zkr", mdlCrypt::octalEncode("zkr.file_format:0|1|1", 100) + "\r\n"), 1, "",
         "Selected file is from an older version of ZKR.\n"},
        {folder + "none.zkr", 1, "", "File " + folder + "none.zkr does not exist.\n"},
        // A name that is not UTF-8 still names its file, and is shown as it decodes.
        {file("bad\xff.zkr", good), 0, "OK\n", ""},
        {folder + "gone\xff.zkr", 1, "", "File " + folder + "gone\xEF\xBF\xBD.zkr does not exist.\n"},
        // Read at once, without waiting for a writer that never comes.
        {folder + "fifo.zkr", 1, "", cannotRead + "fifo.zkr: Not a regular file (a pipe, device or socket)\n"},
        {folder + "folder.zkr", 1, "", cannotRead + "folder.zkr: Is a folder\n"},
    };
    for (const auto &c : cases) {
        const ToolRun run = zkrtool({"check", c.path});
        EXPECT_EQ(run.code, c.code) << c.path;
        EXPECT_EQ(run.out, c.out) << c.path;
        EXPECT_EQ(run.err, c.err) << c.path;
    }
}

TEST_F(Zkrtool, AFileItMayNotReadSaysSo)
{
    // Root reads a file of mode 000, so as root the check runs as "nobody", in a folder that
    // nobody may enter.
    char open[] = "/tmp/zkrtool-locked-XXXXXX";
    ASSERT_NE(mkdtemp(open), nullptr);
    // mkdtemp makes the folder with mode 0700. Without the wider mode the other user would be
    // stopped at the folder and never reach the file whose mode is under test.
    chmod(open, 0755);
    const std::string locked = std::string(open) + "/locked.zkr";
    // The file is written before its mode is cleared and before the user changes, because mode
    // 0755 lets only the owner create files here.
    zkrtool({"new", locked});
    chmod(locked.c_str(), 0);
    // Remembered before the switch: afterwards geteuid() gives 65534 and could no longer tell that
    // root has to be restored.
    const bool root = geteuid() == 0;
    if (root && seteuid(65534) != 0) {
        // GTEST_SKIP returns from the test, so the folder, which lies outside the fixture's own,
        // has to be removed first.
        fs::remove_all(open);
        GTEST_SKIP() << "cannot act as another user here";
    }
    const ToolRun run = zkrtool({"check", locked});
    // Root comes back before the clean-up, since user 65534 can't delete from this folder. Only
    // the effective user was changed, which is why the process may return to 0.
    if (root)
        ASSERT_EQ(seteuid(0), 0);
    // Removed ahead of the checks, so a failing one leaves nothing in /tmp. Deleting needs rights
    // on the folder, not on the file of mode 000.
    fs::remove_all(open);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "zkrtool: cannot read " + locked + ": Permission denied\n");
}

TEST_F(Zkrtool, DumpReadsNoMoreThanAnyDiagramFileHolds)
{
    // A device that never ends, and a file one byte past the limit (sparse: nothing is written).
    const ToolRun zero = zkrtool({"dump", "/dev/zero"});
    EXPECT_EQ(zero.code, 1);
    EXPECT_EQ(zero.err, "zkrtool: cannot read /dev/zero: Not a regular file (a pipe, device or socket)\n");
    {
        // Creates an empty file. The temporary stream is closed before resize_file extends it.
        std::ofstream(folder + "huge.zkr");
    }
    fs::resize_file(folder + "huge.zkr", kMaxFileBytes + 1);
    const ToolRun huge = zkrtool({"dump", folder + "huge.zkr"});
    EXPECT_EQ(huge.code, 1);
    EXPECT_NE(huge.err.find("File too large"), std::string::npos) << huge.err;
    EXPECT_EQ(zkrtool({"check", folder + "huge.zkr"}).err,
              "zkrtool: cannot read " + folder + "huge.zkr: File too large: a diagram file holds at most 128 MiB\n");
}

TEST_F(Zkrtool, DumpPrintsTheDecodedLines)
{
    zkrtool({"new", folder + "good.zkr"});
    const ToolRun run = zkrtool({"dump", folder + "good.zkr"});
    EXPECT_EQ(run.code, 0);
    // Ten lines: four of settings, then one for each of the six nodes, starting with its parent
    // and ending with its dummy flag. Nodes 1 and 2 hang from the root 0; 3 to 6 are the dummies
    // below them, with parents 1, 2, 3 and 4.
    EXPECT_EQ(run.out,
              "zkr.file_format:1|1.0|159\n500|500|0\n0|Verdana|8|2|0|0\n0|Verdana|10|1|0|0\n"
              "0||||0|1|0\n0||||0|1|0\n1||||0|1|1\n2||||0|1|1\n3||||0|1|1\n4||||0|1|1\n");

    const std::string good = bytesOf(folder + "good.zkr");
    const ToolRun cut = zkrtool({"dump", file("cut.zkr", good.substr(0, good.size() - 2))});
    EXPECT_NE(cut.code, 0);
    EXPECT_NE(cut.err.find("line 10"), std::string::npos) << cut.err;
    EXPECT_NE(zkrtool({"dump", file("plain.txt", "x\r\n")}).code, 0);
    // Byte 0x80 is the euro sign in Windows-1252. The dump prints it as UTF-8, E2 82 AC.
    EXPECT_EQ(zkrtool({"dump", file("euro.zkr", mdlCrypt::octalEncode("\x80", 9) + "\r\n")}).out,
              "\xe2\x82\xac\n");
}

// The order shows in the result. The first add:1 turns the dummy node 3 into a real one and adds
// nothing; the second inserts a new child of node 1 with a dummy below it, so 6 nodes become 8.
// caption:3 is accepted only because node 3 was revived before it.
TEST_F(Zkrtool, EditAppliesOperationsInOrder)
{
    zkrtool({"new", folder + "in.zkr"});
    const ToolRun run = zkrtool({"edit", folder + "in.zkr", folder + "out.zkr", "caption:1=Rain",
                                 "prob:1=0.3", "prob:2=7/10", "add:1", "add:1", "caption:3=Late"});
    ASSERT_EQ(run.code, 0) << run.err;
    const ReadOutcome out = readDiagramFile(folder + "out.zkr", emptyDocument({}), {});
    ASSERT_TRUE(out.ok());
    const DiagramDocument &doc = out.document;
    ASSERT_EQ(doc.nodeCount(), 8);
    EXPECT_EQ(doc.node(1).caption, "Rain");
    EXPECT_EQ(doc.node(1).value, "0.3");
    EXPECT_EQ(doc.node(2).kind, ProbabilityKind::Fraction);
    EXPECT_EQ(doc.node(2).value, "7");
    EXPECT_EQ(doc.node(2).denominator, "10");
    EXPECT_EQ(doc.node(3).caption, "Late");  // the revived dummy child of node 1
    EXPECT_EQ(doc.node(3).parent, 1);
    EXPECT_FALSE(doc.node(4).dummy);
    EXPECT_EQ(doc.node(4).parent, 1);
}

TEST_F(Zkrtool, EditWritesNothingWhenAnOperationFails)
{
    zkrtool({"new", folder + "in.zkr"});
    // The failing operation is the last of each list. Where a valid caption comes first, the case
    // also shows that work already done is not written. The default document has six nodes, so 7
    // is the first number beyond it.
    const std::vector<std::string> refused[] = {
        {"caption:1=ok", "bogus"},                // not an operation
        {"caption:1=ok", "remove:0"},             // the root
        {"caption:1=ok", "add:7"},                // beyond the table
        {"caption:3=hidden"},                     // a dummy node
        {"caption:1=a|b"},                        // would break the file
        {"caption:1=a\x01"},                      // a control character, refused as the editors do
        {"caption:1=\xc2\x80"},                   // U+0080, which Windows-1252 cannot hold
        {"caption:1=" + std::string(26, 'c')},    // longer than the editor takes
        {"prob:1=0.12345678901"},                 // thirteen characters
    };
    // out.zkr is never removed between rounds, so a file written by one case would also fail the
    // ones after it.
    for (const auto &ops : refused) {
        std::vector<std::string> args = {"edit", folder + "in.zkr", folder + "out.zkr"};
        args.insert(args.end(), ops.begin(), ops.end());
        const ToolRun run = zkrtool(args);
        EXPECT_NE(run.code, 0) << ops.back();
        EXPECT_FALSE(run.err.empty()) << ops.back();
        EXPECT_FALSE(fs::exists(folder + "out.zkr")) << ops.back();
    }
    EXPECT_NE(zkrtool({"edit", folder + "missing.zkr", folder + "out.zkr", "add:1"}).code, 0);
    EXPECT_FALSE(fs::exists(folder + "out.zkr"));
}

TEST_F(Zkrtool, EditPrintsTheModelsRefusalAndWritesNothing)
{
    // 10,922 top-level branches with their dummy chains: 32,766 nodes, and a new branch needs 3.
    DiagramDocument full = emptyDocument(TwipsPerPixel{});
    full.nodes.clear();
    const int branches = 10922;
    // Nodes are stored level by level, so a parent's number is its place in the level above.
    // Branch 1 is node 1 with parent 0, then node 10923 with parent 1, then node 21845 with parent
    // 10923. Only the first level is real.
    for (int level = 0; level < 3; ++level)
        for (int b = 1; b <= branches; ++b)
            full.nodes.push_back({level == 0 ? 0 : (level - 1) * branches + b, "", "",
                                  ProbabilityKind::Decimal, "", level > 0});
    // A true result would be a problem, so false means the file was saved.
    ASSERT_FALSE(saveDiagramFile(folder + "full.zkr", full, TwipsPerPixel{}));
    const ToolRun run = zkrtool({"edit", folder + "full.zkr", folder + "out.zkr", "add:0"});
    EXPECT_EQ(run.code, 1);
    // 32,766 + 3 is 32,769, two over the limit. The model's sentence is printed whole, full stop
    // included, between the operation and the tool's own ending.
    EXPECT_EQ(run.err, "zkrtool: add:0: The diagram was not changed: it can hold at most 32767 nodes, "
                       "and this change would need more.; nothing written\n");
    EXPECT_FALSE(fs::exists(folder + "out.zkr"));
}

TEST_F(Zkrtool, InfoPrintsOneLinePerNodeRootFirst)
{
    zkrtool({"new", folder + "in.zkr"});
    // add:1 revives the dummy node 3, so the document still has six nodes and info prints seven
    // rows, the root's included.
    zkrtool({"edit", folder + "in.zkr", folder + "doc.zkr", "caption:1=Heads", "prob:1=1/2", "add:1"});
    const ToolRun run = zkrtool({"info", folder + "doc.zkr"});
    ASSERT_EQ(run.code, 0) << run.err;
    const DiagramDocument doc = readDiagramFile(folder + "doc.zkr", emptyDocument({}), {}).document;
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Splits at each tab and keeps empty fields, so a blank caption or value doesn't shift the
        // columns after it. The rest after the last tab is added below the loop.
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(doc.nodeCount() + 1));
    // The expected numbers come from the same model and geometry functions, formatted with a point
    // whatever the locale, so the test holds no coordinates of its own.
    const auto number = [](double v) { return formatGeneralNumber(v, "."); };
    for (int i = 0; i <= doc.nodeCount(); ++i) {
        ASSERT_EQ(rows[i].size(), 11u) << i;
        EXPECT_EQ(rows[i][0], std::to_string(i));
        EXPECT_EQ(rows[i][8], number(pathProbability(doc, i))) << i;
        EXPECT_EQ(rows[i][9], number(nodeX(doc, i))) << i;
        EXPECT_EQ(rows[i][10], number(nodeY(doc, i))) << i;
    }
    // 1/2 appears as its two parts and as the path probability 0.5. The coordinates are taken from
    // the row itself, having been checked in the loop.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "0", "1", "0", "2", "Heads", "1", "2", "0.5",
                                                 rows[1][9], rows[1][10]}));
    // The root has no parent, so its second field is empty, not 0.
    EXPECT_EQ(rows[0][1], "");
    EXPECT_EQ(rows[doc.nodeCount()][3], "1");  // the last node is a dummy
}

TEST_F(Zkrtool, UnknownCommandShowsTheUsage)
{
    const ToolRun run = zkrtool({"frobnicate"});
    EXPECT_EQ(run.code, zkrtool::ExitUsage);
    EXPECT_NE(run.err.find("zkrtool check [--sums] FILE"), std::string::npos);
    EXPECT_EQ(zkrtool({}).code, zkrtool::ExitUsage);
    EXPECT_EQ(zkrtool({"help"}).code, 0);
}

// Only the first "=" separates the node from the text, so a caption may contain more of them, with
// the spaces around them.
TEST(ZkrtoolEditOps, ParsesOperations)
{
    std::string error;
    const auto caption = zkrtool::parseEditOp("caption:3=Heads = up", error);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->kind, zkrtool::EditOp::Kind::Caption);
    EXPECT_EQ(caption->node, 3);
    EXPECT_EQ(caption->text, "Heads = up");
    const auto add = zkrtool::parseEditOp("add:0", error);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->kind, zkrtool::EditOp::Kind::Add);
    // The parser sees no document, yet refuses 99999, which is more than the 32767 nodes a diagram
    // can hold. Names are case-sensitive, and caption and prob need their "=".
    for (const char *bad : {"add:", "add:x", "add:-1", "add:1.5", "remove:99999", "caption:2",
                            "prob:2", "drop:1", "", "ADD:1"}) {
        // Cleared each time, so a message left by the previous bad operation can't pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(zkrtool::parseEditOp(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace zkr
