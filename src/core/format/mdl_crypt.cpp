/*
 * Turns bytes into three octal digits each and back again. Encoding copies from one table built at
 * compile time: octalEncode cuts the text and hands it to octalAppend, which grows the string and
 * lets octalWrite fill the new space. Decoding happens in octalDecodeInto, and octalDecode wraps
 * it with a fresh string.
 */
#include "core/format/mdl_crypt.h"

#include <algorithm>
#include <cstring>

namespace zkr::mdlCrypt {

namespace {

// The three digits of every byte value, looked up instead of worked out byte by byte.
struct OctalDigits {
    char digits[256][3];
    constexpr OctalDigits() : digits()
    {
        for (int c = 0; c < 256; ++c) {
            // The masks 448, 56 and 7 each keep three bits, highest first: 'a' is 97, which gives
            // 1, 4 and 1.
            digits[c][0] = static_cast<char>('0' + ((c & 448) >> 6));
            digits[c][1] = static_cast<char>('0' + ((c & 56) >> 3));
            digits[c][2] = static_cast<char>('0' + (c & 7));
        }
    }
};
constexpr OctalDigits kOctal;

}  // namespace

char *octalWrite(char *out, std::string_view text)
{
    for (const char ch : text) {
        // Without the cast, a byte from 0x80 up would be a negative index where char is signed.
        std::memcpy(out, kOctal.digits[static_cast<unsigned char>(ch)], 3);
        out += 3;
    }
    return out;
}

void octalAppend(std::string &out, std::string_view text)
{
    const std::size_t start = out.size();
    out.resize(start + text.size() * 3);
    octalWrite(out.data() + start, text);
}

std::string octalEncode(std::string_view text, int maxChars)
{
    std::string out;
    // A negative maxChars counts as 0; cast directly, it would become a huge length and encode the
    // whole text.
    octalAppend(out, text.substr(0, static_cast<std::size_t>(std::max(maxChars, 0))));
    return out;
}

bool octalDecodeInto(std::string_view encoded, std::string &out)
{
    if (encoded.size() % 3 != 0)
        return false;
    out.resize(encoded.size() / 3);
    const char *digit = encoded.data();
    for (char &byte : out) {
        int code = 0;
        for (int k = 0; k < 3; ++k, ++digit) {
            // A character below '0' wraps to a large unsigned value, so the one comparison rejects
            // both sides.
            const unsigned value = static_cast<unsigned char>(*digit) - unsigned('0');
            if (value > 9)
                return false;
            code = code * 8 + int(value);
        }
        // Three digits can reach 9 * 64 + 9 * 8 + 9 = 657, which would not fit a byte.
        if (code > 255)
            return false;
        byte = static_cast<char>(code);
    }
    return true;
}

std::optional<std::string> octalDecode(std::string_view encoded)
{
    std::string out;
    if (!octalDecodeInto(encoded, out))
        return std::nullopt;
    return out;
}

}  // namespace zkr::mdlCrypt
