/*
 * Checks how doubles are written as text: at most fifteen significant digits, an exponent for very
 * large or small values, and a decimal separator that is passed in or taken from the locale.
 */
#include "core/model/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace zkr {
namespace {

struct FormatCase {
    double value;
    const char *text;
};

class GeneralNumberFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GeneralNumberFormat, WritesAtMostFifteenSignificantDigits)
{
    EXPECT_EQ(formatGeneralNumber(GetParam().value, "."), GetParam().text);
}

// Fifteen digits hide the rounding noise of doubles: 0.1 + 0.2 is 0.30000000000000004 and prints
// as 0.3. Negative zero loses its sign. 0.0001 stays plain while 0.00009 takes an exponent.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralNumberFormat,
    ::testing::Values(FormatCase{0.5, "0.5"}, FormatCase{0.0312, "0.0312"}, FormatCase{1, "1"},
                      FormatCase{0, "0"}, FormatCase{-0.0, "0"}, FormatCase{500, "500"},
                      FormatCase{-2.5, "-2.5"}, FormatCase{0.1 + 0.2, "0.3"},
                      FormatCase{1.0 / 3, "0.333333333333333"},
                      FormatCase{0.031200000000000002, "0.0312"},
                      // Where the exponent form begins, at both ends.
                      FormatCase{0.0001, "0.0001"}, FormatCase{0.00009, "9E-05"},
                      FormatCase{0.000123, "0.000123"}, FormatCase{0.0000123, "1.23E-05"},
                      FormatCase{999999999999999, "999999999999999"}, FormatCase{1e15, "1E+15"},
                      FormatCase{123456789012345678.0, "1.23456789012346E+17"},
                      FormatCase{5e-324, "4.94065645841247E-324"},
                      FormatCase{std::numeric_limits<double>::infinity(), "inf"},
                      FormatCase{std::nan(""), "nan"}));

TEST(GeneralNumberFormatSeparator, IsTheOneGiven)
{
    EXPECT_EQ(formatGeneralNumber(0.25, ","), "0,25");
    EXPECT_EQ(formatGeneralNumber(1.5e-7, ","), "1,5E-07");
    EXPECT_EQ(formatGeneralNumber(3, ","), "3");
}

TEST(GeneralNumberFormatSeparator, ComesFromTheLocaleByDefault)
{
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    // The text is copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    EXPECT_EQ(formatGeneralNumber(0.25), "0.25");  // the C locale
    // A failed call returns null and leaves the locale as it was, so skipping here needs no
    // restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    // EXPECT lets the test go on after a mismatch, so the saved locale is still restored.
    EXPECT_EQ(formatGeneralNumber(0.25), "0,25");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace zkr
