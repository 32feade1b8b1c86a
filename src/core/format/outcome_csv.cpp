/*
 * Builds the table in one string: a fixed header, a row for each outcome, then the total through
 * the same appendRow. Cells of these rows are quoted by csvField where needed, and the outcome
 * cell first passes the formula guard in csvTextField. The two outcomeCsv overloads differ only in
 * the fourth column.
 */
#include "core/format/outcome_csv.h"

namespace zkr {

std::string csvField(std::string_view text)
{
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote)
        return std::string(text);
    std::string field = "\"";
    for (char c : text) {
        // A quote inside the field is doubled, so a"b becomes "a""b".
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

std::string csvTextField(std::string_view text)
{
    // A spreadsheet reads a cell that starts with one of these as a formula
    // (=HYPERLINK(...), +cmd|...); the apostrophe makes it plain text there.
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        return csvField("'" + std::string(text));
    return csvField(text);
}

namespace {

void appendRow(std::string &csv, std::string_view outcome, const ExactValue &probability,
               const std::string *count = nullptr)
{
    csv += csvTextField(outcome);
    csv += ',';
    csv += csvField(probability.fractionText());
    csv += ',';
    csv += csvField(probability.decimalText("."));
    // Null means the table has no fourth column. An empty string still writes its comma, which
    // keeps the row as wide as the header.
    if (count) {
        csv += ',';
        csv += csvField(*count);
    }
    csv += "\r\n";
}

}  // namespace

std::string outcomeCsv(const OutcomeTable &table)
{
    std::string csv = "Outcome,Probability,Decimal\r\n";
    for (const Outcome &row : table.rows)
        appendRow(csv, row.path, row.probability);
    appendRow(csv, "Total", table.total);
    return csv;
}

std::string outcomeCsv(const OutcomeTable &table, const std::vector<std::string> &counts)
{
    std::string csv = "Outcome,Probability,Decimal,Count\r\n";
    // Used where counts is too short, so that those rows end in an empty cell instead of losing
    // the column.
    const std::string none;
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        appendRow(csv, table.rows[i].path, table.rows[i].probability, i < counts.size() ? &counts[i] : &none);
    // The total's count follows those of the rows: with 4 rows it is counts[4], and entries after
    // it are ignored.
    appendRow(csv, "Total", table.total, table.rows.size() < counts.size() ? &counts[table.rows.size()] : &none);
    return csv;
}

}  // namespace zkr
