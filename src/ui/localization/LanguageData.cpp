/*
 * Turns semicolon-separated text into a lookup table plus a list of its keys. Parse gives either a
 * whole table or nothing, so a caller can go on to another source.
 */
#include "ui/localization/LanguageData.h"

#include "engine/base/Log.h"
#include "engine/serial/CSVFormatter.h"

namespace vantor {

namespace {

struct LanguageDataRow {
    std::string Key;
    std::string Value;
    VANTOR_FIELDS(Key, Value)
};

} // namespace

std::optional<LanguageData> LanguageData::Parse(std::string_view text, ELanguage language)
{
    if (text.find("Key;Value") == text.npos)
        return std::nullopt;
    LanguageData table;
    table.Language = language;
    try {
        for (LanguageDataRow& row : CSVFormatter(';').Deserialize<LanguageDataRow>(text))
            table.Add(std::move(row.Key), std::move(row.Value));
    } catch (const CSVError& error) {
        Log::Error("The {} texts cannot be read: {}", NameOf(language), error.what());
        return std::nullopt;
    }
    return table;
}

const std::string* LanguageData::Find(std::string_view key) const
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void LanguageData::Add(std::string key, std::string value)
{
    // The key is copied here because the next line moves it away. A repeated key enters this list
    // twice, while emplace leaves its first value in place.
    keys.push_back(key);
    values.emplace(std::move(key), std::move(value));
}

} // namespace vantor
