// The single-copy lock and the requests a later start sends.

#include "app/single_instance.h"

#include "test_env.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>
#include <fstream>

namespace zkr {
namespace {

namespace fs = std::filesystem;

TEST(CopyRequest, OnlyAShowOrAnAbsolutePathOfAFileIsARequest)
{
    const std::string folder = test::sandboxFolder() + "/requests/";
    fs::create_directories(folder + "folder.zkr");
    std::ofstream(folder + "coin.zkr") << "x";
    std::ofstream(folder + "bad\xff.zkr") << "x";

    const struct { QByteArray message; std::optional<std::string> file; } cases[] = {
        {"show", std::string()},
        {"open\n" + QByteArray::fromStdString(folder) + "coin.zkr", folder + "coin.zkr"},
        {"open\n" + QByteArray::fromStdString(folder) + "bad\xff.zkr", folder + "bad\xff.zkr"},
        {"open\n" + QByteArray::fromStdString(folder) + "missing.zkr", std::nullopt},
        {"open\n" + QByteArray::fromStdString(folder) + "folder.zkr", std::nullopt},
        {"open\ncoin.zkr", std::nullopt},  // relative: meaningless in another folder
        {"open\n", std::nullopt},
        {"open\n/dev/zero", std::nullopt},
        {"show\n", std::nullopt},
        {"rm -rf /", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto request = decodeCopyRequest(c.message);
        ASSERT_EQ(request.has_value(), c.file.has_value()) << c.message.toStdString();
        if (request)
            EXPECT_EQ(request->file, *c.file);
    }
    // A later start started in that folder with the relative name asks for the absolute path.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const CopyRequest relative = copyRequestFor("coin.zkr");
    const CopyRequest dotted = copyRequestFor("./sub/../coin.zkr");
    fs::current_path(before);
    EXPECT_EQ(relative.file, folder + "coin.zkr");
    EXPECT_EQ(dotted.file, folder + "coin.zkr");
    EXPECT_EQ(decodeCopyRequest(encodeCopyRequest(relative))->file, folder + "coin.zkr");
    EXPECT_EQ(copyRequestFor("").file, "") << "no name: only come to the front";
    // What a later start sends is what the running copy reads.
    EXPECT_EQ(decodeCopyRequest(encodeCopyRequest({folder + "coin.zkr"}))->file, folder + "coin.zkr");
    EXPECT_EQ(decodeCopyRequest(encodeCopyRequest({}))->file, "");
}

TEST(SingleInstance, TheLockGoesToOneCopyAtATimeAndComesFreeWithIt)
{
    auto first = std::make_unique<SingleInstance>();
    ASSERT_TRUE(first->acquire());
    SingleInstance second;
    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(second.listen([](const CopyRequest &) {}));  // never without the lock
    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstance, HearsItsOwnUsersRequestsAndNobodyElses)
{
    SingleInstance running;
    ASSERT_TRUE(running.acquire());
    std::vector<std::string> heard;
    ASSERT_TRUE(running.listen([&](const CopyRequest &request) { heard.push_back(request.file); }));

    // Another user's start, as root can make one: it must not get through, even when the
    // folder and the socket let it connect.
    if (geteuid() == 0) {
        const QByteArray socket = QFile::encodeName(SingleInstance::socketPath());
        std::vector<std::pair<std::string, mode_t>> opened;  // the folders down to the socket
        for (fs::path folder = fs::path(socket.toStdString()).parent_path();
             folder.string().size() >= test::sandboxFolder().size(); folder = folder.parent_path()) {
            struct stat st {};
            stat(folder.c_str(), &st);
            opened.emplace_back(folder.string(), st.st_mode & 07777);
            chmod(folder.c_str(), 0711);
        }
        chmod(socket.constData(), 0777);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The connection itself succeeds; the running copy hangs up on it unheard.
            if (setuid(65534) != 0)
                _exit(2);
            _exit(SingleInstance().handOver(CopyRequest{}, 500) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        for (const auto &[folder, mode] : opened)
            chmod(folder.c_str(), mode);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            GTEST_SKIP() << "cannot act as another user here";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user could not connect";
    }

    const std::string file = test::sandboxFolder() + "/heard.zkr";
    std::ofstream(file) << "x";
    ASSERT_TRUE(SingleInstance().handOver(CopyRequest{file}, 2000));
    QElapsedTimer waited;
    waited.start();
    while (heard.empty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(heard, std::vector<std::string>{file});  // the other user's "show" is not among them
}

void processEventsUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

int connectRaw(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A thousand connections that never send anything, from another process, while this process
// may hold few descriptors: the copy keeps listening and still hears a real start.
TEST(SingleInstance, AThousandIdleConnectionsCannotSilenceIt)
{
    rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    std::size_t open = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator("/proc/self/fd"))
        ++open;
    // Room for what is open and a few dozen more: far fewer than a thousand connections.
    rlimit tight = before;
    tight.rlim_cur = std::min<rlim_t>(before.rlim_cur, open + 100);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);

    SingleInstance running;
    ASSERT_TRUE(running.acquire());
    std::vector<std::string> heard;
    ASSERT_TRUE(running.listen([&](const CopyRequest &request) { heard.push_back(request.file); }));

    int ready[2];
    ASSERT_EQ(pipe2(ready, O_CLOEXEC | O_NONBLOCK), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        setrlimit(RLIMIT_NOFILE, &before);
        std::vector<int> held;
        for (int i = 0; i < 1000; ++i) {
            const int fd = connectRaw(SingleInstance::socketPath());
            if (fd < 0)
                _exit(1);
            held.push_back(fd);
        }
        [[maybe_unused]] const auto wrote = ::write(ready[1], "r", 1);
        ::pause();  // holds them all until killed
        _exit(0);
    }
    ::close(ready[1]);
    char answer = 0;
    processEventsUntil([&] { return ::read(ready[0], &answer, 1) == 1; }, 30000);
    ::close(ready[0]);
    EXPECT_EQ(answer, 'r') << "the holder could not make its thousand connections";

    const std::string file = test::sandboxFolder() + "/held-out.zkr";
    std::ofstream(file) << "x";
    EXPECT_TRUE(SingleInstance().handOver(CopyRequest{file}, 2000));
    processEventsUntil([&] { return !heard.empty(); }, 5000);
    EXPECT_EQ(heard, std::vector<std::string>{file});

    ::kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    setrlimit(RLIMIT_NOFILE, &before);
}

// An accept that fails for want of a descriptor closes the server; the copy listens again as
// soon as descriptors are free, so later starts still find it.
TEST(SingleInstance, ListensAgainAfterRunningOutOfDescriptors)
{
    SingleInstance running;
    ASSERT_TRUE(running.acquire());
    std::vector<std::string> heard;
    ASSERT_TRUE(running.listen([&](const CopyRequest &request) { heard.push_back(request.file); }));
    const std::string socket = QFile::encodeName(SingleInstance::socketPath()).toStdString();

    rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    int spare[2];
    ASSERT_EQ(pipe2(spare, O_CLOEXEC), 0);  // the highest descriptors in use now
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(std::max(spare[0], spare[1]));  // no new one fits
    const pid_t caller = fork();
    ASSERT_GE(caller, 0);
    if (caller == 0) {
        const int fd = connectRaw(QString::fromStdString(socket));
        ::pause();
        _exit(fd >= 0 ? 0 : 1);
    }
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    processEventsUntil([&] { return !fs::exists(socket); }, 5000);
    const bool closed = !fs::exists(socket);
    setrlimit(RLIMIT_NOFILE, &before);
    ::close(spare[0]);
    ::close(spare[1]);
    ::kill(caller, SIGKILL);
    waitpid(caller, nullptr, 0);
    EXPECT_TRUE(closed) << "the accept did not fail, so this test proves nothing here";

    processEventsUntil([&] { return fs::exists(socket); }, 5000);
    const std::string file = test::sandboxFolder() + "/after-exhaustion.zkr";
    std::ofstream(file) << "x";
    EXPECT_TRUE(SingleInstance().handOver(CopyRequest{file}, 2000));
    processEventsUntil([&] { return !heard.empty(); }, 5000);
    EXPECT_EQ(heard, std::vector<std::string>{file});
}

// A connection that sends nothing is hung up on after its deadline; what it sent is not heard.
TEST(SingleInstance, AConnectionThatDoesNotFinishIsDroppedUnheard)
{
    SingleInstance running;
    ASSERT_TRUE(running.acquire());
    std::vector<std::string> heard;
    ASSERT_TRUE(running.listen([&](const CopyRequest &request) { heard.push_back(request.file); }));
    const int fd = connectRaw(SingleInstance::socketPath());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "show", 4), 4);  // a whole request, but the client never hangs up
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    char byte = 0;
    bool closed = false;
    QElapsedTimer waited;
    waited.start();
    processEventsUntil([&] { return closed = ::read(fd, &byte, 1) == 0; }, 10000);
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_GE(waited.elapsed(), 1000);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace zkr
