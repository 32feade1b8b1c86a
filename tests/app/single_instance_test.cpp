// The single-copy lock and the requests a later start sends.

#include "app/single_instance.h"

#include "test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
}  // namespace zkr
