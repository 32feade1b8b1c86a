/*
 * Joins program arguments into one line of text and reads the start-up switches and the leading
 * file name back out of it. The quotes put around an argument with spaces when joining are what
 * parsing relies on to find its end. Switches are searched in a lowercase copy, while the file
 * name and the debug folder are cut from the original line and so keep their letter case.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>

namespace zkr {

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string withoutLeadingSpaces(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A token that starts with a double quote runs to the next quote; otherwise to the first space.
// A quote that is never closed yields nothing.
std::string leadingToken(const std::string &text)
{
    if (!text.empty() && text.front() == '"') {
        const auto close = text.find('"', 1);
        return close == std::string::npos ? std::string() : text.substr(1, close - 1);
    }
    return text.substr(0, text.find(' '));
}

}  // namespace

std::string joinCommandLine(const std::vector<std::string> &arguments)
{
    std::string line;
    for (const auto &argument : arguments) {
        if (!line.empty())
            line += ' ';
        if (argument.find(' ') != std::string::npos)
            line += '"' + argument + '"';
        else
            line += argument;
    }
    return line;
}

std::string parseCommandLine(const std::string &commandLine, AppState &state)
{
    // The added space lets a switch at the very end match, because "-dummies " and "-nodeids " are
    // searched with a space behind them.
    const std::string line = commandLine + ' ';
    const std::string lower = lowered(line);

    state.showDummies = false;
    state.showNodeIds = false;
    state.debugMode = false;
    state.debugFolder.clear();

    state.showDummies = lower.find("-dummies ") != std::string::npos;
    state.showNodeIds = lower.find("-nodeids ") != std::string::npos;

    const auto debugAt = lower.find("-debug");
    if (debugAt != std::string::npos) {
        // 6 is the length of "-debug". Lowering changes no lengths, so a position found in `lower`
        // also fits `line`: "-debug /tmp/X" leaves "/tmp/X " here and gives the folder "/tmp/X".
        const std::string rest = withoutLeadingSpaces(line.substr(debugAt + 6));
        std::string folder;
        if (!rest.empty() && rest.front() == '"') {
            const auto close = rest.find('"', 1);
            // An unclosed quote takes the rest of the line, less the space appended above.
            folder = close == std::string::npos ? rest.substr(1, rest.size() - 2)
                                                : rest.substr(1, close - 1);
        } else {
            folder = rest.substr(0, rest.find(' '));
        }
        state.debugMode = true;
        state.debugFolder = folder;
    }

    return leadingToken(withoutLeadingSpaces(line));
}

}  // namespace zkr
