#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How numbers are written to and read from the fields of diagram files. Always "." as the
// separator, whatever the locale.
namespace zkr::formatNumbers {

// The value of the longest decimal number at the start of field (optional sign, digits,
// optional "." and further digits); 0 when the field does not start with a number. Nothing
// when the number is too large for a double.
std::optional<double> leadingNumber(std::string_view field);

// True when the whole field is such a number (surrounding blanks allowed).
bool isNumber(std::string_view field);

// The value of a field that isNumber accepts, read by the same rule: the blanks around it are
// no part of it (" 1" is 1). Nothing for any other field.
std::optional<double> numberValue(std::string_view field);

// value rounded to the nearest integer, halves to the even neighbour; nothing when the result
// lies outside [minimum, maximum].
std::optional<std::int64_t> roundToRange(double value, std::int64_t minimum, std::int64_t maximum);

// At most 15 significant digits, never an exponent, no fractional part for whole numbers.
std::string formatSignificant15(double value);

// Rounded to four decimals, without trailing zeros ("8", "10", "8.25").
std::string formatFourDecimals(double value);

}  // namespace zkr::formatNumbers
