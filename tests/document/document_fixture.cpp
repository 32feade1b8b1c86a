/*
 * Gives each document test its own folder tree, a default document and a set of commands wired to
 * recording fakes. SetUp builds these before the test body runs; the helpers then edit, save and
 * list snapshots through the same commands and writer that the test checks. TearDown undoes folder
 * protection before deleting the tree, since a protected folder would resist removal.
 */
#include "document_fixture.h"

#include "test_env.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zkr::test {

namespace fs = std::filesystem;

namespace {

int g_counter = 0;

// Tries to create a file instead of reading the mode bits, because root may write to a folder
// whose mode forbids it.
bool canCreateIn(const std::string &folder)
{
    const std::string probe = folder + "/.probe";
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Sets or clears the inode's immutable flag, which stops even root from adding entries. Errors are
// ignored here because makeReadOnly probes the folder again afterwards.
void setImmutable(const std::string &folder, bool on)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
}

}  // namespace

std::string readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void DocumentFixture::SetUp()
{
    // The counter keeps the tests of one process apart: doc1, doc2 and so on.
    root = sandboxFolder() + "/doc" + std::to_string(++g_counter);
    docs = root + "/docs/";
    fs::create_directories(docs);
    fs::create_directories(root + "/tmp");
    state.programFolder = "/opt/zelkora/bin/";
    state.lastFolder = state.programFolder;
    state.tempFolder = root + "/tmp/";
    state.docSaved = true;
    doc = emptyDocument({});
    menus.addItem("mnuUndo");
    menus.addItem("mnuRedo");
    makeCommands();
}

void DocumentFixture::TearDown()
{
    for (const std::string &folder : m_readOnly) {
        // The flag has to go first, since an immutable folder also refuses chmod.
        setImmutable(folder, false);
        ::chmod(folder.c_str(), 0755);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

void DocumentFixture::makeCommands(HistoryLimits limits)
{
    commands = std::make_unique<DocumentCommands>(
        DocumentServices{writer, state, status, problems, dialogs, menus, window, TwipsPerPixel{15, 15}},
        limits);
}

void DocumentFixture::edit(const std::string &caption)
{
    // As an editor makes it: through the writer, whose report marks the document changed.
    writer.setCaption(1, caption);
    state.docSaved = false;
}

void DocumentFixture::change(const std::string &caption)
{
    edit(caption);
    commands->history().setUndoPoint();
}

std::string DocumentFixture::saveAs(const std::string &name)
{
    dialogs.saveAnswers.push_back(FileDialogResult{docPath(name), 1});
    EXPECT_TRUE(commands->saveDiag(true));
    return docPath(name);
}

std::vector<std::string> DocumentFixture::snapshotNames()
{
    // Pending snapshots have to reach the folder before it is listed.
    commands->history().finishWriting();
    std::vector<std::string> names;
    std::error_code ec;
    // With ec, a missing folder gives an empty list instead of an exception.
    for (const auto &entry : fs::directory_iterator(state.tempFolder, ec))
        names.push_back(entry.path().filename().string());
    // Sorts by number, so 2.tmp comes before 10.tmp, which plain text order would reverse.
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return leadingNumberOfName(a) < leadingNumberOfName(b);
    });
    return names;
}

// Returns whether the folder really refuses new files. Mode bits are tried first and the immutable
// flag only if they don't suffice; on false the caller should skip its test.
bool DocumentFixture::makeReadOnly(const std::string &folder)
{
    m_readOnly.push_back(folder);
    ::chmod(folder.c_str(), 0555);
    if (!canCreateIn(folder))
        return true;
    setImmutable(folder, true);
    return !canCreateIn(folder);
}

}  // namespace zkr::test
