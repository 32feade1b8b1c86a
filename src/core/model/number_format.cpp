/*
 * Turns doubles into text with to_chars, whose output ignores the locale, then swaps in the
 * caller's decimal separator or the one localeconv reports.
 */
#include "core/model/number_format.h"

#include <charconv>
#include <clocale>

namespace zkr {

std::string formatGeneralNumber(double value, std::string_view decimalSeparator)
{
    // Catches negative zero too, which to_chars would print as "-0".
    if (value == 0)
        return "0";
    // The longest result, such as -1.23456789012345e-308, takes 22 characters, so the unchecked
    // conversion cannot run out of room.
    char buffer[64];
    // std::to_chars with a precision formats exactly as printf's "%.15g" in the C locale.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::general, 15).ptr;
    std::string text;
    text.reserve(static_cast<std::size_t>(end - buffer) + decimalSeparator.size());
    for (const char *c = buffer; c != end; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else if (*c == 'e')
            text += 'E';
        else
            text += *c;
    }
    return text;
}

std::string formatGeneralNumber(double value)
{
    return formatGeneralNumber(value, decimalSeparator());
}

std::string decimalSeparator()
{
    const std::lconv *conventions = std::localeconv();
    return conventions && conventions->decimal_point && *conventions->decimal_point
               ? conventions->decimal_point
               : ".";
}

}  // namespace zkr
