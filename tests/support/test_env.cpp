/*
 * Makes one temporary folder for the process, points the environment at folders inside it and
 * removes it at exit. An empty g_sandbox means that this has not happened yet; once it is set, a
 * further call does nothing.
 */
#include "test_env.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace zkr::test {

namespace {
std::string g_sandbox;

void removeSandbox()
{
    std::error_code ec;
    // The error_code form does not throw for file system errors; an exception leaving an atexit
    // handler would end the program.
    if (!g_sandbox.empty())
        std::filesystem::remove_all(g_sandbox, ec);
}
}  // namespace

void isolateEnvironment()
{
    if (!g_sandbox.empty())
        return;
    std::string pattern = (std::filesystem::temp_directory_path() / "zkr-test-XXXXXX").string();
    // mkdtemp writes the final name into the pattern itself.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create the test sandbox");
    g_sandbox = pattern;
    std::atexit(removeSandbox);

    namespace fs = std::filesystem;
    const fs::path root(g_sandbox);
    const struct { const char *name; const char *sub; } folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto &f : folders) {
        const fs::path p = root / f.sub;
        fs::create_directories(p);
        setenv(f.name, p.c_str(), 1);
    }
    // The XDG rules want the runtime folder open to its owner alone.
    chmod((root / "runtime").c_str(), 0700);
}

const std::string &sandboxFolder()
{
    return g_sandbox;
}

std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace zkr::test
