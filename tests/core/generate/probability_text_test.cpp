// Typed probabilities turned into the texts a node keeps.

#include "core/generate/probability_text.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

// Decimals keep the text as typed, including a comma or a missing leading zero, so "0,95" and ",5"
// come back unchanged, while a second separator as in "0,9,5" is refused. For a denominator the
// table pins the longest run of digits: twelve pass in 123456789012, thirteen are refused.
TEST(ProbabilityText, ReadsTypedProbabilitiesAsTheEditorsStoreThem)
{
    const struct { const char *text; bool ok; bool fraction; const char *value; const char *denominator; } cases[] = {
        {"0.25", true, false, "0.25", ""}, {".5", true, false, ".5", ""}, {"1", true, false, "1", ""},
        {"1/4", true, true, "1", "4"}, {".5/2", true, true, "5", "2"}, {"12/1000", true, true, "12", "1000"},
        {"0.125", true, false, "0.125", ""}, {"0.0078125", true, false, "0.0078125", ""},
        {"1/123456789012", true, true, "1", "123456789012"},
        {"0.12345678901", false, false, "", ""}, {"1/1234567890123", false, false, "", ""}, {"abc", false, false, "", ""}, {"1/2/3", false, false, "", ""}, {"", false, false, "", ""},
        {"1/", false, false, "", ""}, {"-0.5", false, false, "", ""},
        {"0,95", true, false, "0,95", ""}, {",5", true, false, ",5", ""}, {"0,9,5", false, false, "", ""},
    };
    for (const auto &c : cases) {
        Sentence error;
        // ASSERT rather than EXPECT, because the lines below dereference p: once it passes, p is
        // empty only for rows that expect a refusal.
        const auto p = parseProbability(c.text, error);
        ASSERT_EQ(p.has_value(), c.ok) << c.text;
        if (!p)
            continue;
        EXPECT_EQ(p->fraction, c.fraction) << c.text;
        EXPECT_EQ(p->value, c.value) << c.text;
        EXPECT_EQ(p->denominator, c.denominator) << c.text;
    }
}

}  // namespace
}  // namespace zkr
