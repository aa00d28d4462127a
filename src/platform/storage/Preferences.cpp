/*
 * Keeps small values in one JSON object on disk. Nothing is cached: each read parses the file, and
 * each change loads it, alters one key and writes the whole back.
 */
#include "platform/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/serial/Json.h"
#include "platform/storage/DataFolder.h"

namespace vantor::Preferences {
namespace {

constexpr std::string_view FileName = "preferences.json";

Json Load()
{
    try {
        Json values = Json::Parse(DataFolder::Read(FileName).value_or("{}"));
        // A file that parses but holds no object, such as a list, counts as having no values.
        return values.IsObject() ? values : Json();
    } catch (const JsonError& error) {
        Log::Warning("Ignoring {}: {}", FileName, error.what());
        return {};
    }
}

/// Null removes the key.
void Store(std::string_view key, const Json& value)
{
    Json values = Load();
    // Setting a value that is already there costs a read but no write.
    if (values[key] == value)
        return;
    value.IsNull() ? values.Erase(key) : values.Set(key, value);
    DataFolder::Write(FileName, values.DumpIndented());
}

} // namespace

bool Has(std::string_view key)
{
    return Load().Has(key);
}

int GetInt(std::string_view key, int fallback)
{
    // Copied, because the loaded object is gone after this statement. A value of another type
    // gives the fallback, as a missing one does.
    const Json value = Load()[key];
    return value.IsNumber() ? SaturatingCast<int>(value.AsDouble()) : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback)
{
    const Json value = Load()[key];
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void Set(std::string_view key, int value)
{
    Store(key, value);
}

void Set(std::string_view key, std::string_view value)
{
    Store(key, value);
}

void Remove(std::string_view key)
{
    Store(key, nullptr);
}

} // namespace vantor::Preferences
