/*
 * Checks a typed probability and splits it into the fields a node keeps, leaving the digits as
 * text instead of converting them. parseProbability tests the fields with allDigits and
 * isDecimalText, and storedTexts adds the kind that tells a fraction from a decimal.
 */
#include "core/generate/probability_text.h"

namespace zkr {

bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Only the first separator splits the text, so "1.2.3" fails because "2.3" is not all digits. "5."
// and ".5" pass; "." and an empty text do not.
bool isDecimalText(std::string_view text)
{
    const std::size_t dot = text.find_first_of(".,");  // a decimal comma reads as a point
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    return (allDigits(whole) || whole.empty()) && (allDigits(fraction) || fraction.empty()) &&
           !(whole.empty() && fraction.empty());
}

std::optional<ProbabilityText> parseProbability(const std::string &text, Sentence &error)
{
    ProbabilityText result;
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        result.value = text;
    } else {
        std::string plain;
        for (const char c : text) {
            if (c != '.')
                plain.push_back(c);
        }
        // The slash is looked up again because dropping dots shifts it: at 5 in "1.000/2", at 4 in
        // "1000/2".
        const std::size_t split = plain.find('/');
        if (plain.find('/', split + 1) != std::string::npos) {
            error = {ZKR_TEXT("zkr::Sentence", "\"%1\" holds more than one \"/\""), {text}};
            return std::nullopt;
        }
        result.fraction = true;
        result.value = plain.substr(0, split);
        result.denominator = plain.substr(split + 1);
    }
    // Lengths are measured after the dots are dropped. A missing side, as in "/4", is refused
    // because allDigits needs at least one digit.
    const auto limit = static_cast<std::size_t>(kProbabilityTextLimit);
    const bool fits = result.value.size() <= limit && result.denominator.size() <= limit;
    const bool numbers = result.fraction ? allDigits(result.value) && allDigits(result.denominator)
                                         : isDecimalText(result.value);
    if (!fits || !numbers) {
        error = {ZKR_TEXT("zkr::Sentence", "\"%1\" is not a probability: a decimal such as 0.25 or a fraction such as 1/4, "
                          "at most %2 characters per field"),
                 {text, std::to_string(kProbabilityTextLimit)}};
        return std::nullopt;
    }
    return result;
}

ProbabilityTexts storedTexts(const ProbabilityText &probability)
{
    return {probability.value, probability.denominator,
            probability.fraction ? ProbabilityKind::Fraction : ProbabilityKind::Decimal};
}

}  // namespace zkr
