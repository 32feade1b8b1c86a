/*
 * Prints rows of cells as left-aligned columns: one pass measures each column's widest cell, a
 * second writes and pads.
 */
#include "aligned_columns.h"

#include <algorithm>
#include <ostream>

namespace zkr::zkrtool {

namespace {

std::size_t displayWidth(const std::string &text)
{
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte "é" counts as 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void printColumns(const std::vector<std::vector<std::string>> &lines, std::ostream &out)
{
    std::vector<std::size_t> widths;
    for (const auto &line : lines) {
        // Rows may differ in length; the longest sets the column count.
        widths.resize(std::max(widths.size(), line.size()), 0);
        for (std::size_t column = 0; column < line.size(); ++column)
            widths[column] = std::max(widths[column], displayWidth(line[column]));
    }
    for (const auto &line : lines) {
        for (std::size_t column = 0; column < line.size(); ++column) {
            out << line[column];
            // A row's last cell gets no padding; before it, a 3-wide cell in a 5-wide column gets
            // 4 spaces.
            if (column + 1 < line.size())
                out << std::string(widths[column] - displayWidth(line[column]) + 2, ' ');
        }
        out << '\n';
    }
}

}  // namespace zkr::zkrtool
