#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks an English sentence of the core for the translation tools, which read ZKR_TEXT as
// QT_TRANSLATE_NOOP (translations/CMakeLists.txt); the core itself stays plain C++.
#define ZKR_TEXT(context, text) text

namespace zkr {

// The context of every core sentence in the translations.
inline constexpr const char *kSentenceContext = "zkr::Sentence";

// A sentence for the user kept as its English pattern, with %1 to %9 where the values go, so the
// window can show the pattern in the user's language and the tools can print it in English.
struct Sentence {
    const char *pattern = nullptr;  // marked with ZKR_TEXT("zkr::Sentence", ...)
    std::vector<std::string> values;

    bool empty() const { return pattern == nullptr; }
    std::string english() const;
};

// `pattern` with %1 to %9 replaced by the values, each once, so a value holding "%2" stays as it is.
std::string filledPattern(std::string_view pattern, const std::vector<std::string> &values);

}  // namespace zkr
