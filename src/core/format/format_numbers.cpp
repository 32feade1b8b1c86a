#include "core/format/format_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zkr::formatNumbers {

namespace {

// Length of the number at the start of text, sign included; 0 when there is none.
std::size_t numberLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            ++j;
            ++fraction;
        }
        // A point counts only with a digit on at least one side: "12." and ".5" are numbers, "."
        // is not. An exponent is not part of the grammar, so "1e5" has length 1.
        if (fraction > 0 || digits > 0) {
            digits += fraction;
            i = j;
        }
    }
    return digits > 0 ? i : 0;
}

std::string trimZeros(std::string text)
{
    // Zeros are removed only after a point, which keeps "100" whole; "8.2500" becomes "8.25" and
    // "8.0000" becomes "8".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    // A small negative value can round to "-0.0000", which has been cut to "-0" by now.
    if (text == "-0")
        text = "0";
    return text;
}

}  // namespace

std::optional<double> leadingNumber(std::string_view field)
{
    // The common case, a field of a few digits (a parent, a kind, a flag), read exactly without
    // the general parser.
    if (!field.empty() && field.size() <= 9) {
        int whole = 0;
        std::size_t i = 0;
        while (i < field.size() && field[i] >= '0' && field[i] <= '9')
            whole = whole * 10 + (field[i++] - '0');
        if (i == field.size())
            return double(whole);
    }
    const std::size_t length = numberLength(field);
    if (length == 0)
        return 0.0;
    std::string_view number = field.substr(0, length);
    bool negative = false;
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Underflow is harmless (a tiny number reads as 0); overflow is not a value.
        bool allZeroOrPoint = true;
        for (const char c : number)
            allZeroOrPoint = allZeroOrPoint && (c == '0' || c == '.');
        const bool hugeWhole = number.find('.') == std::string_view::npos ||
                               number.find_first_not_of('0') < number.find('.');
        if (hugeWhole && !allZeroOrPoint)
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

namespace {

std::string_view withoutBlanks(std::string_view field)
{
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return field;
}

}  // namespace

bool isNumber(std::string_view field)
{
    field = withoutBlanks(field);
    // The length of an empty field is 0 and equals its size, so emptiness needs its own test.
    return !field.empty() && numberLength(field) == field.size();
}

std::optional<double> numberValue(std::string_view field)
{
    if (!isNumber(field))
        return std::nullopt;
    // The blanks must go first, because leadingNumber finds no number at the start of " 1" and
    // would return 0.
    return leadingNumber(withoutBlanks(field));
}

std::optional<std::int64_t> roundToRange(double value, std::int64_t minimum, std::int64_t maximum)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(value);
    // The range applies to the rounded value: with a maximum of 10, 10.4 passes as 10 and 10.6 is
    // refused as 11.
    if (rounded < static_cast<double>(minimum) || rounded > static_cast<double>(maximum))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::string formatSignificant15(double value)
{
    if (!std::isfinite(value) || value == 0)
        return "0";
    // %.14e rounds to exactly 15 significant digits; the digits are then placed by hand so
    // that the text never holds an exponent, which the reader would not understand.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    std::string text(buffer);
    const bool negative = text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    // Drops the point at index 1, leaving the digits alone; exponent says where the point belongs.
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // 15 digits
    std::string out;
    // 0.05 has exponent -2, so one zero goes between "0." and the digits.
    if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        // 1234.5 has exponent 3, so four digits stand before the point and the trailing zeros are
        // trimmed next.
        out = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
              digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    out = trimZeros(out);
    return negative && out != "0" ? "-" + out : out;
}

std::string formatFourDecimals(double value)
{
    if (!std::isfinite(value))
        return "0";
    // The largest double has 309 digits before the point.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    // Trimming turns 8.25 from "8.2500" into "8.25".
    return trimZeros(buffer);
}

}  // namespace zkr::formatNumbers
