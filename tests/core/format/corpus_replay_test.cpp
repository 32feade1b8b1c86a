// Replays the fuzzing corpus through the reader with the normal compiler: every file must pass
// the fuzzer's checks, seeds named valid-* must read and seeds named broken-* must not.

#include "core/format/diagram_reader.h"
#include "core/format/empty_document.h"
#include "reader_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zkr {
namespace {

namespace fs = std::filesystem;

TEST(CorpusReplay, EveryFileReadsAsItsNameSays)
{
    int valid = 0;
    int broken = 0;
    for (const auto &entry : fs::directory_iterator(ZKR_CORPUS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string name = entry.path().filename().string();
        fuzz::checkReader(bytes.str());
        const bool ok = readDiagram(bytes.str(), emptyDocument({}), {}).ok();
        if (name.starts_with("valid-")) {
            EXPECT_TRUE(ok) << name;
            ++valid;
        } else if (name.starts_with("broken-")) {
            EXPECT_FALSE(ok) << name;
            ++broken;
        }
    }
    EXPECT_GT(valid, 0);
    EXPECT_GT(broken, 0);
}

}  // namespace
}  // namespace zkr
