#pragma once

#include "engine/serial/Codec.h"

#include <functional>

namespace vantor {

struct CSVError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a table whose first line names the fields. Double quotes protect the separator, and are never part of a
/// value. Empty rows are skipped.
class CSVFormatter {
public:
    explicit CSVFormatter(char separator = ';') : separator(separator) {}

    /// Allows rows with more fields than the header.
    bool IgnoreParametersCount = false;

    /// Hands each row on as an object of texts. Throws `CSVError`, naming the line, for a row that is too long or
    /// that `onRow` throws on.
    void ReadRows(std::string_view text, const std::function<void(const Json& row)>& onRow) const;

    /// The rows as records whose fields are texts; the header must name every one.
    template <Record T>
    std::vector<T> Deserialize(std::string_view text) const
    {
        std::vector<T> records;
        ReadRows(text, [&](const Json& row) { Fill(FieldsOf(records.emplace_back()), row); });
        return records;
    }

private:
    static void Fill(const FieldList& fields, const Json& row);
    std::vector<std::string> SplitLine(std::string_view line) const;
    Json NameFields(const std::vector<std::string>& header, std::vector<std::string> fields, std::size_t line) const;

    char separator;
};

} // namespace vantor
