// The single-copy lock and the requests a later start sends.

#include "app/single_instance.h"

#include "test_env.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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

}  // namespace
}  // namespace zkr
