/*
 * Converts between field lists and semicolon-separated text in two layouts: a table with a header
 * line and one object per line, or a single object with one name and value per line. Reading
 * splits the text into lines and cells, matches names to fields and converts each cell by the
 * field's kind. Writing takes the opposite path through `TextOf` and `CellOf`. Values that do not
 * fit and files that fail raise `CSVError`, while lines with too few cells at most log a warning.
 */
#include "devtools/csv/CsvUtil.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/serial/CSVFormatter.h"
#include "engine/serial/Files.h"

#include <algorithm>

namespace vantor::CsvUtil {
namespace {

constexpr std::string_view DEFAULT_SEPARATOR_ON_SAVE = ";";
// A comma also causes quoting, although only the semicolon separates cells.
constexpr std::string_view quotedChars = ",;\"";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The names in the order of their first appearance, each with its last column.
using Header = std::vector<std::pair<std::string, std::size_t>>;

std::string CellOf(const Field& field)
{
    const std::string text = TextOf(field);
    // Inner quotes are doubled before the cell is wrapped, so a;"b is written as "a;""b".
    return text.find_first_of(quotedChars) == text.npos ? text : '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

std::vector<std::string> LinesOf(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    // The pair is replaced before the lone carriage return; the other way round, each Windows line
    // break would become two.
    std::vector<std::string> lines = Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
    // Drops the empty piece behind a final line break. Blank lines further up are kept.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

/// The length, with both quotes, of the quoted cell that the text starts with; 0 when it starts with none.
std::size_t QuotedLength(std::string_view text)
{
    if (!text.starts_with('"'))
        return 0;
    // A doubled quote is content and is jumped over. In "a""b";c the quote at 2 is followed by
    // another, the search resumes at 4, and the quote at 5 closes the cell, giving the length 6.
    for (std::size_t quote = text.find('"', 1); quote != text.npos; quote = text.find('"', quote + 2))
        if (!text.substr(quote + 1).starts_with('"'))
            return quote + 1;
    // Without a closing quote, the cell is read as plain text up to the next separator.
    return 0;
}

Header ParseHeader(std::string_view line)
{
    Header header;
    const std::vector<std::string> cells = EnumerateCsvLine(line);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const std::string name(Trim(cells[column]));
        // A repeated name keeps its place but takes the later column: a;b;a gives a column 2 and b
        // column 1. Names starting with # are left out, so their columns are never read.
        if (const auto known = std::ranges::find(header, name, &Header::value_type::first); known != header.end())
            known->second = column;
        else if (!name.starts_with('#'))
            header.emplace_back(name, column);
    }
    return header;
}

bool SetField(std::string_view name, std::string_view text, const FieldList& fields)
{
    for (const Field& field : fields) {
        // Names match without regard to case, and the first matching field takes the text.
        if (ToLower(field.name) == ToLower(name)) {
            ParseString(text, field);
            return true;
        }
    }
    return false;
}

bool ParseLineToObject(std::string_view line, const Header& header, const FieldList& fields, bool strict)
{
    const std::vector<std::string> cells = EnumerateCsvLine(line);
    bool anySet = false;
    for (const auto& [name, column] : header) {
        // The `|=` evaluates `SetField` for every column, where a short-circuiting `||` would stop
        // after the first success. Fields whose column is beyond the line's end keep their values.
        if (column < cells.size())
            anySet |= SetField(name, cells[column], fields);
        else if (strict)
            Log::Warning("CsvUtil: error parsing line '{}': not enough fields", line);
    }
    return anySet;
}

/// Text that is no value of the kind stays text, which the field then refuses.
Json ValueOf(std::string_view text, EFieldKind kind)
{
    const std::string word = ToLower(Trim(text));
    if (kind == EFieldKind::Bool && (word == "true" || word == "false"))
        return word == "true";
    // An enum may be given as a number; a name falls through to the last line and keeps its case.
    if (const auto whole = ParseLong(word); whole && (kind == EFieldKind::Integer || kind == EFieldKind::Enum))
        return *whole;
    // A decimal comma is accepted, so 1,5 reads as 1.5.
    if (const auto real = ParseDouble(ReplaceAll(word, ",", ".")); real && kind == EFieldKind::Real)
        return *real;
    // Only text fields keep their surrounding spaces.
    return kind == EFieldKind::Text ? text : Trim(text);
}

} // namespace

std::string TextOf(const Field& field)
{
    // Formatting as a float keeps 0.1 short; widened to a double it would print as
    // 0.10000000149011612.
    if (const float* real = field.As<float>())
        return fmt::format("{}", *real);
    const Json value = field.Write();
    // `ValueOf` lowers the case, so these words read back as booleans.
    if (value.IsBool())
        return value.AsBool() ? "True" : "False";
    return value.IsNull() ? "" : value.IsText() ? value.AsText() : value.Dump();
}

void ParseString(std::string_view text, const Field& field)
{
    try {
        field.Read(ValueOf(text, field.Kind()));
    } catch (const JsonError&) {
        // Callers thus see one exception type, with the text and the field's name in it.
        throw CSVError(fmt::format("CsvUtil: '{}' is no value for {}", text, field.name));
    }
}

bool IsFlat(const FieldList& fields)
{
    // Only the listed fields' own kinds count, and an empty list is flat.
    return std::none_of(fields.begin(), fields.end(), [](const Field& field) {
        return field.Kind() == EFieldKind::List || field.Kind() == EFieldKind::Record ||
               field.Kind() == EFieldKind::Map;
    });
}

std::vector<std::string> EnumerateCsvLine(std::string_view line)
{
    std::vector<std::string> cells;
    while (!line.empty()) {
        const std::size_t quoted = QuotedLength(line);
        // An unquoted cell ends before the next separator or at the end of the line. For "x;y";z
        // the first cell has length 5 and yields x;y, and then z follows; a;;b yields an empty
        // cell in the middle.
        const std::size_t length = quoted ? quoted : std::min(line.find(DEFAULT_SEPARATOR_ON_SAVE), line.size());
        cells.emplace_back(quoted ? ReplaceAll(line.substr(1, length - 2), "\"\"", "\"") : line.substr(0, length));
        line.remove_prefix(length);
        if (line.starts_with(DEFAULT_SEPARATOR_ON_SAVE))
            line.remove_prefix(DEFAULT_SEPARATOR_ON_SAVE.size());
    }
    return cells;
}

std::string WriteHeader(const FieldList& fields)
{
    std::vector<std::string> names;
    for (const Field& field : fields)
        names.emplace_back(field.name);
    // The header brings its own line break, unlike `WriteObjectToLine`, whose caller has to add
    // one.
    return Join(names, DEFAULT_SEPARATOR_ON_SAVE) + '\n';
}

std::string WriteObjectToLine(const FieldList& fields)
{
    std::vector<std::string> cells;
    for (const Field& field : fields)
        cells.push_back(CellOf(field));
    return Join(cells, DEFAULT_SEPARATOR_ON_SAVE);
}

void ReadLines(std::string_view text, bool strict, const std::function<void(const LineReader&)>& onLine)
{
    const std::vector<std::string> lines = LinesOf(text);
    if (lines.empty())
        throw CSVError("CsvUtil: there is no header line");
    const Header header = ParseHeader(lines.front());
    // The reader refers to this loop's line and to the local header, so it must be used during the
    // callback and not kept. Text with only a header never calls back.
    for (auto line = lines.begin() + 1; line != lines.end(); ++line)
        onLine([&](const FieldList& fields) { return ParseLineToObject(*line, header, fields, strict); });
}

std::string WriteObject(const FieldList& fields)
{
    std::vector<std::string> lines;
    // No line break follows the last field.
    for (const Field& field : fields)
        lines.push_back(Join({std::string(field.name), CellOf(field)}, DEFAULT_SEPARATOR_ON_SAVE));
    return Join(lines, "\n");
}

void ReadObject(std::string_view text, const FieldList& fields)
{
    for (const std::string& line : LinesOf(text)) {
        if (line.starts_with('#'))
            continue;
        // Cells after the second are ignored, and so is a name that matches no field.
        if (const std::vector<std::string> cells = EnumerateCsvLine(line); cells.size() >= 2)
            SetField(Trim(cells[0]), cells[1], fields);
        else
            Log::Warning("CsvUtil: ignoring line '{}': not enough fields", line);
    }
}

std::string ReadText(const std::string& path)
{
    // An empty text still counts as read; only an empty optional throws.
    if (std::optional<std::string> text = ReadFile(path))
        return std::move(*text);
    throw CSVError(fmt::format("CsvUtil: cannot read {}", path));
}

void WriteText(const std::string& path, std::string_view text)
{
    // Turns the failure result into an exception, so callers need not check a return value.
    if (!ReplaceFile(path, text))
        throw CSVError(fmt::format("CsvUtil: cannot write {}", path));
}

} // namespace vantor::CsvUtil
