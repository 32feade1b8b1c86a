#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zkr {

// Files store every character as one byte of Windows-1252. Model texts are UTF-8.

// The Windows-1252 bytes of a UTF-8 text, or nothing when the text is not valid UTF-8 or holds
// a character that Windows-1252 cannot store. Characters are never replaced.
std::optional<std::string> utf8ToWindows1252(std::string_view utf8);

// The UTF-8 text of Windows-1252 bytes. Every byte maps to a character: the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of
// the same code, so any byte string survives the trip back through utf8ToWindows1252.
std::string windows1252ToUtf8(std::string_view bytes);

// True for a label text (caption or probability) that may be typed: every character one that
// Windows-1252 stores, and none of "|" (the files' separator) and the control characters
// (U+0000 to U+001F, U+007F to U+009F).
bool isStorableLabelText(std::string_view utf8);

}  // namespace zkr
