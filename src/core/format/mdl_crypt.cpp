/*
 * Stores each byte as three octal digits and turns such text back into bytes. Encoding cuts text
 * beyond maxChars, while decoding returns nothing for malformed input.
 */
#include "core/format/mdl_crypt.h"

#include <algorithm>

namespace zkr::mdlCrypt {

std::string octalEncode(std::string_view text, int maxChars)
{
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(maxChars, 0)));
    std::string out(n * 3, '0');
    for (std::size_t i = 0; i < n; ++i) {
        // Without the cast a byte above 127 could be negative and its top digit wrong; 0xE9 must
        // give "351".
        const auto c = static_cast<unsigned char>(text[i]);
        out[i * 3] = static_cast<char>('0' + ((c & 448) >> 6));
        out[i * 3 + 1] = static_cast<char>('0' + ((c & 56) >> 3));
        out[i * 3 + 2] = static_cast<char>('0' + (c & 7));
    }
    return out;
}

std::optional<std::string> octalDecode(std::string_view encoded)
{
    // A leftover of one or two digits cannot form a byte.
    if (encoded.size() % 3 != 0)
        return std::nullopt;
    std::string out(encoded.size() / 3, '\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        int code = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const char d = encoded[i * 3 + k];
            if (d < '0' || d > '9')
                return std::nullopt;
            code = code * 8 + (d - '0');
        }
        // Three digits can exceed one byte: "400" is 256.
        if (code > 255)
            return std::nullopt;
        out[i] = static_cast<char>(code);
    }
    return out;
}

}  // namespace zkr::mdlCrypt
