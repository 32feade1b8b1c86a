/*
 * Turns a UTF-8 label into ASCII LaTeX in two passes: the bytes are decoded into code points, then
 * each code point is translated in order. Decoding comes first because the treatment of spaces and
 * hyphens depends on their neighbours. ASCII goes through a switch, where null means the character
 * stands for itself; higher codes are looked up in a sorted table, where null means no command is
 * known and a question mark is written. Broken bytes are not reported to the caller but come out
 * as question marks too.
 */
#include "core/writers/tex_text.h"

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <vector>

namespace zkr {

namespace {

// The commands for the non-ASCII characters of Windows-1252. Those of the T1 and TS1 font
// encodings are reached through \UseTextSymbol, so a document set in OT1 (LaTeX's default)
// keeps its Type 1 fonts for everything else.
struct TexLetter {
    // The Unicode code point, not the Windows-1252 byte: the euro sign is listed as 0x20AC, not
    // 0x80.
    char32_t code;
    // Complete text-mode source. A command name made of letters is closed by {} or by an enclosing
    // brace, so it neither runs into the next letter nor swallows a space after it.
    const char *tex;
};

// Keep the entries in ascending order of code: a new one goes at its numeric place, not at the
// end. The accented small i uses \i, the dotless letter, because the accent takes the place of the
// dot.
constexpr TexLetter kLetters[] = {
    {0x00A0, "~"},
    {0x00A1, "\\textexclamdown{}"},
    {0x00A2, "\\UseTextSymbol{TS1}{\\textcent}"},
    {0x00A3, "\\UseTextSymbol{TS1}{\\textsterling}"},
    {0x00A4, "\\UseTextSymbol{TS1}{\\textcurrency}"},
    {0x00A5, "\\UseTextSymbol{TS1}{\\textyen}"},
    {0x00A6, "\\UseTextSymbol{TS1}{\\textbrokenbar}"},
    {0x00A7, "\\textsection{}"},
    {0x00A8, "\\UseTextSymbol{TS1}{\\textasciidieresis}"},
    {0x00A9, "\\textcopyright{}"},
    {0x00AA, "\\textordfeminine{}"},
    {0x00AB, "\\UseTextSymbol{T1}{\\guillemetleft}"},
    {0x00AC, "\\UseTextSymbol{TS1}{\\textlnot}"},
    {0x00AD, "-"},  // soft hyphen: the program's picture shows it
    {0x00AE, "\\textregistered{}"},
    {0x00AF, "\\UseTextSymbol{TS1}{\\textasciimacron}"},
    {0x00B0, "\\UseTextSymbol{TS1}{\\textdegree}"},
    {0x00B1, "\\UseTextSymbol{TS1}{\\textpm}"},
    {0x00B2, "\\UseTextSymbol{TS1}{\\texttwosuperior}"},
    {0x00B3, "\\UseTextSymbol{TS1}{\\textthreesuperior}"},
    {0x00B4, "\\UseTextSymbol{TS1}{\\textasciiacute}"},
    {0x00B5, "\\UseTextSymbol{TS1}{\\textmu}"},
    {0x00B6, "\\textparagraph{}"},
    {0x00B7, "\\textperiodcentered{}"},
    {0x00B8, "\\c{ }"},
    {0x00B9, "\\UseTextSymbol{TS1}{\\textonesuperior}"},
    {0x00BA, "\\textordmasculine{}"},
    {0x00BB, "\\UseTextSymbol{T1}{\\guillemetright}"},
    {0x00BC, "\\UseTextSymbol{TS1}{\\textonequarter}"},
    {0x00BD, "\\UseTextSymbol{TS1}{\\textonehalf}"},
    {0x00BE, "\\UseTextSymbol{TS1}{\\textthreequarters}"},
    {0x00BF, "\\textquestiondown{}"},
    {0x00C0, "\\`{A}"},
    {0x00C1, "\\'{A}"},
    {0x00C2, "\\^{A}"},
    {0x00C3, "\\~{A}"},
    {0x00C4, "\\\"{A}"},
    {0x00C5, "\\AA{}"},
    {0x00C6, "\\AE{}"},
    {0x00C7, "\\c{C}"},
    {0x00C8, "\\`{E}"},
    {0x00C9, "\\'{E}"},
    {0x00CA, "\\^{E}"},
    {0x00CB, "\\\"{E}"},
    {0x00CC, "\\`{I}"},
    {0x00CD, "\\'{I}"},
    {0x00CE, "\\^{I}"},
    {0x00CF, "\\\"{I}"},
    {0x00D0, "\\UseTextSymbol{T1}{\\DH}"},
    {0x00D1, "\\~{N}"},
    {0x00D2, "\\`{O}"},
    {0x00D3, "\\'{O}"},
    {0x00D4, "\\^{O}"},
    {0x00D5, "\\~{O}"},
    {0x00D6, "\\\"{O}"},
    {0x00D7, "\\UseTextSymbol{TS1}{\\texttimes}"},
    {0x00D8, "\\O{}"},
    {0x00D9, "\\`{U}"},
    {0x00DA, "\\'{U}"},
    {0x00DB, "\\^{U}"},
    {0x00DC, "\\\"{U}"},
    {0x00DD, "\\'{Y}"},
    {0x00DE, "\\UseTextSymbol{T1}{\\TH}"},
    {0x00DF, "\\ss{}"},
    {0x00E0, "\\`{a}"},
    {0x00E1, "\\'{a}"},
    {0x00E2, "\\^{a}"},
    {0x00E3, "\\~{a}"},
    {0x00E4, "\\\"{a}"},
    {0x00E5, "\\aa{}"},
    {0x00E6, "\\ae{}"},
    {0x00E7, "\\c{c}"},
    {0x00E8, "\\`{e}"},
    {0x00E9, "\\'{e}"},
    {0x00EA, "\\^{e}"},
    {0x00EB, "\\\"{e}"},
    {0x00EC, "\\`{\\i}"},
    {0x00ED, "\\'{\\i}"},
    {0x00EE, "\\^{\\i}"},
    {0x00EF, "\\\"{\\i}"},
    {0x00F0, "\\UseTextSymbol{T1}{\\dh}"},
    {0x00F1, "\\~{n}"},
    {0x00F2, "\\`{o}"},
    {0x00F3, "\\'{o}"},
    {0x00F4, "\\^{o}"},
    {0x00F5, "\\~{o}"},
    {0x00F6, "\\\"{o}"},
    {0x00F7, "\\UseTextSymbol{TS1}{\\textdiv}"},
    {0x00F8, "\\o{}"},
    {0x00F9, "\\`{u}"},
    {0x00FA, "\\'{u}"},
    {0x00FB, "\\^{u}"},
    {0x00FC, "\\\"{u}"},
    {0x00FD, "\\'{y}"},
    {0x00FE, "\\UseTextSymbol{T1}{\\th}"},
    {0x00FF, "\\\"{y}"},
    {0x0152, "\\OE{}"},
    {0x0153, "\\oe{}"},
    {0x0160, "\\v{S}"},
    {0x0161, "\\v{s}"},
    {0x0178, "\\\"{Y}"},
    {0x017D, "\\v{Z}"},
    {0x017E, "\\v{z}"},
    {0x0192, "\\UseTextSymbol{TS1}{\\textflorin}"},
    {0x02C6, "\\textasciicircum{}"},
    {0x02DC, "\\textasciitilde{}"},
    {0x2013, "\\textendash{}"},
    {0x2014, "\\textemdash{}"},
    {0x2018, "\\textquoteleft{}"},
    {0x2019, "\\textquoteright{}"},
    {0x201A, "\\UseTextSymbol{T1}{\\quotesinglbase}"},
    {0x201C, "\\textquotedblleft{}"},
    {0x201D, "\\textquotedblright{}"},
    {0x201E, "\\UseTextSymbol{T1}{\\quotedblbase}"},
    {0x2020, "\\textdagger{}"},
    {0x2021, "\\textdaggerdbl{}"},
    {0x2022, "\\textbullet{}"},
    {0x2026, "\\textellipsis{}"},
    {0x2030, "\\UseTextSymbol{TS1}{\\textperthousand}"},
    {0x2039, "\\UseTextSymbol{T1}{\\guilsinglleft}"},
    {0x203A, "\\UseTextSymbol{T1}{\\guilsinglright}"},
    {0x20AC, "\\UseTextSymbol{TS1}{\\texteuro}"},
    {0x2122, "\\texttrademark{}"},
};

// Checked while compiling, since an entry out of order could be missed by the search and its
// character would silently print as "?".
static_assert(std::is_sorted(std::begin(kLetters), std::end(kLetters),
                             [](const TexLetter &a, const TexLetter &b) { return a.code < b.code; }),
              "letterEscape searches the table by halves");

// Returns null for a character that can be copied as it is. The strings are literals, so the
// caller never frees them.
const char *asciiEscape(char c)
{
    switch (c) {
    case '\\': return "\\textbackslash{}";
    // A command of one sign ends by itself, so it needs no {} and a space after it survives.
    case '{': return "\\{";
    case '}': return "\\}";
    case '$': return "\\$";
    case '&': return "\\&";
    case '#': return "\\#";
    case '%': return "\\%";
    case '_': return "\\_";
    case '~': return "\\textasciitilde{}";
    case '^': return "\\textasciicircum{}";
    // In OT1 these print other signs (¡, ¿, an em dash, a closing quote).
    case '<': return "\\textless{}";
    case '>': return "\\textgreater{}";
    case '|': return "\\textbar{}";
    case '"': return "\\UseTextSymbol{T1}{\\textquotedbl}";
    // With both quote signs replaced by commands, two in a row cannot join into a curly double
    // quote.
    case '\'': return "\\UseTextSymbol{TS1}{\\textquotesingle}";
    case '`': return "\\UseTextSymbol{TS1}{\\textasciigrave}";
    default: return nullptr;
    }
}

// Null when the table has no entry for the code, which includes the U+FFFD that codePoints puts in
// for broken bytes.
const char *letterEscape(char32_t code)
{
    // Entries before lo are below the code and entries from hi on are not, so the loop ends on the
    // first entry that is not below it.
    std::size_t lo = 0, hi = std::size(kLetters);
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (kLetters[mid].code < code)
            lo = mid + 1;
        else
            hi = mid;
    }
    // lo is one past the table for codes above 0x2122, so the bound is tested before the entry is
    // read. A code in a gap, such as 0x0100, stops at 0x0152 and fails the comparison.
    return lo < std::size(kLetters) && kLetters[lo].code == code ? kLetters[lo].tex : nullptr;
}

// The code points of a UTF-8 text; a malformed sequence counts as one unknown character.
std::vector<char32_t> codePoints(std::string_view utf8)
{
    std::vector<char32_t> out;
    // Each code point takes at least one byte, so the vector never has to grow.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The number of continuation bytes announced by the lead byte; -1 marks a byte that cannot
        // start a character, such as a stray continuation byte.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t code = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // Tested before the loop reads ahead, so a sequence cut off by the end of the text is
        // rejected without reading past it.
        bool ok = extra >= 0 && i + std::size_t(extra) < utf8.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
            ok = (c & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends
            // as 0x20AC, the euro sign.
            code = (code << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Advance by one byte only, so a good character after a broken one is still read: E2
            // 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(code);
        i += std::size_t(extra) + 1;
    }
    return out;
}

}  // namespace

std::string texText(std::string_view utf8)
{
    const std::vector<char32_t> codes = codePoints(utf8);
    std::string tex;
    tex.reserve(utf8.size() + 8);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        if (c == U' ') {
            // TeX drops spaces at the ends of a box and joins runs of them.
            const bool plain = i > 0 && i + 1 < codes.size() && codes[i - 1] != U' ';
            // In "a  b" the first space is written plainly and the second as a control space,
            // which TeX does not merge with it.
            tex += plain ? " " : "\\ ";
            continue;
        }
        // Line breaks and tabs are dropped here as well, so the result stays on one line;
        // tikzDocument relies on that when it puts a name into a % comment.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            continue;  // control characters print nothing
        if (c < 0x80) {
            const char ascii = static_cast<char>(c);
            if (const char *escaped = asciiEscape(ascii)) {
                tex += escaped;
            } else {
                tex += ascii;
                // The empty group goes between each pair of hyphens: "---" becomes "-{}-{}-",
                // while a single hyphen stays bare.
                if (ascii == '-' && i + 1 < codes.size() && codes[i + 1] == U'-')
                    tex += "{}";  // no en or em dash from "--"
            }
            continue;
        }
        const char *letter = letterEscape(c);
        tex += letter ? letter : "?";
    }
    return tex;
}

}  // namespace zkr
