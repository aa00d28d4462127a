#pragma once

#include "engine/serial/Codec.h"

#include <functional>

/// Flat records as semicolon-separated text. Reading throws for a cell that does not suit its field, and the functions
/// on files also when the file cannot be reached.
namespace vantor::CsvUtil {

/// A field's value as it is typed, and the way back. A real number may have a decimal comma.
std::string TextOf(const Field& field);
void ParseString(std::string_view text, const Field& field);

/// Lists and records have no text form.
bool IsFlat(const FieldList& fields);

std::vector<std::string> EnumerateCsvLine(std::string_view line);
std::string WriteHeader(const FieldList& fields);
std::string WriteObjectToLine(const FieldList& fields);

/// Gives each line after the header to `onLine` as a reader, which fills a record and tells whether it set anything.
using LineReader = std::function<bool(const FieldList&)>;
void ReadLines(std::string_view text, bool strict, const std::function<void(const LineReader&)>& onLine);

/// The form for one record: a line for each field, with its name and its value.
std::string WriteObject(const FieldList& fields);
void ReadObject(std::string_view text, const FieldList& fields);

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, std::string_view text);

template <Record T>
std::string WriteObjects(std::vector<T> records)
{
    T blank{};
    std::string text = WriteHeader(FieldsOf(blank));
    for (T& record : records)
        text += (&record == records.data() ? "" : "\n") + WriteObjectToLine(FieldsOf(record));
    return text;
}

/// `strict` warns of lines that are too short.
template <Record T>
std::vector<T> ReadObjects(std::string_view text, bool strict)
{
    std::vector<T> records;
    ReadLines(text, strict, [&](const LineReader& fill) {
        if (T record{}; fill(FieldsOf(record)))
            records.push_back(std::move(record));
    });
    return records;
}

template <Record T>
void SaveObjects(const std::vector<T>& records, const std::string& path)
{
    WriteText(path, WriteObjects(records));
}

template <Record T>
std::vector<T> LoadObjects(const std::string& path, bool strict)
{
    return ReadObjects<T>(ReadText(path), strict);
}

template <Record T>
void SaveObject(T record, const std::string& path)
{
    WriteText(path, WriteObject(FieldsOf(record)));
}

/// A faulty file leaves the record as it was.
template <Record T>
void LoadObject(const std::string& path, T& record)
{
    T read = record;
    ReadObject(ReadText(path), FieldsOf(read));
    record = std::move(read);
}

} // namespace vantor::CsvUtil
