/*
 * Turns a sentence pattern and its values into plain text in one pass from left to right.
 */
#include "core/base/sentence.h"

namespace zkr {

std::string Sentence::english() const
{
    return pattern ? filledPattern(pattern, values) : std::string();
}

std::string filledPattern(std::string_view pattern, const std::vector<std::string> &values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A character below '0' wraps to a huge number, which the range test turns away; with two
        // values, "%3" stays as written.
        const std::size_t number = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '0') : 0;
        if (pattern[i] == '%' && number >= 1 && number <= 9 && number <= values.size()) {
            text += values[number - 1];
            ++i;
        } else {
            text.push_back(pattern[i]);
        }
    }
    return text;
}

}  // namespace zkr
