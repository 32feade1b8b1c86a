/*
 * Converts a Branch to indented plain text and reads such text into a Branch. branchText writes
 * one line per node: two spaces per depth, the caption, a tab and the probability. readBranchText
 * accepts other indent widths too, because it compares each line's columns with a stack of the
 * indentations still open and takes the depth from the stack's size.
 */
#include "core/model/branch_text.h"

#include <vector>

namespace zkr {

namespace {

constexpr int kTabStop = 8;

std::string probabilityText(const BranchNode &node)
{
    if (node.kind == ProbabilityKind::Fraction)
        return node.value + "/" + node.denominator;
    return node.value;
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The columns of a line's indentation, and the rest of the line.
int indentation(std::string_view &line)
{
    int columns = 0;
    std::size_t i = 0;
    // A tab jumps to the next multiple of 8: three spaces and a tab make 8 columns, and a second
    // tab makes 16.
    for (; i < line.size() && (line[i] == ' ' || line[i] == '\t'); ++i)
        columns = line[i] == '\t' ? (columns / kTabStop + 1) * kTabStop : columns + 1;
    line.remove_prefix(i);
    return columns;
}

// Without a tab the whole line is the caption and the value stays empty. Only the first slash
// splits, and the texts are not checked to be numbers: "1/2/3" gives the value "1" and the
// denominator "2/3".
BranchNode nodeFromLine(std::string_view line, int depth)
{
    BranchNode node;
    node.depth = depth;
    const std::size_t tab = line.find('\t');
    node.caption = std::string(trimmed(line.substr(0, tab)));
    if (tab == std::string_view::npos)
        return node;
    const std::string_view probability = trimmed(line.substr(tab + 1));
    const std::size_t slash = probability.find('/');
    if (slash == std::string_view::npos) {
        node.value = std::string(probability);
        return node;
    }
    node.kind = ProbabilityKind::Fraction;
    node.value = std::string(trimmed(probability.substr(0, slash)));
    node.denominator = std::string(trimmed(probability.substr(slash + 1)));
    return node;
}

}  // namespace

std::string branchText(const Branch &branch)
{
    std::string text;
    for (const BranchNode &node : branch) {
        text.append(static_cast<std::size_t>(node.depth) * 2, ' ');
        text += node.caption;
        text += '\t';
        text += probabilityText(node);
        text += '\n';
    }
    return text;
}

BranchTextRead readBranchText(std::string_view text)
{
    BranchTextRead read;
    std::vector<int> indents;  // the indentation of each depth open so far
    int lineNumber = 0;
    for (std::size_t start = 0; start <= text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // For the last line this moves start past text.size(), which ends the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank lines are skipped before their indentation is read, so they close no level, yet
        // the loop still counts them for the line number in an error.
        if (trimmed(line).empty())
            continue;
        const int columns = indentation(line);
        if (indents.empty() || columns > indents.back()) {
            indents.push_back(columns);
        } else {
            // Closes the deeper levels; the line must then match one still open. With 0 and 4
            // open, 2 closes 4 and does not match 0, so reading fails.
            while (!indents.empty() && columns < indents.back())
                indents.pop_back();
            if (indents.empty() || indents.back() != columns) {
                read.error = "The indentation of line " + std::to_string(lineNumber + 1)
                             + " matches none of the lines above it.";
                read.errorLine = lineNumber + 1;
                read.branch.clear();
                return read;
            }
        }
        // The first line gets depth 0 whatever its indentation, and a deeper line opens just one
        // level, so a non-empty result satisfies isWellFormed.
        read.branch.push_back(nodeFromLine(line, static_cast<int>(indents.size()) - 1));
    }
    return read;
}

}  // namespace zkr
