/*
 * Reads separated text whose first line that is not empty names the columns. `ReadRows` splits
 * each later line, has `NameFields` pair the texts with the header, and passes the resulting
 * object to `onRow`; `Fill` moves such an object into bound fields.
 */
#include "engine/serial/CSVFormatter.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> LinesOf(std::string_view text)
{
    // Left in place, the mark would become part of the first column's name.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    // Lines are cut before quotes are considered, so a quoted field cannot span two. Empty lines
    // are dropped, and the numbers in errors count those that remain.
    std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
    std::erase(lines, "");
    return lines;
}

} // namespace

void CSVFormatter::ReadRows(std::string_view text, const std::function<void(const Json&)>& onRow) const
{
    const std::vector<std::string> lines = LinesOf(text);
    const std::vector<std::string> header = SplitLine(lines.empty() ? "" : lines.front());
    for (std::size_t line = 2; line <= lines.size(); ++line) {
        std::vector<std::string> fields = SplitLine(lines[line - 1]);
        if (std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); }))
            continue;
        const Json row = NameFields(header, std::move(fields), line);
        try {
            onRow(row);
        } catch (const std::exception& error) {
            throw CSVError(fmt::format("Error in line {} {}", line, error.what()));
        }
    }
}

Json CSVFormatter::NameFields(const std::vector<std::string>& header, std::vector<std::string> fields,
                              std::size_t line) const
{
    if (fields.size() > header.size() && !IgnoreParametersCount)
        throw CSVError(fmt::format("Number of fields in line {} is incorect", line));
    // A short row is filled up with empty texts: two fields under three columns leave the third
    // "".
    fields.resize(header.size());
    Json row = Json::Object();
    for (std::size_t column = 0; column < header.size(); ++column)
        row.Set(header[column], std::move(fields[column]));
    return row;
}

void CSVFormatter::Fill(const FieldList& fields, const Json& row)
{
    for (const Field& field : fields) {
        // An empty cell passes, as its column is there; columns that no field asks for are
        // ignored.
        if (!row.Has(field.name))
            throw CSVError(fmt::format("Member '{}' was not found", field.name));
        field.Read(row[field.name]);
    }
}

std::vector<std::string> CSVFormatter::SplitLine(std::string_view line) const
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (const char character : line) {
        // Quotes only switch the separator off and on and are not kept: with a comma as separator,
        // "a,b",c gives a,b and c.
        if (character == '"')
            quoted = !quoted;
        else if (character == separator && !quoted)
            fields.emplace_back(Trim(std::exchange(field, "")));
        else
            field += character;
    }
    // An empty last field is left out, so a separator at the end of the header adds no column; in
    // a row, `NameFields` fills the gap.
    if (!field.empty())
        fields.emplace_back(Trim(field));
    return fields;
}

} // namespace vantor
