/*
 * Converts between UTF-8 and Windows-1252 one character at a time, by way of code points.
 * codePointOf and byteOf read the same table in opposite directions, which is what lets any byte
 * string survive the round trip. Both conversions return plain ASCII unchanged before doing any
 * other work. isStorableLabelText builds on the conversion, so it cannot accept a text that the
 * conversion refuses.
 */
#include "core/format/windows1252.h"

#include <array>
#include <cstdint>

namespace zkr {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// The inverse of codePointOf. U+0080 to U+009F are left to the table search, because only five of
// them stand for themselves there: U+0081 gives 0x81, but U+0080 gives nothing.
std::optional<unsigned char> byteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Writes at most three bytes, enough for code points up to U+FFFF; the highest that codePointOf
// returns is U+2122. For example, U+20AC becomes E2 82 AC.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Most texts are plain ASCII: the same bytes in the code page and in UTF-8.
bool isAscii(std::string_view text)
{
    // The bits of all bytes are merged, so the top bit ends up set if a single byte has it. An
    // empty text counts as ASCII.
    unsigned char high = 0;
    for (const char c : text)
        high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

}  // namespace

std::optional<std::string> utf8ToWindows1252(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    std::string out;
    // Each UTF-8 sequence yields one byte, so the result is never longer than the input.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        std::size_t extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            extra = 2;
        } else {
            // Four-byte sequences lie outside the code page anyway.
            return std::nullopt;
        }
        // The lead byte and its extra bytes must all be there before the loop below indexes them;
        // a text cut off in mid-character is refused.
        if (utf8.size() - i <= extra)
            return std::nullopt;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Overlong forms are not valid UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800))
            return std::nullopt;
        const auto byte = byteOf(cp);
        if (!byte)
            return std::nullopt;
        out.push_back(static_cast<char>(*byte));
        i += extra + 1;
    }
    return out;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    if (isAscii(bytes))
        return std::string(bytes);
    std::string out;
    // Only a starting size: a byte above 0x7F takes two or three bytes in UTF-8.
    out.reserve(bytes.size());
    for (const char c : bytes)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

bool isStorableLabelText(std::string_view utf8)
{
    const std::optional<std::string> bytes = utf8ToWindows1252(utf8);
    if (!bytes)
        return false;
    // The test is on code points, not bytes: byte 0x80 is U+20AC and passes, while 0x81 maps to
    // the control character U+0081 and is refused.
    for (const char c : *bytes) {
        const char32_t cp = codePointOf(static_cast<unsigned char>(c));
        if (cp == U'|' || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
            return false;
    }
    return true;
}

}  // namespace zkr
