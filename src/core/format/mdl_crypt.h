#pragma once

#include <optional>
#include <string>
#include <string_view>

// The line encoding of diagram files: every byte of a record line becomes three octal digits.
namespace zkr::mdlCrypt {

// The first min(maxChars, size) bytes of text, each as three octal digits, most significant
// first ("abc" gives "141142143"). The rest of the text is not encoded.
std::string octalEncode(std::string_view text, int maxChars);
// Every byte of text, encoded, added to the end of out.
void octalAppend(std::string &out, std::string_view text);
// Every byte of text, encoded, written from `out` on (3 * text.size() chars); the end written.
char *octalWrite(char *out, std::string_view text);

// The bytes of an encoded text, or nothing when its length is not a multiple of 3, a character
// is not a decimal digit, or a group gives a code above 255. The digits 8 and 9 count at their
// face value, so "009" is the byte 9.
std::optional<std::string> octalDecode(std::string_view encoded);
// The same into out, whose memory a reader of many lines reuses; false where octalDecode gives
// nothing (out then holds no meaningful bytes).
bool octalDecodeInto(std::string_view encoded, std::string &out);

}  // namespace zkr::mdlCrypt
