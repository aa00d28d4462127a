/*
 * Keeps one tree of settings for the whole program. Load replaces it with the shipped values, then
 * sends the launch file through Apply, where Overlay checks each change against what the tree
 * already holds.
 */
#include "platform/storage/Settings.h"

#include "engine/serial/Files.h"
#include "engine/serial/Resources.h"

#include <fmt/core.h>

namespace vantor::Settings {
namespace {

Json values;

/// An object that ships empty takes any keys.
void Overlay(Json& base, const Json& changes, const std::string& prefix)
{
    for (const auto& [key, value] : changes.Members()) {
        if (!base.Has(key))
            throw JsonError(fmt::format("there is no setting \"{}{}\"", prefix, key));
        Json& slot = base.Slot(key);
        // Two numbers pass even when their kinds differ.
        if (slot.Kind() != value.Kind() && !(slot.IsNumber() && value.IsNumber()))
            throw JsonError(fmt::format("\"{}{}\" has a value of the wrong kind", prefix, key));
        // A filled object is merged key by key, and the prefix grows to "a.b." for the error text.
        // An empty one is replaced whole; once filled, it is checked like the others.
        if (slot.IsObject() && !slot.Members().empty())
            Overlay(slot, value, prefix + key + ".");
        else
            slot = value;
    }
}

} // namespace

void Load(const std::string& file)
{
    values = Resources::ReadJson("settings.json");
    if (file.empty())
        return;
    try {
        const std::optional<std::string> text = ReadFile(file);
        if (!text)
            throw JsonError("it cannot be read");
        Apply(Json::Parse(*text));
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("Settings file {}: {}", file, error.what()));
    }
}

void Apply(const Json& changes)
{
    Overlay(values, changes, "");
}

const Json& All()
{
    return values;
}

} // namespace vantor::Settings
