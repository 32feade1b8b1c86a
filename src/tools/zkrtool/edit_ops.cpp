#include "edit_ops.h"

#include "core/model/diagram_document.h"

#include <charconv>

namespace zkr::zkrtool {

namespace {

bool allDigits(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool isDecimal(const std::string &text)
{
    const std::size_t dot = text.find_first_of(".,");
    const std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    return (allDigits(whole) || whole.empty()) && (allDigits(fraction) || fraction.empty()) &&
           !(whole.empty() && fraction.empty());
}

}  // namespace

std::optional<EditOp> parseEditOp(const std::string &arg, std::string &error)
{
    static const struct { const char *prefix; EditOp::Kind kind; bool hasText; } kinds[] = {
        {"add:", EditOp::Kind::Add, false},
        {"remove:", EditOp::Kind::Remove, false},
        {"caption:", EditOp::Kind::Caption, true},
        {"prob:", EditOp::Kind::Probability, true},
    };
    if (arg == "fit") {
        EditOp op;
        op.kind = EditOp::Kind::Fit;
        op.spelled = arg;
        return op;
    }
    for (const auto &k : kinds) {
        const std::string prefix = k.prefix;
        if (arg.compare(0, prefix.size(), prefix) != 0)
            continue;
        EditOp op;
        op.kind = k.kind;
        op.spelled = arg;
        std::string number = arg.substr(prefix.size());
        if (k.hasText) {
            const std::size_t equals = number.find('=');
            if (equals == std::string::npos) {
                error = "\"" + arg + "\" needs =TEXT after the node number";
                return std::nullopt;
            }
            op.text = number.substr(equals + 1);
            number.resize(equals);
        }
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), op.node);
        if (number.empty() || ec != std::errc() || end != number.data() + number.size() ||
            op.node < 0 || op.node > kMaxNodes) {
            error = "\"" + arg + "\" does not name a node by its number";
            return std::nullopt;
        }
        return op;
    }
    error = "\"" + arg + "\" is not an operation (add:N, remove:N, caption:N=TEXT, prob:N=TEXT, fit)";
    return std::nullopt;
}

std::optional<ProbabilityText> parseProbability(const std::string &text, std::string &error)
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
        const std::size_t split = plain.find('/');
        const std::size_t second = plain.find('/', split + 1);
        result.fraction = true;
        result.value = plain.substr(0, split);
        result.denominator = plain.substr(split + 1, second == std::string::npos ? std::string::npos
                                                                                 : second - split - 1);
        if (second != std::string::npos) {
            error = "\"" + text + "\" holds more than one \"/\"";
            return std::nullopt;
        }
    }
    const auto limit = static_cast<std::size_t>(kProbabilityTextLimit);
    const bool fits = result.value.size() <= limit && result.denominator.size() <= limit;
    const bool numbers = result.fraction ? allDigits(result.value) && allDigits(result.denominator)
                                         : isDecimal(result.value);
    if (!fits || !numbers) {
        error = "\"" + text + "\" is not a probability: a decimal such as 0.25 or a fraction such as "
                "1/4, at most " + std::to_string(kProbabilityTextLimit) + " characters per field";
        return std::nullopt;
    }
    return result;
}

}  // namespace zkr::zkrtool
