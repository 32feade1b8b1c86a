#include "core/base/sentence.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

TEST(Sentence, ValuesFillTheirPlacesOnceAndInAnyOrder)
{
    const struct {
        const char *pattern;
        std::vector<std::string> values;
        std::string english;
    } cases[] = {
        {"Stage %1 has no outcome.", {"3"}, "Stage 3 has no outcome."},
        {"%2 below %1", {"Disease", "Test positive"}, "Test positive below Disease"},
        // A value that looks like a place stays as typed.
        {"No outcome is called \"%1\" (%2).", {"%2", "x"}, "No outcome is called \"%2\" (x)."},
        // A place without its value, a lone % and a % at the end stay too.
        {"%1 of %3, 100% sure %", {"a"}, "a of %3, 100% sure %"},
    };
    for (const auto &c : cases)
        EXPECT_EQ((Sentence{c.pattern, c.values}.english()), c.english) << c.pattern;
    EXPECT_TRUE(Sentence{}.empty());
    EXPECT_EQ(Sentence{}.english(), "");
}

}  // namespace
}  // namespace zkr
